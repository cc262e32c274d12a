/*
 * Decides again on every stay event whether the hunters' eyes may notice the player, and writes
 * the same notTouchPlayer value to both. The teddy overrides the door only when both hunters have
 * the flag; one alone changes nothing.
 */
#include "game/player/playerStartPosNotTouch.h"

#include "engine/physics/Collider.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/shared/Vocabulary.h"

void playerStartPosNotTouch::onTriggerStay(engine::Collider& other) {
    if (hexina->get<EnemyAIHexina>()->playerHaveTeddy && granpa->get<EnemyAIGrandpa>()->playerHaveTeddy) {
        setNotTouch(false);
        return;
    }
    const bool locked = door->compareTag(game::tags::kInnerDoorLocked);
    // Another collider staying here cannot turn the flag on, but with the door unlocked it can
    // turn it off.
    if (other.gameObject().compareTag(game::tags::kPlayer) && locked)
        setNotTouch(true);
    else if (!locked)
        setNotTouch(false);
}

void playerStartPosNotTouch::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) setNotTouch(false);
}

void playerStartPosNotTouch::setNotTouch(bool on) {
    hexinaEye->get<EnemyEye>()->notTouchPlayer = on;
    granpaEye->get<EnemyEyeGranpa>()->notTouchPlayer = on;
}

ENGINE_REGISTER(playerStartPosNotTouch);
