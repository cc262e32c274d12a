#pragma once
// A marker the endings' scenes may carry; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class EndSceneControll : public engine::Behaviour {
public:
    static void describe(engine::Schema<EndSceneControll>&) {}
};
