/*
 * Runs the ghost's exit in two parts that share the flags DuskmaidAppear and fadeUpDown. The
 * routine begun in start waits, changes the shader and raises both flags; from then on update
 * lowers the alpha each frame until the routine destroys the object.
 */
#include "game/hunters/duskmaidAppear.h"

#include "engine/core/Api.h"
#include "game/hunters/GhostFades.h"
#include "game/shared/Vocabulary.h"

namespace {

constexpr float kShownFor = 10.0f;
constexpr float kFadesFor = 5.0f;
// With a fadeSpeed of 5 this takes 0.2 of alpha a second, so 1.0 over the 5 s of kFadesFor; a
// smaller fadeSpeed leaves some alpha when the object goes.
constexpr float kDuskmaidAppearFadeRate = 0.04f;  // times fadeSpeed, per second

}  // namespace

void duskmaidAppear::start() {
    startRoutine(fadeAway());
}

void duskmaidAppear::update() {
    if (DuskmaidAppear && fadeUpDown)
        game::addAlpha(NosTexture->material,
                       -kDuskmaidAppearFadeRate * fadeSpeed * engine::time().deltaTime());
}

engine::Routine duskmaidAppear::fadeAway() {
    co_await engine::seconds(kShownFor);
    // If the shader is not found, the material keeps its own and the rest of the exit runs on the
    // same schedule.
    if (auto shader = engine::Shader::find(game::shaders::kMobileTransparentVertexColor))
        NosTexture->material.shader = *shader;
    DuskmaidAppear = true;
    fadeUpDown = true;
    eyeLock->setActive(false);
    co_await engine::seconds(kFadesFor);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(duskmaidAppear);
