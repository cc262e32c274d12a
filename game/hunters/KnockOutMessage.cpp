/*
 * Picks one of four message objects by the stored difficulty, and gives null for a value outside 0
 * to 3, which callers must test for.
 */
#include "game/hunters/KnockOutMessage.h"

#include "engine/core/Api.h"
#include "game/shared/SettingsKeys.h"

// The result points at the caller's own argument, so it must not outlive that reference; a
// temporary passed in would leave it dangling.
const engine::Ref<engine::GameObject>* game::knockOutMessage(const engine::Ref<engine::GameObject>& easy,
                                                             const engine::Ref<engine::GameObject>& normal,
                                                             const engine::Ref<engine::GameObject>& hard,
                                                             const engine::Ref<engine::GameObject>& extreme) {
    switch (engine::settings().getInt(keys::kDifficulty)) {
        case 0:
            return &easy;
        case 1:
            return &normal;
        case 2:
            return &hard;
        case 3:
            return &extreme;
        default:
            return nullptr;
    }
}
