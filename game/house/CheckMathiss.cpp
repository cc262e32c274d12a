/*
 * Passes the lift's arrival to MathissControls and the player's riding to FPSControllerNEW. Both
 * clip events go through one helper, which also ends the moving state and the travel sound.
 */
#include "game/house/CheckMathiss.h"

#include "engine/physics/Collider.h"
#include "game/house/MathissControls.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"

void CheckMathiss::mathissUppe() {
    arrived(true);
}

void CheckMathiss::mathissNere() {
    arrived(false);
}

// Sets the flag of the end reached; the other end's flag is not cleared here.
void CheckMathiss::arrived(bool top) {
    auto lift = gameController->get<MathissControls>();
    (top ? lift->mathissUppe : lift->mathissNere) = true;
    lift->mathissMoving = false;
    hissSound->setActive(false);
}

void CheckMathiss::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    auto controller = player->get<FPSControllerNEW>();
    // A caught player is not marked as riding, but leaving clears the mark either way.
    if (!controller->playerCaught) controller->onElevator = true;
}

void CheckMathiss::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer))
        player->get<FPSControllerNEW>()->onElevator = false;
}

ENGINE_REGISTER(CheckMathiss);
