/*
 * Slows the camera clip to half speed and then plays it, so a move authored at ten seconds would
 * last twenty.
 */
#include "game/days/animationSpeed1.h"

#include "engine/animation/Animation.h"
#include "game/days/EndingVocabulary.h"

namespace {
constexpr float kHalfSpeed = 0.5f;
}

void animationSpeed1::start() {
    auto& clips = *CameraAnim->get<engine::Animation>();
    clips.state(game::ending::clips::kEndBookCamera).speed = kHalfSpeed;
    clips.play(game::ending::clips::kEndBookCamera);
}

ENGINE_REGISTER(animationSpeed1);
