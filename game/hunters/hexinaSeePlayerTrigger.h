#pragma once
// A trigger left in the scene with nothing to do.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class hexinaSeePlayerTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexina;

    static void describe(engine::Schema<hexinaSeePlayerTrigger>& s) {
        s.field("hexina", &hexinaSeePlayerTrigger::hexina);
    }
};
