#pragma once
// Holds a reference to the player; nothing reads it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class checkplayerPos : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;

    static void describe(engine::Schema<checkplayerPos>& s) { s.field("player", &checkplayerPos::player); }
};
