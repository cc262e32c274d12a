/*
 * Waits for startFade, then lowers the alpha of teddyTexture every frame and destroys its own
 * object once that falls below zero.
 */
#include "game/hunters/teddyFades.h"

#include "engine/core/Api.h"
#include "game/hunters/GhostFades.h"
#include "game/shared/Vocabulary.h"

namespace {
// Fading from an alpha of 1 takes about 1 / 0.7 = 1.4 seconds.
constexpr float kTeddyFadesFadeRate = 0.7f;  // alpha per second
}  // namespace

void teddyFades::start() {
    see_ = engine::Shader::find(game::shaders::kTransparentVertexLit);
}

void teddyFades::update() {
    if (!startFade) return;
    if (see_) rend->material.shader = *see_;
    game::addAlpha(teddyTexture, game::kMainColor, -kTeddyFadesFadeRate * engine::time().deltaTime());
    if (game::alphaOf(teddyTexture) < 0.0f) engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(teddyFades);
