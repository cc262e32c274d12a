#pragma once
// The ticket robot's two eye rays, on its head. A sighting lasts `Pause` seconds; only the second
// eye starts that time over.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TicketRobotEyes : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Robot;  // TicketRobotScript
    engine::Ref<engine::GameObject> Eye1;
    engine::Ref<engine::GameObject> Eye2;
    float Pause = 0.0f;
    bool startTime = false;
    float SeeTimer = 0.0f;

    static void describe(engine::Schema<TicketRobotEyes>& s) {
        s.field("Robot", &TicketRobotEyes::Robot)
            .field("Eye1", &TicketRobotEyes::Eye1)
            .field("Eye2", &TicketRobotEyes::Eye2)
            .field("Pause", &TicketRobotEyes::Pause)
            .field("startTime", &TicketRobotEyes::startTime)
            .field("SeeTimer", &TicketRobotEyes::SeeTimer);
    }

protected:
    void update() override;

private:
    bool seesPlayer(const engine::Ref<engine::GameObject>& eye) const;
};
