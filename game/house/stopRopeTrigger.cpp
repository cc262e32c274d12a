/*
 * Shuts the winch down when the collider tagged as the rope's stop enters, touching the winch
 * logic, the crank, its button and the sound in one go.
 */
#include "game/house/stopRopeTrigger.h"

#include "engine/physics/Collider.h"
#include "game/house/DeviceVocabulary.h"
#include "game/house/playerVevar.h"
#include "game/house/vevarBrunnLjud.h"
#include "game/shared/Vocabulary.h"

void stopRopeTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::devices::tags::kStopRope)) return;
    auto winch = vevaHolder->get<playerVevar>();
    winch->noMoreVev = true;
    // The button is hidden below, so its release may never arrive; the hold is cleared here
    // instead.
    winch->playerHoldButton = false;
    vev->tag = game::tags::kUntagged;
    vevButton->setActive(false);
    brunnsLjud->get<vevarBrunnLjud>()->PlayerVevar = false;
}

ENGINE_REGISTER(stopRopeTrigger);
