/*
 * Plays a one-shot thud when a collider tagged as floor enters the trigger; other contacts are
 * silent.
 */
#include "game/hunters/ragdollFallSound.h"

#include "engine/audio/AudioSource.h"
#include "game/shared/Vocabulary.h"

void ragdollFallSound::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kFloor))
        get<engine::AudioSource>()->playOneShot(ObjectLjud);
}

ENGINE_REGISTER(ragdollFallSound);
