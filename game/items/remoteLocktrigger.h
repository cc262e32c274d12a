#pragma once
// The zone around the remote-controlled lock: the remote works only while the player is in it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

class remoteLocktrigger : public engine::Behaviour {
public:
    bool playerNearDoorLock = false;

    static void describe(engine::Schema<remoteLocktrigger>& s) {
        s.field("playerNearDoorLock", &remoteLocktrigger::playerNearDoorLock);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override {
        if (other.gameObject().compareTag(game::tags::kPlayer)) playerNearDoorLock = true;
    }
    void onTriggerExit(engine::Collider& other) override {
        if (other.gameObject().compareTag(game::tags::kPlayer)) playerNearDoorLock = false;
    }
};
