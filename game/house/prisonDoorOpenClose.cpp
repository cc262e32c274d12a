/*
 * Turns whichever of the cell door's clips is playing into its open, moving and tag state, until
 * both pins are out and the door falls. An open or close clip plays its sound and starts a
 * one-second routine that settles the tags of the pins and their hints. Once sprint1Bort and
 * sprint2Bort are both set, update stops reading clips and starts doorLoose once, which drops the
 * door and later destroys it. Hexina's entry can play the open clip, and update then picks the
 * change up from the animation.
 */
#include "game/house/prisonDoorOpenClose.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/PropVocabulary.h"
#include "game/house/camLampBlink.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

using game::doorField;
using D = prisonDoorOpenClose;
namespace props = game::props;

constexpr float kMoveDelay = 1.0f;
constexpr float kPrisonDoorOpenCloseHintAfter = 30.0f;
constexpr float kFallAfter = 2.0f;
// Counted from the fall, so the door is destroyed 2 + 15 = 17 seconds after it comes loose.
constexpr float kPrisonDoorOpenCloseGoneAfter = 15.0f;

// Only the pass-through comes from the template; the clip check is the cell door's own.
const game::DoorWatcherRow kPrisonDoorOpenCloseRow{
    .doorOpen = doorField(&D::DoorOpen),
    .moving = doorField(&D::DoorMoving),
    .passThrough = true,
};

// Looks the object up by name at each call, so callers learn whether it is there now, not whether
// it was at start.
bool about(const char* name) {
    return static_cast<bool>(engine::find(name));
}

}  // namespace

void prisonDoorOpenClose::describe(engine::Schema<prisonDoorOpenClose>& s) {
    s.field("DoorOpen", &D::DoorOpen)
        .field("DoorMoving", &D::DoorMoving)
        .field("doorOpen", &D::doorOpen)
        .field("doorClose", &D::doorClose)
        .field("doorLocked", &D::doorLocked)
        .field("sprint1Bort", &D::sprint1Bort)
        .field("sprint2Bort", &D::sprint2Bort)
        .field("sprint1", &D::sprint1)
        .field("sprint2", &D::sprint2)
        .field("doorFree", &D::doorFree)
        .field("sparcle1", &D::sparcle1)
        .field("sparcle2", &D::sparcle2)
        .field("galler", &D::galler)
        .field("gallerColliders", &D::gallerColliders)
        .field("doorTrigger", &D::doorTrigger)
        .field("camSeeTrigger", &D::camSeeTrigger)
        .field("camSound", &D::camSound)
        .field("doorOpenAgain", &D::doorOpenAgain)
        .field("hexina", &D::hexina);
}

const game::DoorWatcherRow& prisonDoorOpenClose::row() const {
    return kPrisonDoorOpenCloseRow;
}

void prisonDoorOpenClose::start() {
    // Overrides any value loaded for DoorOpen, so the first clip update waits for is the close
    // one.
    DoorOpen = true;
}

// Each test that misses its clip closes the pass-through again, so it stays open for a frame at most.
void prisonDoorOpenClose::update() {
    const bool loose = sprint1Bort && sprint2Bort;
    if (!loose) {
        auto& anim = *get<engine::Animation>();
        bool closed = false;
        if (!DoorOpen) {
            if (anim.isPlaying(props::clips::kPrisondoorOpen)) {
                playOnce(doorField(&D::doorOpen));
                DoorOpen = true;
                DoorMoving = true;
                // Opening drops the locked tag at once, which also cancels a pending hint;
                // timerDoorclosed gives the tag back after the next close.
                gameObject().tag = game::tags::kUntagged;
                startRoutine(timerDooropen());
            } else {
                DoorMoving = false;
            }
            closed = !DoorOpen;
        }
        // Tests the state left by the block above, so a door that opened in this very frame also
        // goes through the close test.
        if (!closed) {
            if (anim.isPlaying(props::clips::kPrisondoorClose)) {
                playOnce(doorField(&D::doorClose));
                DoorOpen = false;
                DoorMoving = true;
                gameObject().tag = game::tags::kUntagged;
                startRoutine(timerDoorclosed());
            } else {
                DoorMoving = false;
            }
            closed = !DoorOpen;
        }
        // The rattle only latches: it makes no sound and starts no delay.
        if (closed && !doorLocked && anim.isPlaying(props::clips::kPrisondoorLocked)) doorLocked = true;
    }
    if (loose && !doorFree) {
        // Set before the routine starts, so later frames with both pins out do not start a second
        // fall.
        doorFree = true;
        startRoutine(doorLoose());
    }
}

void prisonDoorOpenClose::pinTags(const char* tag1, const char* tag2) {
    if (about(props::names::kSprint1)) step("pin: sprint1", [&] { sprint1->tag = tag1; });
    if (about(props::names::kSprint2)) step("pin: sprint2", [&] { sprint2->tag = tag2; });
}

// A hint goes with its pin; it is hidden only while its own object is still about.
void prisonDoorOpenClose::sparkles(bool on) {
    if (on ? about(props::names::kSprint1) : about(props::names::kSparkle1))
        game::switchGuarded(*this, "sparcle1", sparcle1, on);
    if (on ? about(props::names::kSprint2) : about(props::names::kSparkle2))
        game::switchGuarded(*this, "sparcle2", sparcle2, on);
}

engine::Routine prisonDoorOpenClose::timerDooropen() {
    co_await engine::seconds(kMoveDelay);
    DoorMoving = false;
    // With the door open the pins lose their tags and the hints go; timerDoorclosed restores the
    // tags.
    pinTags(game::tags::kUntagged, game::tags::kUntagged);
    sparkles(false);
}

engine::Routine prisonDoorOpenClose::timerDoorclosed() {
    co_await engine::seconds(kMoveDelay);
    gameObject().tag = props::tags::kPrisonDoorLocked;
    game::switchGuarded(*this, "timerDoorclosed: doorTrigger", doorTrigger, true);
    pinTags(props::tags::kSprint1, props::tags::kSprint2);
    DoorMoving = false;
    // Releases the rattle latch set in update, so the locked clip can be noted again after each
    // close.
    doorLocked = false;
    co_await engine::seconds(kPrisonDoorOpenCloseHintAfter);
    // A hint at the pins still in place, for a player who has not found them yet.
    if (gameObject().compareTag(props::tags::kPrisonDoorLocked)) sparkles(true);
}

engine::Routine prisonDoorOpenClose::timerDoorlocked() {
    // The lone co_return makes this a routine that ends without waiting; the rattle needs no
    // delay.
    co_return;
}

engine::Routine prisonDoorOpenClose::doorLoose() {
    step("doorLoose: galler", [&] { galler->get<engine::Collider>()->setEnabled(true); });
    game::switchGuarded(*this, "doorLoose: gallerColliders", gallerColliders, false);
    game::switchGuarded(*this, "doorLoose: camSeeTrigger", camSeeTrigger, false);
    // The grating's collider is already on and the other two objects off before this wait; the
    // door itself turns dynamic only after it.
    co_await engine::seconds(kFallAfter);
    game::switchGuarded(*this, "doorLoose: doorTrigger", doorTrigger, false);
    step("doorLoose: body", [&] { get<engine::Rigidbody>()->isKinematic = false; });
    step("doorLoose: collider", [&] { get<engine::MeshCollider>()->convex = true; });
    gameObject().tag = game::tags::kUntagged;
    if (about(props::names::kKameralampa))
        step("doorLoose: camSound", [&] { camSound->get<camLampBlink>()->soundOff = true; });
    co_await engine::seconds(kPrisonDoorOpenCloseGoneAfter);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

void prisonDoorOpenClose::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kHexina) && !doorFree && !doorOpenAgain) {
        step("onTriggerEnter: hexina", [&] {
            auto her = hexina->get<EnemyAIHexina>();
            if (her->seePlayer || her->hexinaIsFollow || her->hexinaHearObject) {
                // Spent only when one of the three flags is set: an entry while she is not after
                // anything leaves her one opening for later.
                doorOpenAgain = true;
                get<engine::Animation>()->play(props::clips::kPrisondoorOpen);
                game::switchGuarded(*this, "onTriggerEnter: doorTrigger", doorTrigger, false);
                game::switchGuarded(*this, "onTriggerEnter: camSeeTrigger", camSeeTrigger, false);
            }
        });
    }
    // Runs for every collider, Hexina included, so the base class still handles the entry after
    // her special case.
    DoorWatcher::onTriggerEnter(other);
}

ENGINE_REGISTER(prisonDoorOpenClose);
