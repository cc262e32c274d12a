/*
 * Plays the "camSwitchDown" clip on switchButton, which needs an Animation component for it.
 */
#include "game/house/camController.h"

#include "engine/animation/Animation.h"

namespace {
constexpr char kCamSwitchDown[] = "camSwitchDown";
}

void camController::switchButtonDown() {
    switchButton->get<engine::Animation>()->play(kCamSwitchDown);
}

ENGINE_REGISTER(camController);
