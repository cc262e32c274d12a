/*
 * Turns a click on btn1 into a pickUp flag on the hand holder's PickUpSystem.
 */
#include "game/items/SeeObjects.h"

#include "game/items/PickUpSystem.h"

void SeeObjects::start() {
    btn1->onClick.addListener(*this, &SeeObjects::TaskOnClick);
}

void SeeObjects::TaskOnClick() {
    handHolder->get<PickUpSystem>()->pickUp = true;
}

ENGINE_REGISTER(SeeObjects);
