/*
 * Turns off collision between teddy and player, and moves the teddy to the reset point when its
 * trigger meets the reset floor.
 */
#include "game/items/teddyFalls.h"

#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"

void teddyFalls::start() {
    objectResetPos = engine::find(game::names::kObjectResetPoint);
    // The player may not be found yet; onTriggerEnter then makes up for it when he first touches
    // the trigger.
    if (auto p = engine::find(game::names::kPlayer)) {
        player = p;
        passThrough(*p);
    }
}

void teddyFalls::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.gameObject();
    if (entering.compareTag(game::tags::kPlayer))
        passThrough(entering);
    else if (entering.compareTag(game::tags::kResetFloor))
        ParentObject->transform().setPosition(objectResetPos->transform().position());
}

// The teddy's own collider and the player's capsule never push each other.
void teddyFalls::passThrough(engine::GameObject& body) {
    // Both components are dereferenced, so ParentObject must carry a Collider and the body a
    // CharacterController.
    engine::physics::ignoreCollision(*ParentObject->get<engine::Collider>(),
                                     *body.get<engine::CharacterController>());
}

ENGINE_REGISTER(teddyFalls);
