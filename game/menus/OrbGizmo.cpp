/*
 * Logs once, at start, how many direct children its transform has.
 */
#include "game/menus/OrbGizmo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void OrbGizmo::start() {
    engine::logInfo("Orb count: " + std::to_string(transform().childCount()));
}

ENGINE_REGISTER(OrbGizmo);
