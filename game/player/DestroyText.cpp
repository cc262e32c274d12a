/*
 * Asks the engine once, at start, to destroy the whole game object after a delay, not just this
 * component.
 */
#include "game/player/DestroyText.h"

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kDestroyTextShowSeconds = 3.0f;  // scaled
}  // namespace

void DestroyText::start() {
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()), kDestroyTextShowSeconds);
}

ENGINE_REGISTER(DestroyText);
