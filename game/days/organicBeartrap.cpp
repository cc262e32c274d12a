/*
 * Plays the breathing clip two seconds after start and stops it while the BearTrap beside it has
 * beartrapOn set.
 */
#include "game/days/organicBeartrap.h"

#include "engine/animation/Animation.h"
#include "engine/core/Routine.h"
#include "game/days/BearTrap.h"
#include "game/shared/Vocabulary.h"

void organicBeartrap::start() {
    startRoutine(StartAnim());
}

void organicBeartrap::update() {
    // Polled each frame, so a clip that starts with the flag already set is stopped too.
    if (get<BearTrap>()->beartrapOn) get<engine::Animation>()->stop(game::clips::kBeartrapLive);
}

engine::Routine organicBeartrap::StartAnim() {
    co_await engine::seconds(2.0f);
    get<engine::Animation>()->play(game::clips::kBeartrapLive);
}

ENGINE_REGISTER(organicBeartrap);
