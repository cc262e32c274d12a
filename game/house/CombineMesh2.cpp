/*
 * Merges through the inherited combineBelow first, then switches the object on.
 */
#include "game/house/CombineMesh2.h"

#include "engine/core/GameObject.h"

void CombineMesh2::start() {
    combineBelow();
    gameObject().setActive(true);
}

ENGINE_REGISTER(CombineMesh2);
