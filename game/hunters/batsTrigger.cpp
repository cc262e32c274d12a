/*
 * Sets the chaser on the player, then switches on bats and nextTrigger and turns its own object
 * off.
 */
#include "game/hunters/batsTrigger.h"

#include "game/hunters/AIfollow.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void batsTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::guardedStep(*this, "NOS", [&] {
        auto chaser = NOS->get<AIfollow>();
        chaser->seePlayer = true;
        chaser->FollowPlayer = true;
    });
    game::switchGuarded(*this, "bats", bats, true);
    game::switchGuarded(*this, "nextTrigger", nextTrigger, true);
    // Keeps this from firing again until something activates the object.
    gameObject().setActive(false);
}

ENGINE_REGISTER(batsTrigger);
