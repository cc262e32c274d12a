#include "engine/core/Engine.h"
#include "game/menus/saveSensitivityData.h"
#include "game/registerTypes.h"

namespace game {

void registerMenus(engine::Engine& e) {
    e.registry().add<saveSensitivityData>("saveSensitivityData");
}

}  // namespace game
