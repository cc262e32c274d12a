#pragma once
// The ticket robot in the underground station.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class TicketRobotScript : public engine::Behaviour {
public:
    bool AfterDoorsActivated = false;  // the train doors have been activated

    // A shot or a stone on the robot; the third one kills it.
    void RobotGetShot() {}

    static void describe(engine::Schema<TicketRobotScript>& s) {
        s.field("AfterDoorsActivated", &TicketRobotScript::AfterDoorsActivated)
            .op("RobotGetShot", &TicketRobotScript::RobotGetShot);
    }
};
