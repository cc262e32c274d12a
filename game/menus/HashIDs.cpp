/*
 * Hashes animator state and parameter names once, at start, so that they can be used as integers
 * afterwards. Until start() has run, each id is still 0.
 */
#include "game/menus/HashIDs.h"

#include "engine/animation/Animator.h"

void HashIDs::start() {
    using engine::Animator;
    // State names carry their layer as a prefix; the parameter names further down stand alone.
    dyingState = Animator::stringToHash("Base Layer.Dying");
    locomotionState = Animator::stringToHash("Base Layer.Locomotion");
    shoutState = Animator::stringToHash("Shouting.Shout");
    deadBool = Animator::stringToHash("Dead");
    speedFloat = Animator::stringToHash("Speed");
    sneakingBool = Animator::stringToHash("Sneaking");
    // This is the parameter "Shouting", not the layer of that name in "Shouting.Shout".
    shoutingBool = Animator::stringToHash("Shouting");
    playerInSightBool = Animator::stringToHash("PlayerInSight");
    shotFloat = Animator::stringToHash("Shot");
    aimWeightFloat = Animator::stringToHash("AimWeight");
    angularSpeedFloat = Animator::stringToHash("AngularSpeed");
    openBool = Animator::stringToHash("Open");
}

ENGINE_REGISTER(HashIDs);
