/*
 * Leaves the game scene for the menu, setting time back to normal speed first so that the menu
 * does not start paused.
 */
#include "game/days/FetchAds.h"

#include "engine/core/Api.h"
#include "game/days/EndingVocabulary.h"

void FetchAds::toMainMenu() {
    engine::current().setTimeScale(1.0f);
    engine::loadScene(game::ending::scenes::kMenu);
}

void FetchAds::playAds() {
    blackScreen->setActive(true);
    optionMenu->setActive(false);
    hexina->setActive(false);
    granpa->setActive(false);
    duskmaid->setActive(false);
    toMainMenu();
}

ENGINE_REGISTER(FetchAds);
