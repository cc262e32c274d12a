/*
 * Takes the screen's refresh rate once, at start; a later change of rate is not followed.
 */
#include "game/menus/SetTargetFramerate.h"

#include "engine/render/RenderSettings.h"

void SetTargetFramerate::start() {
    auto& render = engine::renderSettings();
    render.targetFrameRate = render.screenRefreshRate;
    render.vSyncCount = 0;
}

ENGINE_REGISTER(SetTargetFramerate);
