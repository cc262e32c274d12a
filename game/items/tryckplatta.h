#pragma once
// The pressure plate: the player standing on it holds the sliding door open; a weight lying on it
// holds the door open for good and the player's steps no longer count.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class tryckplatta : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> slideDoor;  // carries doorSlide
    bool ironKlumpOnPlace = false;
    engine::Ref<engine::GameObject> standOnPlatta;  // carries haveObjects
    engine::AudioClip tryckplattaLjud;
    engine::Ref<engine::GameObject> soundHolder;  // the doorSlide that sounds

    static void describe(engine::Schema<tryckplatta>& s);

protected:
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void press(bool on);
};
