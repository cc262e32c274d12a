#pragma once
// Walking into the two-door wardrobe shuts both leaves behind the player and all but stops him;
// the chaser is told he hides there.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class triggerCloseGarderobdoor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> doorV, doorH;  // IfgarderobDoorOpens, IfHgarderobDoorOpens
    engine::Ref<engine::GameObject> doorButton;
    engine::Ref<engine::GameObject> nos;     // AIfollow
    engine::Ref<engine::GameObject> player;  // FPSControllerNEW
    engine::AudioClip gardeDoorsClose;

    static void describe(engine::Schema<triggerCloseGarderobdoor>& s) {
        using T = triggerCloseGarderobdoor;
        s.field("doorV", &T::doorV)
            .field("doorH", &T::doorH)
            .field("doorButton", &T::doorButton)
            .field("nos", &T::nos)
            .field("player", &T::player)
            .field("gardeDoorsClose", &T::gardeDoorsClose);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
