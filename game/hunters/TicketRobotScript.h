#pragma once
// The ticket robot in the underground station.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class TicketRobotScript : public engine::Behaviour {
public:
    bool AfterDoorsActivated = false;  // the train doors have been activated

    static void describe(engine::Schema<TicketRobotScript>& s) {
        s.field("AfterDoorsActivated", &TicketRobotScript::AfterDoorsActivated);
    }
};
