/*
 * Tells CrowControl whether the player is near. Entering and leaving both go through tell, which
 * checks the tag and writes true or false to playerNear; no state is kept here.
 */
#pragma once
// The crow's proximity trigger: the crow watches the player only while he is inside it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hunters/CrowControl.h"
#include "game/shared/Vocabulary.h"

class playerNearCrowTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Crow;  // CrowControl

    static void describe(engine::Schema<playerNearCrowTrigger>& s) {
        s.field("Crow", &playerNearCrowTrigger::Crow);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override { tell(other, true); }
    void onTriggerExit(engine::Collider& other) override { tell(other, false); }

private:
    // playerNear is a flag and not a count, so the latest event decides. Crow is used only after
    // the tag matches, so it must be set by the time the player comes in.
    void tell(engine::Collider& other, bool near) {
        if (other.gameObject().compareTag(game::tags::kPlayer)) Crow->get<CrowControl>()->playerNear = near;
    }
};
