/*
 * Copies the result of the door's tag test into the sensor's garagedoorOpen on each update,
 * overwriting whatever was there.
 */
#include "game/house/garageDoorWatch.h"

#include "game/house/DoorVocabulary.h"
#include "game/house/carFrontSensor.h"

void garageDoorWatch::update() {
    frontSensor->garagedoorOpen = door->compareTag(game::doors::tags::kInnerDoorOpen);
}

ENGINE_REGISTER(garageDoorWatch);
