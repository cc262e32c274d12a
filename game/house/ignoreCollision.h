/*
 * Holds the player reference, which start() overwrites with the result of a lookup by name, so a
 * value set in the scene is not kept.
 */
#pragma once
// Its object's collider never stops the player.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ignoreCollision : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;

    static void describe(engine::Schema<ignoreCollision>& s) {
        s.field("player", &ignoreCollision::player).optional("found by name at start");
    }

protected:
    void start() override;
};
