/*
 * Turns fresh touches into tile moves: a ray from the main camera through the touch point finds
 * the object, and if it carries the tile tag its plattaflyttas is told to move. Several fingers
 * may land in one frame; each is handled in turn, and the tile itself refuses a move that would
 * clash.
 */
#include "game/items/movePlatta.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/items/plattaflyttas.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

// Length of the ray: a tile farther than 8 units from its origin cannot be tapped.
constexpr float kMovePlattaReach = 8.0f;

}  // namespace

void movePlatta::update() {
    for (const engine::Touch& touch : engine::input().touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        // While the player lies hidden his camera is off: a tap then has nothing to look through.
        const auto camera = engine::Camera::main();
        if (!camera) return;
        const engine::Ray ray = camera->screenPointToRay(touch.position);
        const std::optional<engine::RaycastHit> hit =
            engine::physics::raycast(ray.origin, ray.direction, kMovePlattaReach);
        // The miss is tested first, because hit may be read only when it holds a value.
        if (!hit || hit->gameObject->tag != game::tags::kPlatta) continue;
        game::guardedStep(*this, "update: plattaflyttas",
                          [&] { hit->gameObject->get<plattaflyttas>()->MovePlatta(); });
        engine::logInfo("Moving platta");
    }
}

ENGINE_REGISTER(movePlatta);
