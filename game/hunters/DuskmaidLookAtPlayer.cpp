/*
 * Fades a head in and out on a fixed timetable while it faces its target. The routine zeroes both
 * alphas and flips fadeUpDown after each wait, and update reads that flag to raise or lower them.
 */
#include "game/hunters/DuskmaidLookAtPlayer.h"

#include "engine/core/Api.h"
#include "game/hunters/GhostFades.h"

namespace {

constexpr float kDuskmaidLookAtPlayerFadeRate = 0.05f;  // times fadeSpeed, per second
constexpr char kDuskmaidLookAtPlayerColor[] = "_Color";
// How long each fade of the head lasts, in then out in turn.
constexpr float kFades[] = {5.0f, 4.0f, 4.0f, 5.0f, 4.0f, 3.0f, 5.0f, 8.5f};

}  // namespace

void DuskmaidLookAtPlayer::onEnable() {
    startRoutine(startDuskmaidHead());
}

void DuskmaidLookAtPlayer::update() {
    transform().lookAt(target->transform().position());
    if (!DuskmaidAppear) return;
    // With fadeSpeed 4 the rate is 0.2 per second, so the first 5 s add 1.0 of alpha.
    const float step =
        kDuskmaidLookAtPlayerFadeRate * fadeSpeed * engine::time().deltaTime() * (fadeUpDown ? -1.0f : 1.0f);
    game::addAlpha(duskmaidTexture, kDuskmaidLookAtPlayerColor, step);
    game::addAlpha(duskmaidHairTexture, kDuskmaidLookAtPlayerColor, step);
}

engine::Routine DuskmaidLookAtPlayer::startDuskmaidHead() {
    game::setAlpha(duskmaidTexture, kDuskmaidLookAtPlayerColor, 0.0f);
    game::setAlpha(duskmaidHairTexture, kDuskmaidLookAtPlayerColor, 0.0f);
    DuskmaidAppear = true;
    fadeUpDown = false;
    // The count of entries must stay even: the eighth, 8.5 s, is then a fade out, and the head is
    // hidden after it.
    for (const float fade : kFades) {
        co_await engine::seconds(fade);
        fadeUpDown = !fadeUpDown;
    }
    DuskmaidAppear = false;
    ParentHead->setActive(false);
}

ENGINE_REGISTER(DuskmaidLookAtPlayer);
