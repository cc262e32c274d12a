/*
 * Switches the drive buttons off on each stay callback, so one shown meanwhile goes off again
 * while the player remains.
 */
#include "game/house/inactivateButtons.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void inactivateButtons::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    forwardButton->setActive(false);
    backButton->setActive(false);
    startButton->setActive(false);
}

ENGINE_REGISTER(inactivateButtons);
