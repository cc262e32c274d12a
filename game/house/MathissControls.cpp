/*
 * Drives the platform by playing one of two clips and keeping three flags in step with it. The
 * button starts a trip from a known floor or resumes a paused one, and a hit sends the platform
 * down after a delay. These methods set mathissMoving but do not clear it, so an arrival has to
 * clear it and set its floor's flag before the button can start another trip.
 */
#include "game/house/MathissControls.h"

#include "engine/animation/Animation.h"
#include "game/house/DeviceVocabulary.h"

namespace deviceClips = game::devices::clips;

namespace {
constexpr float kBackDown = 10.0f;
}

void MathissControls::describe(engine::Schema<MathissControls>& s) {
    using M = MathissControls;
    s.field("platform", &M::platform)
        .field("mathissMoving", &M::mathissMoving)
        .field("mathissUppe", &M::mathissUppe)
        .field("mathissNere", &M::mathissNere)
        .field("hissSound", &M::hissSound)
        .field("playerUnderHiss", &M::playerUnderHiss);
    s.op("pressHissButton", &M::pressHissButton)
        .op("afterHit", &M::afterHit)
        .op("resetUnderHiss", &M::resetUnderHiss);
}

void MathissControls::pressHissButton() {
    if (mathissMoving) {
        if (playerUnderHiss) return;
        // Resumes a paused descent; during an ascent only the sound comes back.
        platform->get<engine::Animation>()->state(deviceClips::kMathissNer).speed = 1.0f;
        hissSound->setActive(true);
        return;
    }
    // The bottom is tested first, so if both floor flags were set the lift would go up. With
    // neither set there is no clip, and the press ends before it changes a flag.
    const char* clip = mathissNere   ? deviceClips::kMathissUpp
                       : mathissUppe ? deviceClips::kMathissNer
                                     : nullptr;
    if (!clip) return;
    platform->get<engine::Animation>()->play(clip);
    mathissMoving = true;
    mathissUppe = false;
    mathissNere = false;
    hissSound->setActive(true);
}

void MathissControls::afterHit() {
    startRoutine(resetHiss());
}

engine::Routine MathissControls::resetHiss() {
    co_await engine::seconds(kBackDown);
    platform->get<engine::Animation>()->play(deviceClips::kMathissNer);
    mathissMoving = true;
}

ENGINE_REGISTER(MathissControls);
