#include "game/days/resetDay.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/math/Math.h"
#include "game/house/DoorVocabulary.h"
#include "game/player/guardedStep.h"
#include "game/shared/Vocabulary.h"

namespace {

using Slot = engine::Ref<engine::GameObject> resetDay::*;
namespace clips = game::doors::clips;

// Every closing clip of the reset, in the order they are played.
constexpr std::pair<Slot, const char*> kClosings[] = {
    {&resetDay::cellardoor1, clips::kHouseDoorClose},
    {&resetDay::cellardoor2, clips::kHouseDoorClose},
    {&resetDay::door1, clips::kHouseDoorClose},
    {&resetDay::door2, clips::kHouseDoorClose},
    {&resetDay::door3, clips::kHouseDoorClose},
    {&resetDay::door4, clips::kHouseDoorClose},
    {&resetDay::door5, clips::kHouseDoorClose},
    {&resetDay::door6, clips::kHouseDoorClose},
    {&resetDay::door7, clips::kHouseDoorClose},
    {&resetDay::door8, clips::kHouseDoorClose},
    {&resetDay::door9, clips::kHouseDoorClose},
    {&resetDay::door10, clips::kHouseDoorClose},
    {&resetDay::door11, clips::kHouseDoorClose},
    {&resetDay::door12, clips::kHouseDoorClose},
    {&resetDay::loda1, clips::kLitenLodaIn},
    {&resetDay::loda2, clips::kLitenLodaIn},
    {&resetDay::loda3, clips::kLitenLodaIn},
    {&resetDay::loda4, clips::kLodaHallIn},
    {&resetDay::loda5, clips::kLodaHallIn},
    {&resetDay::loda6, clips::kLodaIn},
    {&resetDay::loda7, clips::kLodaIn},
    {&resetDay::loda8, clips::kLodaIn},
    {&resetDay::loda9, clips::kLodaIn},
    {&resetDay::loda10, clips::kLodaIn},
    {&resetDay::loda11, clips::kLodaIn},
    {&resetDay::loda12, clips::kLodaOldIn},
    {&resetDay::loda13, clips::kLodaOldIn},
    {&resetDay::loda14, clips::kLodaOldIn},
    {&resetDay::loda15, clips::kLodaOldIn},
    {&resetDay::garderob1, clips::kCloseGardedoor},
    {&resetDay::garderob2, clips::kCloseGardedoor},
    {&resetDay::closetDoor1, clips::kLuckaLClose},
    {&resetDay::closetDoor2, clips::kLuckaLClose},
    {&resetDay::closetDoor3, clips::kLuckaLClose},
    {&resetDay::closetDoor4, clips::kLuckaLClose},
    {&resetDay::closetDoor5, clips::kLuckaLClose},
    {&resetDay::closetDoor6, clips::kLuckaLClose},
    {&resetDay::closetDoor7, clips::kLuckaLClose},
    {&resetDay::closetDoor8, clips::kLuckaLClose},
    {&resetDay::closetDoor9, clips::kCloseGardedoor},
    {&resetDay::closetDoor10, clips::kLuckaLClose},
    {&resetDay::closetDoor11, clips::kLuckaRClose},
};

constexpr float kRelockDelay = 2.0f;

}  // namespace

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
    for (const auto& closing : kClosings)
        game::guardedStep(*this, "resetDays",
                          [&] { (this->*closing.first)->get<engine::Animation>()->play(closing.second); });
    startRoutine(SetTagDoors());
}

engine::Routine resetDay::SetTagDoors() {
    // The closing clips run meanwhile; the lock lands after the doors' own closed tags.
    co_await engine::seconds(kRelockDelay);
    game::guardedStep(*this, "SetTagDoors", [&] { cellardoor1->tag = game::tags::kInnerDoorLocked; });
    game::switchGuarded(*this, "SetTagDoors", lockpickCollider1, true);
    game::guardedStep(*this, "SetTagDoors", [&] { cellardoor2->tag = game::tags::kInnerDoorLocked; });
    game::switchGuarded(*this, "SetTagDoors", lockpickCollider3, true);
}

void resetDay::start() {
    if (electricityLuckaOK) return;
    electricityLuckaOK = true;
    electricityLucka->transform().setRotation(engine::math::euler(engine::Vec3(-84.288f, -45.05f, 41.934f)));
    robot->transform().setPosition(robotStartPos->transform().position());
}
