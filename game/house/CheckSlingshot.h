#pragma once
// The slingshot's stone stock and fire cycle, on "GameController".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CheckSlingshot : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> GameController;  // carries InventorySystem
    float HowMuchStones = 0.0f;                      // stones carried, 0 to 3
    engine::Ref<engine::GameObject> soundHolder;     // the player's soundEffects
    engine::Ref<engine::GameObject> shootButton;
    engine::Ref<engine::GameObject> slingshotAnim;  // the slingshot model and its clips
    bool animPlayed = false;

    // The slingshot has just come into the hand: loaded at once when a stone is carried.
    void reloadPickup();

    static void describe(engine::Schema<CheckSlingshot>& s);
};
