/*
 * Adds the weapon field and the recovery manager to the shared ragdoll fade.
 */
#include "game/hunters/RagdollShotFade.h"

#include "game/hunters/hexinaRestartReal.h"

void RagdollShotFade::describe(engine::Schema<RagdollShotFade>& s) {
    describeShared(s);
    s.field("weapon", &RagdollShotFade::weapon);
}

engine::Ref<game::HunterRecovery> RagdollShotFade::recovery() const {
    // With an empty result, update() skips its playerDead check.
    if (!gameController) return {};
    return gameController->get<hexinaRestartReal>();
}

ENGINE_REGISTER(RagdollShotFade);
