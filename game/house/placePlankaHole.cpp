/*
 * Registers TaskOnClick as the button's click listener at start and also exposes it as an op; the
 * handler is empty, so either route changes nothing.
 */
#include "game/house/placePlankaHole.h"

void placePlankaHole::describe(engine::Schema<placePlankaHole>& s) {
    s.field("gameController", &placePlankaHole::gameController)
        .field("btn1", &placePlankaHole::btn1)
        .op("TaskOnClick", &placePlankaHole::TaskOnClick);
}

void placePlankaHole::start() {
    btn1->onClick.addListener(*this, &placePlankaHole::TaskOnClick);
}

void placePlankaHole::TaskOnClick() {}

ENGINE_REGISTER(placePlankaHole);
