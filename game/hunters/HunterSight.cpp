#include "game/hunters/HunterSight.h"

#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"

namespace game {

std::optional<SightValues> sightValues(int difficulty) {
    switch (difficulty) {
        case 0:
        case 1:
        case 2:
        case 4:
            return SightValues{90.0f, 550.0f};
        case 3:
            return SightValues{90.0f, 700.0f};
        default:
            return std::nullopt;
    }
}

SightLine castSightLine(const engine::Vec3& from, const engine::GameObject& point) {
    const auto hit =
        engine::physics::linecast(from, point.transform().position(), ~(1 << layers::kSightIgnored));
    if (!hit || !hit->gameObject) return SightLine::Nothing;
    return hit->gameObject->name == point.name ? SightLine::Reached : SightLine::Blocked;
}

}  // namespace game
