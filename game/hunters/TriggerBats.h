/*
 * Waits for contact with a collider tagged kFloor, then switches on bats and destroys
 * triggerHolder.
 */
#pragma once
// Bats let loose when something falls onto the floor under them; the trigger goes with it.
#include "engine/content/Registry.h"
#include "engine/core/Api.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

class TriggerBats : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bats;
    engine::Ref<engine::GameObject> triggerHolder;

    static void describe(engine::Schema<TriggerBats>& s) {
        s.field("bats", &TriggerBats::bats).field("triggerHolder", &TriggerBats::triggerHolder);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override {
        // The test is on what the trigger meets, so contact with the player or a loose object does
        // nothing unless that object is tagged as floor.
        if (!other.gameObject().compareTag(game::tags::kFloor)) return;
        game::switchGuarded(*this, "bats", bats, true);
        engine::destroy(triggerHolder);
    }
};
