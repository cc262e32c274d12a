/*
 * Casts one ray per eye each update and holds the robot's SeePlayer, which TicketRobotScript reads
 * for its chase, until the timer runs out.
 */
#include "game/hunters/TicketRobotEyes.h"

#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kSightRay = 100.0f;
}  // namespace

bool TicketRobotEyes::seesPlayer(const engine::Ref<engine::GameObject>& eye) const {
    const auto& at = eye->transform();
    const auto hit = engine::physics::raycast(at.position(), at.forward(), kSightRay);
    return hit && hit->gameObject && hit->gameObject->compareTag(game::tags::kPlayer);
}

void TicketRobotEyes::update() {
    auto robot = Robot->get<TicketRobotScript>();
    if (seesPlayer(Eye1)) {
        robot->SeePlayer = true;
        startTime = true;
    }
    if (seesPlayer(Eye2)) {
        robot->SeePlayer = true;
        startTime = true;
        SeeTimer = 0.0f;
    }
    // The timer runs after the rays, so when it passes Pause it clears SeePlayer even if the first
    // eye set it just above; the next hit starts a new count from zero.
    if (!startTime) return;
    SeeTimer += engine::time().deltaTime();
    if (SeeTimer > Pause) {
        SeeTimer = 0.0f;
        startTime = false;
        robot->SeePlayer = false;
    }
}

ENGINE_REGISTER(TicketRobotEyes);
