#include "game/house/pressOpenDoor.h"

#include "game/house/OpenDoorsSystem.h"

void pressOpenDoor::start() {
    btn1->onClick.addListener(*this, &pressOpenDoor::TaskOnClick);
}

// A new press may play the once-per-press effects again.
void pressOpenDoor::TaskOnClick() {
    auto doors = doorScriptHolder->get<OpenDoorsSystem>();
    doors->openTheDoor = true;
    doors->playSound = false;
}

ENGINE_REGISTER(pressOpenDoor);
