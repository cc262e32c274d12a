/*
 * Switches the Sound object on when a collider tagged as a weapon enters; nothing here switches it
 * off.
 */
#include "game/hunters/CallMonsterTrigger.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void CallMonsterTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kWeapon)) Sound->setActive(true);
}

ENGINE_REGISTER(CallMonsterTrigger);
