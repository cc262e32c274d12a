#pragma once
// The pick-up button: a click only stores the press for the pick-up system to consume.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class SeeObjects : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> handHolder;  // PickUpSystem
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<SeeObjects>& s) {
        s.field("handHolder", &SeeObjects::handHolder).field("btn1", &SeeObjects::btn1);
        s.op("TaskOnClick", &SeeObjects::TaskOnClick);
    }

protected:
    void start() override;
};
