/*
 * Answers a trigger entry by the tag of what was touched: a one-shot for each of three surfaces,
 * and for the player an end to collisions.
 */
#include "game/hunters/RagdollTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"

void RagdollTrigger::onTriggerEnter(engine::Collider& other) {
    const auto& surface = other.gameObject();
    if (surface.compareTag(game::tags::kFloor)) get<engine::AudioSource>()->playOneShot(bodyFall);
    if (surface.compareTag(game::tags::kGrus)) get<engine::AudioSource>()->playOneShot(bodyFallGrus);
    if (surface.compareTag(game::tags::kVallgrav)) get<engine::AudioSource>()->playOneShot(waterSplash);
    // This covers one pair of colliders, so each body part has to do it for itself.
    if (surface.compareTag(game::tags::kPlayer))
        engine::physics::ignoreCollision(*get<engine::Collider>(), other);
}

ENGINE_REGISTER(RagdollTrigger);
