#include "game/days/TrapHold.h"

#include <string>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/days/EndDay.h"
#include "game/days/playerCaught.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/items/PickUpSystem.h"
#include "game/shared/Vocabulary.h"

namespace game {

bool captureOrDayEnd(const engine::Ref<engine::GameObject>& player) {
    if (player) {
        if (auto watcher = player->get<playerCaught>(); watcher && watcher->playerLostLife) return true;
    }
    // The watcher lets go as the end of the day begins; in the hold form nothing else is set yet.
    auto controller = engine::find(names::kGameController);
    if (!controller) return false;
    auto dayEnd = controller->get<EndDay>();
    return dayEnd && dayEnd->enDayStart;
}

bool captureRunning(const engine::Ref<engine::GameObject>& player) {
    if (player) {
        if (auto watcher = player->get<playerCaught>(); watcher) {
            if (watcher->playerLostLife) return true;
            // From the first step of a capture to the end of the day's reset; in the hold form
            // nothing else is set between the capture's end and the day's first fade.
            if (watcher->seeHolder)
                if (auto look = watcher->seeHolder->get<PickUpSystem>(); look && look->playerTaken)
                    return true;
        }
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
