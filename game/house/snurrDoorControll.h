#pragma once
// The turntable door: its button turns the door once and is refused until the turn is over.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class snurrDoorControll : public engine::Behaviour {
public:
    bool doorSnurrar = false;                   // turning: presses are refused
    engine::Ref<engine::GameObject> snurrDoor;  // clip "snurrDoorAnim"
    engine::Ref<engine::GameObject> snurrDoorLjud;

    void playerClickButton();
    engine::Routine turn();

    static void describe(engine::Schema<snurrDoorControll>& s) {
        s.field("doorSnurrar", &snurrDoorControll::doorSnurrar)
            .field("snurrDoor", &snurrDoorControll::snurrDoor)
            .field("snurrDoorLjud", &snurrDoorControll::snurrDoorLjud);
        s.op("playerClickButton", &snurrDoorControll::playerClickButton);
    }
};
