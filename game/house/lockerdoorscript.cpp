/*
 * Follows the door by polling its clips, and acts only when the playing clip contradicts doorOpen.
 */
#include "game/house/lockerdoorscript.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

void lockerdoorscript::update() {
    auto anim = get<engine::Animation>();
    if (!doorOpen) {
        if (anim->isPlaying(game::doors::clips::kLockerDoorOpen)) {
            doorOpen = true;
            // Reached once per opening, so a tag given later while the door is open is kept.
            gameObject().tag = game::tags::kUntagged;
        }
    } else if (anim->isPlaying(game::doors::clips::kLockerDoorClose)) {
        doorOpen = false;
    }
}

ENGINE_REGISTER(lockerdoorscript);
