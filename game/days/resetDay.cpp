/*
 * Closes the house by playing one clip per door, drawer, wardrobe and closet from a table, then
 * relocks the cellar. resetDays walks the table and starts SetTagDoors, which waits and then sets
 * the lock tags and lock-pick targets. The order in time matters: the doors are tagged closed as
 * they shut, and the locked tag has to be the last one written. The steps of the reset run under
 * guards, so a failing one costs only itself. The start hook is separate from all this and only
 * sets poses.
 */
#include "game/days/resetDay.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/math/Math.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

using Slot = engine::Ref<engine::GameObject> resetDay::*;
namespace doorClips = game::doors::clips;

// Every closing clip of the reset, in the order they are played.
constexpr std::pair<Slot, const char*> kClosings[] = {
    {&resetDay::cellardoor1, doorClips::kHouseDoorClose},
    {&resetDay::cellardoor2, doorClips::kHouseDoorClose},
    {&resetDay::door1, doorClips::kHouseDoorClose},
    {&resetDay::door2, doorClips::kHouseDoorClose},
    {&resetDay::door3, doorClips::kHouseDoorClose},
    {&resetDay::door4, doorClips::kHouseDoorClose},
    {&resetDay::door5, doorClips::kHouseDoorClose},
    {&resetDay::door6, doorClips::kHouseDoorClose},
    {&resetDay::door7, doorClips::kHouseDoorClose},
    {&resetDay::door8, doorClips::kHouseDoorClose},
    {&resetDay::door9, doorClips::kHouseDoorClose},
    {&resetDay::door10, doorClips::kHouseDoorClose},
    {&resetDay::door11, doorClips::kHouseDoorClose},
    {&resetDay::door12, doorClips::kHouseDoorClose},
    {&resetDay::loda1, doorClips::kLitenLodaIn},
    {&resetDay::loda2, doorClips::kLitenLodaIn},
    {&resetDay::loda3, doorClips::kLitenLodaIn},
    {&resetDay::loda4, doorClips::kLodaHallIn},
    {&resetDay::loda5, doorClips::kLodaHallIn},
    {&resetDay::loda6, doorClips::kLodaIn},
    {&resetDay::loda7, doorClips::kLodaIn},
    {&resetDay::loda8, doorClips::kLodaIn},
    {&resetDay::loda9, doorClips::kLodaIn},
    {&resetDay::loda10, doorClips::kLodaIn},
    {&resetDay::loda11, doorClips::kLodaIn},
    {&resetDay::loda12, doorClips::kLodaOldIn},
    {&resetDay::loda13, doorClips::kLodaOldIn},
    {&resetDay::loda14, doorClips::kLodaOldIn},
    {&resetDay::loda15, doorClips::kLodaOldIn},
    {&resetDay::garderob1, doorClips::kCloseGardedoor},
    {&resetDay::garderob2, doorClips::kCloseGardedoor},
    {&resetDay::closetDoor1, doorClips::kLuckaLClose},
    {&resetDay::closetDoor2, doorClips::kLuckaLClose},
    {&resetDay::closetDoor3, doorClips::kLuckaLClose},
    {&resetDay::closetDoor4, doorClips::kLuckaLClose},
    {&resetDay::closetDoor5, doorClips::kLuckaLClose},
    {&resetDay::closetDoor6, doorClips::kLuckaLClose},
    {&resetDay::closetDoor7, doorClips::kLuckaLClose},
    {&resetDay::closetDoor8, doorClips::kLuckaLClose},
    {&resetDay::closetDoor9, doorClips::kCloseGardedoor},
    {&resetDay::closetDoor10, doorClips::kLuckaLClose},
    {&resetDay::closetDoor11, doorClips::kLuckaRClose},
};

// Must outlast the closing clips and the watchers that write the closed tags. With a shorter wait
// than those need, a cellar door's closed tag would land after the locked one and replace it.
constexpr float kRelockDelay = 2.0f;

}  // namespace

// Names every slot that kClosings points at, as well as the lock, hatch and robot fields. A new
// door needs its member in the header, a line here and a row in kClosings; without the row the
// reset doesn't close it.
void resetDay::describe(engine::Schema<resetDay>& s) {
    s.field("cellardoor1", &resetDay::cellardoor1)
        .field("cellardoor2", &resetDay::cellardoor2)
        .field("door1", &resetDay::door1)
        .field("door2", &resetDay::door2)
        .field("door3", &resetDay::door3)
        .field("door4", &resetDay::door4)
        .field("door5", &resetDay::door5)
        .field("door6", &resetDay::door6)
        .field("door7", &resetDay::door7)
        .field("door8", &resetDay::door8)
        .field("door9", &resetDay::door9)
        .field("door10", &resetDay::door10)
        .field("door11", &resetDay::door11)
        .field("door12", &resetDay::door12)
        .field("loda1", &resetDay::loda1)
        .field("loda2", &resetDay::loda2)
        .field("loda3", &resetDay::loda3)
        .field("loda4", &resetDay::loda4)
        .field("loda5", &resetDay::loda5)
        .field("loda6", &resetDay::loda6)
        .field("loda7", &resetDay::loda7)
        .field("loda8", &resetDay::loda8)
        .field("loda9", &resetDay::loda9)
        .field("loda10", &resetDay::loda10)
        .field("loda11", &resetDay::loda11)
        .field("loda12", &resetDay::loda12)
        .field("loda13", &resetDay::loda13)
        .field("loda14", &resetDay::loda14)
        .field("loda15", &resetDay::loda15)
        .field("garderob1", &resetDay::garderob1)
        .field("garderob2", &resetDay::garderob2)
        .field("closetDoor1", &resetDay::closetDoor1)
        .field("closetDoor2", &resetDay::closetDoor2)
        .field("closetDoor3", &resetDay::closetDoor3)
        .field("closetDoor4", &resetDay::closetDoor4)
        .field("closetDoor5", &resetDay::closetDoor5)
        .field("closetDoor6", &resetDay::closetDoor6)
        .field("closetDoor7", &resetDay::closetDoor7)
        .field("closetDoor8", &resetDay::closetDoor8)
        .field("closetDoor9", &resetDay::closetDoor9)
        .field("closetDoor10", &resetDay::closetDoor10)
        .field("closetDoor11", &resetDay::closetDoor11)
        .field("lockpickCollider1", &resetDay::lockpickCollider1)
        .field("lockpickCollider2", &resetDay::lockpickCollider2)
        .field("lockpickCollider3", &resetDay::lockpickCollider3)
        .field("electricityLucka", &resetDay::electricityLucka)
        .field("electricityLuckaOK", &resetDay::electricityLuckaOK)
        .field("robot", &resetDay::robot)
        .field("robotStartPos", &resetDay::robotStartPos)
        .op("resetDays", &resetDay::resetDays)
        .op("buttonClick", &resetDay::buttonClick);
}

// One door missing from the scene is logged and the rest of the house still closes and relocks.
void resetDay::resetDays() {
    // Each row pairs a pointer to member with a clip name, so this->*closing.first reads that
    // door's reference on this component. The guard sits inside the loop: around it, the first
    // failure would skip the rows after it. The clip follows the row, not the slot's name:
    // closetDoor9 plays the wardrobes' clip and closetDoor11 one of its own.
    for (const auto& closing : kClosings)
        game::guardedStep(*this, "resetDays",
                          [&] { (this->*closing.first)->get<engine::Animation>()->play(closing.second); });
    // The call returns without waiting for the relock, so a caller can't count on the cellar lock
    // until 2 s later.
    startRoutine(SetTagDoors());
}

engine::Routine resetDay::SetTagDoors() {
    // The closing clips run meanwhile; the lock lands after the doors' own closed tags.
    co_await engine::seconds(kRelockDelay);
    // Tag and lock-pick target are set as a pair for each cellar door, lockpickCollider1 with
    // cellardoor1 and lockpickCollider3 with cellardoor2. Each step has its own guard, so a
    // missing first door still leaves the second locked.
    game::guardedStep(*this, "SetTagDoors", [&] { cellardoor1->tag = game::tags::kInnerDoorLocked; });
    game::switchGuarded(*this, "SetTagDoors", lockpickCollider1, true);
    game::guardedStep(*this, "SetTagDoors", [&] { cellardoor2->tag = game::tags::kInnerDoorLocked; });
    game::switchGuarded(*this, "SetTagDoors", lockpickCollider3, true);
}

void resetDay::start() {
    // The flag is a schema field, so a component that comes with it already true skips both the
    // hatch and the robot.
    if (electricityLuckaOK) return;
    electricityLuckaOK = true;
    electricityLucka->transform().setRotation(engine::math::euler(engine::Vec3(-84.288f, -45.05f, 41.934f)));
    // Only the position is copied; the robot keeps the rotation it has.
    robot->transform().setPosition(robotStartPos->transform().position());
}

ENGINE_REGISTER(resetDay);
