#pragma once
// The open-door button: a click only stores the press for the door system to consume.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class pressOpenDoor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> doorScriptHolder;  // OpenDoorsSystem
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<pressOpenDoor>& s) {
        s.field("doorScriptHolder", &pressOpenDoor::doorScriptHolder).field("btn1", &pressOpenDoor::btn1);
        s.op("TaskOnClick", &pressOpenDoor::TaskOnClick);
    }

protected:
    void start() override;
};
