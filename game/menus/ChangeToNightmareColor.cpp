/*
 * Tints the object's material once, at start, if nightmare mode is stored; a later change of the
 * setting is not followed.
 */
#include "game/menus/ChangeToNightmareColor.h"

#include "engine/render/Renderer.h"
#include "game/menus/NightmareLook.h"

void ChangeToNightmareColor::start() {
    if (!game::nightmareStored()) return;
    engine::Material& m = get<engine::Renderer>()->material;
    m.setColor(engine::Color{0.5188679f, 0.2765664f, 0.2765664f, 1.0f});
    m.setFloat("_Metallic", 0.5f);
    m.setFloat("_Glossiness", 1.0f);
}

ENGINE_REGISTER(ChangeToNightmareColor);
