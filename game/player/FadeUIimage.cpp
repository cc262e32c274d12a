/*
 * Starts the fade and the hurt clip as two separately guarded steps on each enable; it does not
 * set the image's opacity back before fading.
 */
#include "game/player/FadeUIimage.h"

#include "engine/animation/Animation.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
constexpr float kFadeSeconds = 1.5f;
}  // namespace

void FadeUIimage::onEnable() {
    game::guardedStep(*this, "onEnable", [&] { bloodScreen->crossFadeAlpha(0.0f, kFadeSeconds, false); });
    game::guardedStep(*this, "onEnable: player",
                      [&] { player->get<engine::Animation>()->play(game::clips::kPlayerHurt); });
}

ENGINE_REGISTER(FadeUIimage);
