/*
 * Tints the object's material once, at start, in nightmare mode, without writing its metallic or
 * gloss values.
 */
#include "game/menus/ChangeToNightmareColorNoGloss.h"

#include "engine/render/Renderer.h"
#include "game/menus/NightmareLook.h"

void ChangeToNightmareColorNoGloss::start() {
    if (!game::nightmareStored()) return;
    get<engine::Renderer>()->material.setColor(engine::Color{0.4433962f, 0.1443129f, 0.1443129f, 1.0f});
}

ENGINE_REGISTER(ChangeToNightmareColorNoGloss);
