/*
 * Shows the text half a second after the scene starts and loads the menu 14 s later, 14.5 s in
 * all.
 */
#include "game/days/splashScreenStart.h"

#include "engine/core/Api.h"
#include "game/days/EndingVocabulary.h"

void splashScreenStart::start() {
    startRoutine(readyToStart());
}

engine::Routine splashScreenStart::readyToStart() {
    co_await engine::seconds(0.5f);
    text->setActive(true);
    co_await engine::seconds(14.0f);
    engine::loadScene(game::ending::scenes::kMenu);
}

ENGINE_REGISTER(splashScreenStart);
