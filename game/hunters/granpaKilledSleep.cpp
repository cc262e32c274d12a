/*
 * Puts a ragdoll in place of the sleeping figure when granpaHitByGun is called, then shows a
 * knock-out text unless the player is caught. It keeps no state of its own: the flags that decide
 * are read from playerDead, FPSControllerNEW and EnemyAIGrandpa at each call.
 */
#include "game/hunters/granpaKilledSleep.h"

#include "engine/core/Api.h"
#include "game/days/playerDead.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/KnockOutMessage.h"
#include "game/player/FPSControllerNEW.h"

void granpaKilledSleep::describe(engine::Schema<granpaKilledSleep>& s) {
    using K = granpaKilledSleep;
    s.field("gameController", &K::gameController)
        .field("player", &K::player)
        .field("granpa", &K::granpa)
        .field("hexinaForceRagdoll", &K::hexinaForceRagdoll)
        .field("GranpaSoffa", &K::GranpaSoffa)
        .field("hexinaGoneEasyShotText", &K::hexinaGoneEasyShotText)
        .field("hexinaGoneNormalShotText", &K::hexinaGoneNormalShotText)
        .field("hexinaGoneHardShotText", &K::hexinaGoneHardShotText)
        .field("hexinaGoneExtremeShotText", &K::hexinaGoneExtremeShotText)
        .op("granpaHitByGun", &K::granpaHitByGun);
}

void granpaKilledSleep::granpaHitByGun() {
    // The closing scene keeps its actors as they are.
    if (gameController->get<playerDead>()->endSceneRunning) return;
    // The ragdoll takes the place and the turn of the sofa figure, which is hidden in the same
    // call so that the two do not stay on view together.
    const auto& sofa = GranpaSoffa->transform();
    engine::instantiate(hexinaForceRagdoll, sofa.position(), sofa.rotation());
    GranpaSoffa->setActive(false);
    const auto controller = player->get<FPSControllerNEW>();
    // A caught player gets no text, but the swap above has already been made.
    if (controller->playerCaught) return;
    const auto message = game::knockOutMessage(hexinaGoneEasyShotText, hexinaGoneNormalShotText,
                                               hexinaGoneHardShotText, hexinaGoneExtremeShotText);
    // The message can be empty; then the ragdoll stays and no text is shown.
    if (!message) return;
    // The flag hexinaGetPlayer is read from his own hunter component, and it too holds the text
    // back.
    if (controller->playerCaught || granpa->get<EnemyAIGrandpa>()->hexinaGetPlayer) return;
    (*message)->setActive(true);
}

ENGINE_REGISTER(granpaKilledSleep);
