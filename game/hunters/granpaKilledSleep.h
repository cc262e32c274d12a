#pragma once
// The old man killed in his sleep, on "GameController": a shot or a stone on him while he sleeps
// on the sofa leaves his ragdoll where he lay and tells the player.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class granpaKilledSleep : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;      // carries playerDead
    engine::Ref<engine::GameObject> player;              // carries FPSControllerNEW
    engine::Ref<engine::GameObject> granpa;              // his hunter object
    engine::Ref<engine::GameObject> hexinaForceRagdoll;  // template
    engine::Ref<engine::GameObject> GranpaSoffa;         // the sleeping figure the ragdoll replaces
    engine::Ref<engine::GameObject> hexinaGoneEasyShotText, hexinaGoneNormalShotText, hexinaGoneHardShotText,
        hexinaGoneExtremeShotText;

    void granpaHitByGun();

    static void describe(engine::Schema<granpaKilledSleep>& s);
};
