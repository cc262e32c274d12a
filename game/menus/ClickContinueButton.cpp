#include "game/menus/ClickContinueButton.h"

#include "engine/core/Api.h"
#include "game/menus/ButtonClicks.h"

namespace {
constexpr char kGameScene[] = "Scene";
}  // namespace

void ClickContinueButton::start() {
    btn1->onClick.addListener(*this, &ClickContinueButton::TaskOnClick);
}

void ClickContinueButton::TaskOnClick() {
    if (buttonPressed) return;
    // The load comes at the end of the frame: the loading screen is still shown first.
    engine::loadScene(kGameScene);
    LoadingScreen->setActive(true);
    game::clickSound(ljudHolder);
    TipScreen->setActive(false);
}

ENGINE_REGISTER(ClickContinueButton);
