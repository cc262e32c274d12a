#pragma once
// The hand pump, on the pump's ray holder: while the player looks at the pump and holds its
// button, the handle swings between two windows and each stroke opens the box lid a little.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PumpControl : public engine::Behaviour {
public:
    int layerMask = 0;                    // layers 0 and 3 from the start
    engine::Ref<engine::GameObject> Ray;  // the ray starts here, along its forward
    bool playerHoldButton = false;        // written by PressPumpButton
    engine::Ref<engine::GameObject> pumpButton, Mittenring;
    bool noMoreFill = false;                       // the pump does nothing at all while set
    bool playerTaken = false;                      // a capture runs: the button goes
    engine::Ref<engine::GameObject> pickUpHolder;  // PickUpSystem, whose capture flag is copied
    engine::Ref<engine::GameObject> pumpSoundHolder1, pumpSoundHolder2;
    engine::Ref<engine::GameObject> pumpHandle;
    bool pumpOn = false;  // the handle swings backwards
    engine::Ref<engine::GameObject> BoxLock;
    bool boxLockOpen = false;
    engine::AudioClip luckaKnarr;

    static void describe(engine::Schema<PumpControl>& s);

protected:
    void start() override;
    void update() override;

private:
    void reset();
    void pump();
};
