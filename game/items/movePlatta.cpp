#include "game/items/movePlatta.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/items/plattaflyttas.h"
#include "game/player/guardedStep.h"
#include "game/shared/Vocabulary.h"

namespace {

constexpr float kReach = 8.0f;

}  // namespace

void movePlatta::update() {
    for (const engine::Touch& touch : engine::input().touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        std::optional<engine::RaycastHit> hit;
        game::guardedStep(*this, "update: main camera", [&] {
            const engine::Ray ray = engine::Camera::main()->screenPointToRay(touch.position);
            hit = engine::physics::raycast(ray.origin, ray.direction, kReach);
        });
        if (!hit || hit->gameObject->tag != game::tags::kPlatta) continue;
        game::guardedStep(*this, "update: plattaflyttas",
                          [&] { hit->gameObject->get<plattaflyttas>()->MovePlatta(); });
        engine::logInfo("Moving platta");
    }
}
