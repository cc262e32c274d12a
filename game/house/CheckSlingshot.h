#pragma once
// The slingshot's stone stock and fire cycle, on "GameController": fires a stone on a request from
// its button, draws the stones and the ready indicators, and reloads a second after each shot.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CheckSlingshot : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> GameController;  // carries InventorySystem
    float HowMuchStones = 0.0f;                      // stones carried, 0 to 3
    engine::Ref<engine::GameObject> stone1Pic, stone2Pic, stone3Pic;
    float shootAgainTimer = 0.0f;  // seconds since the last shot while it cycles
    bool haveShot = false;         // a shot is cycling
    bool reload = false;           // this cycle's reload has played
    engine::Ref<engine::GameObject> SlingshotReady, SlingshotNotReady;
    engine::Ref<engine::GameObject> soundHolder;  // the player's soundEffects
    engine::Ref<engine::GameObject> shootButton;
    engine::Ref<engine::GameObject> slingshotAnim;  // the slingshot model and its clips
    bool shooting = false;                          // the button's request
    engine::Ref<engine::GameObject> shootPoint;     // the stone leaves along its forward
    engine::Ref<engine::GameObject> stone;          // the fired stone's template
    bool animPlayed = false;                        // the shot or reload of the present state has played
    engine::Ref<engine::GameObject> Subway_window;  // breakGlass

    // The slingshot has just come into the hand: loaded at once when a stone is carried.
    void reloadPickup();
    void SpawnVFX();

    static void describe(engine::Schema<CheckSlingshot>& s);

protected:
    void update() override;

private:
    bool inHand() const;
    void fire();
    void icons();
    void cycle();
    void playReload();
    void showReady(bool ready);
};
