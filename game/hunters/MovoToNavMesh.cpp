/*
 * Registers MovoToNavMesh with the engine; the class is defined wholly in its header.
 */
#include "game/hunters/MovoToNavMesh.h"

ENGINE_REGISTER(MovoToNavMesh);
