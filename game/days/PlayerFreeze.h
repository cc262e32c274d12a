#pragma once
// The player frozen by a freeze trap, on "GameController": the frost overlay, the 10 s countdown,
// the controls and look rays taken and given back.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class PlayerFreeze : public engine::Behaviour {
public:
    engine::Ref<engine::Image> FreezeScreen;
    bool freezeON = false;                   // the overlay fades in now
    bool freezeOFF = false;                  // the overlay fades out now
    engine::Ref<engine::GameObject> Hexina;  // carries EnemyAIHexina
    engine::Ref<engine::GameObject> footstepScriptHolder;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> HexinaEye;  // carries EnemyEye
    engine::Ref<engine::GameObject> crawlButtonParent;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> allBedButtons;
    engine::Ref<engine::GameObject> doorRay;
    engine::Ref<engine::GameObject> pickUpRay;
    engine::Ref<engine::GameObject> iceBreakSoundHolder;  // carries deactivateIceBreakSound
    bool playerStuckTimer = false;                        // the countdown runs
    float timerCount = 10.0f;

    void playerFreezeStuck();
    void playerFreezeFree();

    static void describe(engine::Schema<PlayerFreeze>& s);

protected:
    void start() override;
    void update() override;

private:
    bool heldByCatcher() const;
    void endCountdown();
};
