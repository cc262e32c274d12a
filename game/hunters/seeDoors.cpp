#include "game/hunters/seeDoors.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"

void seeDoors::fixedUpdate() {
    // The green line of the development view is not drawn headless; the ray and its line are.
    const engine::Vec3 forward = myTransform->transform().forward();
    const auto hit = engine::physics::raycast(transform().position(), forward, 3.0f);
    if (hit && !hit->gameObject->compareTag(game::tags::kInnerDoorClosed))
        engine::logInfo("There is something in front of the object!");
}

ENGINE_REGISTER(seeDoors);
