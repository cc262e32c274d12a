#include "game/house/CheckSlingshot.h"

#include "engine/animation/Animation.h"
#include "game/items/InventorySystem.h"
#include "game/player/soundEffects.h"
#include "game/shared/Vocabulary.h"

void CheckSlingshot::reloadPickup() {
    if (!GameController->get<InventorySystem>()->handslingshot || HowMuchStones < 1.0f) return;
    slingshotAnim->get<engine::Animation>()->play(game::clips::kSlingshotReload);
    soundHolder->get<soundEffects>()->loadSlingshot();
    shootButton->setActive(true);
    animPlayed = false;
}

void CheckSlingshot::describe(engine::Schema<CheckSlingshot>& s) {
    s.field("GameController", &CheckSlingshot::GameController)
        .field("HowMuchStones", &CheckSlingshot::HowMuchStones)
        .field("soundHolder", &CheckSlingshot::soundHolder)
        .field("shootButton", &CheckSlingshot::shootButton)
        .field("slingshotAnim", &CheckSlingshot::slingshotAnim)
        .field("animPlayed", &CheckSlingshot::animPlayed);
    s.op("reloadPickup", &CheckSlingshot::reloadPickup);
}
