#include "game/hunters/RagdollFade.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/hunters/HunterRecovery.h"
#include "game/hunters/HuntersideVocabulary.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace game {

void RagdollFade::start() {
    gameController = engine::find(names::kGameController);
    if (!gameController) engine::logError(gameObject().path() + "#" + typeName() + ": no \"GameController\"");
    if (auto shader = engine::Shader::find(hunterside::names::kTransparentShader)) fadeShader() = *shader;
    startRoutine(delay());
    // After the delay is under way, so a missing drop point cannot keep the body for good.
    beforeDelay();
}

engine::Routine RagdollFade::delay() {
    const bool extreme = engine::settings().getInt(keys::kDifficulty) == 3;
    co_await engine::seconds(extreme ? 15.0f : fadeStartTime);
    ragdollFade = true;
}

void RagdollFade::update() {
    if (auto manager = recovery(); manager && manager->playerDead) ragdollFade = true;
    const float dt = engine::time().deltaTime();
    if (ragdollFade) timerCount -= dt;
    // The body goes when its time is up, even if a part of its looks is missing.
    if (timerCount < 0.0f) {
        ragdollFade = false;
        engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
        return;
    }
    if (!ragdollFade) return;
    held()->setActive(false);
    rend->material.shader = fadeShader();
    auto& material = ragdollTexture->get<engine::Renderer>()->material;
    engine::Color color = material.color();
    color.a -= 0.2f * dt;
    material.setColor(color);
}

}  // namespace game
