#include "game/registerTypes.h"

#include "engine/core/Engine.h"

namespace game {

void registerTypes(engine::Engine& e) {
    registerShared(e);
    registerPlayer(e);
    registerHunters(e);
    registerDays(e);
    registerItems(e);
    registerHouse(e);
    registerMenus(e);
}

}  // namespace game
