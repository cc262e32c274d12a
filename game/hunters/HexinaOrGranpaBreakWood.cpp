/*
 * Lets the board fall when a collider tagged as either hunter enters: a latch allows it once, and
 * ending the kinematic state hands the body to the physics simulation.
 */
#include "game/hunters/HexinaOrGranpaBreakWood.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/Vocabulary.h"

void HexinaOrGranpaBreakWood::onTriggerEnter(engine::Collider& other) {
    const auto& hunter = other.gameObject();
    if (!(hunter.compareTag(game::tags::kHexina) || hunter.compareTag(game::tags::kGranpa)) || HaveBreaked)
        return;
    HaveBreaked = true;
    get<engine::Rigidbody>()->isKinematic = false;
    get<engine::AudioSource>()->playOneShot(BreakWoodSound);
}

ENGINE_REGISTER(HexinaOrGranpaBreakWood);
