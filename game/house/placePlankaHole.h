#pragma once
// The button over the hole's plank: bound when it starts, it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class placePlankaHole : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<placePlankaHole>& s);

protected:
    void start() override;
};
