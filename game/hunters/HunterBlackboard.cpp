#include "game/hunters/HunterBlackboard.h"

#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace game {

void faceTurn(engine::Transform& body, const engine::Vec3& point, float maxRadians) {
    const engine::Vec3 toPoint = point - body.position();
    if (engine::math::sqrMagnitude(toPoint) < engine::math::kEpsilon) return;
    lookAlong(body, engine::math::rotateTowards(body.forward(), toPoint, maxRadians, 0.0f));
}

bool lookAlong(engine::Transform& body, const engine::Vec3& direction) {
    if (!engine::math::isFinite(direction) || engine::math::sqrMagnitude(direction) < engine::math::kEpsilon)
        return false;
    body.setRotation(engine::math::lookRotation(direction));
    return true;
}

int lotteryWaypoint(float number, int waypointCount) {
    for (int k = 1; k <= waypointCount; ++k)
        if (number == static_cast<float>(2 * k - 1) || number == static_cast<float>(2 * k)) return k;
    return 0;
}

engine::Ref<engine::GameObject> findWaypoint(std::string_view prefix, int k) {
    return engine::find(std::string(prefix) + std::to_string(k));
}

DifficultyRow difficultyRow(int difficulty) {
    switch (difficulty) {
        case 0:
            return {2.5f, 1.25f, 6.0f, false};
        case 1:
            return {3.8f, 1.9f, 8.0f, false};
        case 2:
            return {5.0f, 2.5f, 10.0f, false};
        case 3:
            return {8.5f, 4.25f, 12.0f, false};
        case 4:
            return {4.0f, 2.0f, std::nullopt, true};  // practice keeps the scene's follow time
        default:
            return {};
    }
}

GroundSurface probeGround(const engine::Vec3& origin, bool walkingWater) {
    const auto hit =
        engine::physics::raycast(origin, engine::Vec3(0, -1, 0), 5.0f, engine::physics::kAllLayers);
    if (!hit || !hit->gameObject) return GroundSurface::Unchanged;
    const auto& ground = *hit->gameObject;
    if (ground.compareTag(tags::kGrus) && !walkingWater) return GroundSurface::Gravel;
    if (ground.compareTag(tags::kFloor) && !walkingWater) return GroundSurface::Floor;
    if (walkingWater) return GroundSurface::Water;
    return GroundSurface::Unchanged;
}

void HunterBlackboard::fetchHeadMotor() {
    headMotor = boneController->get<engine::LookAtMotor>();
}

void HunterBlackboard::headMotorOff() {
    // Before the start-up has fetched it there is no motor to switch.
    if (!startedUp) return;
    headMotor->setEnabled(false);
}

void HunterBlackboard::applyDifficulty(int hiddenOption) {
    const DifficultyRow row = difficultyRow(engine::settings().getInt(keys::kDifficulty));
    if (row.followSpeed) hexinasFollowSpeed = *row.followSpeed;
    if (row.animFollowSpeed) hexinasAnimFollowSpeed = *row.animFollowSpeed;
    if (row.howLongFollow) howLongFollow = *row.howLongFollow;
    if (row.avoidanceOff) setObstacleAvoidance(false);

    const int option = engine::settings().getInt(keys::kHunters);
    if (option == hiddenOption) {
        // Hidden, she still walks her rounds unseen, at the practice follow speeds.
        setObstacleAvoidance(false);
        hexinasFollowSpeed = 4.0f;
        hexinasAnimFollowSpeed = 2.0f;
    } else if (option == 3 - hiddenOption) {
        setObstacleAvoidance(false);
    }
}

void HunterBlackboard::setObstacleAvoidance(bool on) {
    navComponent->obstacleAvoidance = on;
}

bool HunterBlackboard::agentMoving() const {
    return navComponent->velocity != engine::Vec3(0.0f);
}

float HunterBlackboard::stepTime() {
    return engine::time().deltaTime();
}

int HunterBlackboard::drawNumber(int minInclusive, int maxExclusive) {
    return engine::random().range(minInclusive, maxExclusive);
}

}  // namespace game
