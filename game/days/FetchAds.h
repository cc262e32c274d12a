#pragma once
// The way back to the menu from the game scene, on "GameController": every ending and every
// game-over scene leaves through toMainMenu.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class FetchAds : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> blackScreen, optionMenu, hexina, granpa, duskmaid;
    engine::Ref<engine::GameObject> gameController;

    // The menu runs at normal speed whatever the game left the time scale at.
    void toMainMenu();
    // The in-game menu's way out: black screen, everything that moves hidden, then the menu. No
    // advert is shown.
    void playAds();

    static void describe(engine::Schema<FetchAds>& s) {
        s.field("blackScreen", &FetchAds::blackScreen)
            .field("optionMenu", &FetchAds::optionMenu)
            .field("hexina", &FetchAds::hexina)
            .field("granpa", &FetchAds::granpa)
            .field("duskmaid", &FetchAds::duskmaid)
            .field("gameController", &FetchAds::gameController)
            .op("toMainMenu", &FetchAds::toMainMenu)
            .op("playAds", &FetchAds::playAds);
    }
};
