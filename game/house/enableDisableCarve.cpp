/*
 * Updates the obstacle's carving every frame, on while the enabled component has doorOpenCarve
 * set.
 */
#include "game/house/enableDisableCarve.h"

void enableDisableCarve::start() {
    Innerdoor = get<engine::NavMeshObstacle>();
}

void enableDisableCarve::update() {
    Innerdoor->carving = doorOpenCarve ? enabled() : !enabled();
}

ENGINE_REGISTER(enableDisableCarve);
