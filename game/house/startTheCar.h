/*
 * Links a button to the checkTheCar that does the actual work; no state is kept here. TaskOnClick
 * is also registered as an op.
 */
#pragma once
// The car's start button.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class startTheCar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // checkTheCar
    // Must be linked before start(), which adds the click listener through it.
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<startTheCar>& s) {
        s.field("gameController", &startTheCar::gameController).field("btn1", &startTheCar::btn1);
        s.op("TaskOnClick", &startTheCar::TaskOnClick);
    }

protected:
    void start() override;
};
