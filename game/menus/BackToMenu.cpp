/*
 * A click swaps the option menu for the question and saves the sensitivity at once, whichever
 * answer follows.
 */
#include "game/menus/BackToMenu.h"

#include "game/menus/saveSensitivityData.h"

void BackToMenu::start() {
    btn1->onClick.addListener(*this, &BackToMenu::TaskOnClick);
}

void BackToMenu::TaskOnClick() {
    AreYouSureText->setActive(true);
    OptionMenu->setActive(false);
    savedValue->get<saveSensitivityData>()->SaveData();
}

ENGINE_REGISTER(BackToMenu);
