/*
 * Springs the hatch when a player is in the trigger and closes it 8 s later. falluckaInActive is
 * the latch between the two methods: onTriggerStay sets it and rearm clears it.
 */
#include "game/house/FallluckaTrigger.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "game/house/DeviceVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kOpenFor = 8.0f;
}

void FallluckaTrigger::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || falluckaDisarmed || falluckaInActive) return;
    // The stay callback repeats while the player remains, so without this each call would start
    // another routine.
    falluckaInActive = true;
    fallLucka->get<engine::Animation>()->play(game::devices::clips::kFalluckaNer);
    audioSource->playOneShot(open, 1.0f);
    startRoutine(rearm());
}

engine::Routine FallluckaTrigger::rearm() {
    co_await engine::seconds(kOpenFor);
    fallLucka->get<engine::Animation>()->play(game::devices::clips::kFalluckaUpp);
    audioSource->playOneShot(close, 1.0f);
    // A player still on the hatch springs it again from here.
    falluckaInActive = false;
}

ENGINE_REGISTER(FallluckaTrigger);
