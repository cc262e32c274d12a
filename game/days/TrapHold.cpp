#include "game/days/TrapHold.h"

#include <string>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/days/playerCaught.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/shared/Vocabulary.h"

namespace game {

bool captureRunning(const engine::Ref<engine::GameObject>& player) {
    if (player) {
        if (auto watcher = player->get<playerCaught>(); watcher && watcher->playerLostLife) return true;
    }
    auto controller = engine::find(names::kGameController);
    if (!controller) return false;
    auto recovery = controller->get<hexinaRestartReal>();
    return recovery && recovery->playerDead;
}

void refind(engine::Ref<engine::GameObject>& slot, std::string_view name) {
    if (auto found = engine::find(name)) slot = found;
}

bool present(engine::Ref<engine::GameObject>& slot, std::string_view name, std::string_view who) {
    if (!slot) refind(slot, name);
    if (slot) return true;
    engine::logError(std::string(who) + ": no object \"" + std::string(name) + "\" to act on; step skipped");
    return false;
}

}  // namespace game
