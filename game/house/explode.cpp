/*
 * Switches the explosion object on and only the body's renderer off, so the body object itself
 * stays active for its caller.
 */
#include "game/house/explode.h"

#include "engine/render/Renderer.h"

void game::blowUp(const engine::Ref<engine::GameObject>& explosion,
                  const engine::Ref<engine::GameObject>& body) {
    explosion->setActive(true);
    body->get<engine::Renderer>()->setEnabled(false);
}

void explode::explodeNow() {
    game::blowUp(explosion, parent);
}

ENGINE_REGISTER(explode);
