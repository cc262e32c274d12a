/*
 * Hooks the button's click at start and passes each click on to checkTheCar::startCar().
 */
#include "game/house/startTheCar.h"

#include "game/house/checkTheCar.h"

void startTheCar::start() {
    btn1->onClick.addListener(*this, &startTheCar::TaskOnClick);
}

void startTheCar::TaskOnClick() {
    gameController->get<checkTheCar>()->startCar();
}

ENGINE_REGISTER(startTheCar);
