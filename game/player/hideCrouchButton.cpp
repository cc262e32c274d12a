/*
 * Hides the crouch button while the player is in the zone and shows it when he leaves.
 */
#include "game/player/hideCrouchButton.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void hideCrouchButton::onTriggerStay(engine::Collider& other) {
    // Repeated during the stay, so a button that other code shows meanwhile is hidden again.
    if (other.gameObject().compareTag(game::tags::kPlayer)) crouchButton->setActive(false);
}

void hideCrouchButton::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) crouchButton->setActive(true);
}

ENGINE_REGISTER(hideCrouchButton);
