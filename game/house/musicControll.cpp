/*
 * Sets the holder once at start; an option value of 0 means music on.
 */
#include "game/house/musicControll.h"

#include "game/house/MusicOption.h"

void musicControll::describe(engine::Schema<musicControll>& s) {
    s.field("musicHolder", &musicControll::musicHolder);
}

void musicControll::start() {
    musicHolder->setActive(game::musicOptionIs(0));
}

ENGINE_REGISTER(musicControll);
