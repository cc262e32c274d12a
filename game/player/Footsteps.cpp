/*
 * Plays the player's step sounds and runs the head-bob that goes with them. step() sounds one
 * random clip from the set for the ground underfoot, while walk() and stopwalk() start and stop
 * the bob on the headBob object. Both sides depend on isWalking and the ground and injury flags,
 * none of which this class sets itself.
 */
#include "game/player/Footsteps.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

// hurt wins when both flags are set, so morehurt picks kHeadBob3 only while hurt is false.
const char* Footsteps::bobClip() const {
    if (hurt) return game::clips::kHeadBob2;
    if (morehurt) return game::clips::kHeadBob3;
    return game::clips::kHeadBob1;
}

void Footsteps::step() {
    if (!isWalking) return;
    const std::vector<engine::AudioClip>* set = nullptr;
    const char* setName = nullptr;
    // Concrete wins over the other grounds and is also the fallback when no ground flag is set, so
    // a step has a set to draw from in every case.
    if (walkConcrete || (!walkGrus && !walkWater)) {
        const bool nightmare = engine::settings().getInt(game::keys::kNightmareOnOff) == 1;
        set = nightmare ? &footstepConcreteSticky : &footstepConcrete;
        setName = nightmare ? "footstepConcreteSticky" : "footstepConcrete";
    } else if (walkGrus) {
        set = &footstepGrus;
        setName = "footstepGrus";
    } else {
        set = &footstepWater;
        setName = "footstepWater";
    }
    // An empty set has no index to draw, so the step is logged and stays silent.
    if (set->empty()) {
        engine::logError(gameObject().path() + "#Footsteps: " + setName + " has no clips");
        return;
    }
    const int i = engine::random().range(0, static_cast<int>(set->size()));
    get<engine::AudioSource>()->playOneShot((*set)[static_cast<size_t>(i)]);
}

void Footsteps::walk() {
    auto bob = headBob->get<engine::Animation>();
    // The hurt flinch is not interrupted by walking.
    if (bob->isPlaying(game::clips::kPlayerHurt)) return;
    if (isWalking) {
        // walk() may be called again during the same walk; the raised flag keeps the clip from
        // being started over.
        if (playerNotMoving) return;
        playerNotMoving = true;
        bob->play(bobClip());
    } else {
        playerNotMoving = false;
        bob->stop(bobClip());
    }
}

void Footsteps::stopwalk() {
    // With the flag lowered, the next walk() starts the bob again.
    playerNotMoving = false;
    get<engine::AudioSource>()->stop();
    headBob->get<engine::Animation>()->stop(bobClip());
}

void Footsteps::describe(engine::Schema<Footsteps>& s) {
    s.field("footstepConcrete", &Footsteps::footstepConcrete)
        .field("footstepConcreteSticky", &Footsteps::footstepConcreteSticky)
        .field("footstepGrus", &Footsteps::footstepGrus)
        .field("footstepWater", &Footsteps::footstepWater)
        .field("isWalking", &Footsteps::isWalking)
        .field("walkConcrete", &Footsteps::walkConcrete)
        .field("walkGrus", &Footsteps::walkGrus)
        .field("walkWater", &Footsteps::walkWater)
        .field("headBob", &Footsteps::headBob)
        .field("hurt", &Footsteps::hurt)
        .field("morehurt", &Footsteps::morehurt)
        .field("playerNotMoving", &Footsteps::playerNotMoving);
    s.op("step", &Footsteps::step).op("walk", &Footsteps::walk).op("stopwalk", &Footsteps::stopwalk);
}

ENGINE_REGISTER(Footsteps);
