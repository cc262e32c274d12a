/*
 * Moves each renderer to one fixed queue at start; a renderer added later keeps its own.
 */
#include "game/house/InvinsibleObj.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace {
constexpr int kRenderQueue = 2002;
}

void InvinsibleObj::start() {
    for (auto& r : gameObject().getAllInChildren<engine::Renderer>()) r->material.renderQueue = kRenderQueue;
}

ENGINE_REGISTER(InvinsibleObj);
