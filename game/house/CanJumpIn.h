#pragma once
// The broken window's zone: the door system offers the jump in only while the player stands in it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class CanJumpIn : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;  // OpenDoorsSystem

    static void describe(engine::Schema<CanJumpIn>& s) { s.field("player", &CanJumpIn::player); }

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
