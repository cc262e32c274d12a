/*
 * Requests an advert at start; a click then saves the sensitivity and hands over to FetchAds.
 */
#include "game/menus/AreYouSureYes.h"

#include "engine/services/Adverts.h"
#include "game/days/FetchAds.h"
#include "game/menus/saveSensitivityData.h"

void AreYouSureYes::start() {
    btn1->onClick.addListener(*this, &AreYouSureYes::TaskOnClick);
    engine::adverts().loadInterstitial();
}

void AreYouSureYes::TaskOnClick() {
    // Saved first, before playAds begins the way out.
    savedValue->get<saveSensitivityData>()->SaveData();
    gameController->get<FetchAds>()->playAds();
}

ENGINE_REGISTER(AreYouSureYes);
