#include "game/hunters/DuskmaidLookAtPlayer.h"

#include "engine/core/Api.h"
#include "game/hunters/GhostFades.h"

namespace {

constexpr float kFadeRate = 0.05f;  // times fadeSpeed, per second
constexpr char kColor[] = "_Color";
// How long each fade of the head lasts, in then out in turn.
constexpr float kFades[] = {5.0f, 4.0f, 4.0f, 5.0f, 4.0f, 3.0f, 5.0f, 8.5f};

}  // namespace

void DuskmaidLookAtPlayer::onEnable() {
    startRoutine(startDuskmaidHead());
}

void DuskmaidLookAtPlayer::update() {
    transform().lookAt(target->transform().position());
    if (!DuskmaidAppear) return;
    const float step = kFadeRate * fadeSpeed * engine::time().deltaTime() * (fadeUpDown ? -1.0f : 1.0f);
    game::addAlpha(duskmaidTexture, kColor, step);
    game::addAlpha(duskmaidHairTexture, kColor, step);
}

engine::Routine DuskmaidLookAtPlayer::startDuskmaidHead() {
    game::setAlpha(duskmaidTexture, kColor, 0.0f);
    game::setAlpha(duskmaidHairTexture, kColor, 0.0f);
    DuskmaidAppear = true;
    fadeUpDown = false;
    for (const float fade : kFades) {
        co_await engine::seconds(fade);
        fadeUpDown = !fadeUpDown;
    }
    DuskmaidAppear = false;
    ParentHead->setActive(false);
}
