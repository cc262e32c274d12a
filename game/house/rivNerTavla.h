#pragma once
// A painting that the player pulls off the wall as he walks past; its noise object comes on
// half a second later.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class rivNerTavla : public engine::Behaviour {
public:
    float pushPower = 0.0f;
    engine::Ref<engine::Rigidbody> rb;
    engine::AudioClip pushSound;
    bool havePushed = false;
    engine::Ref<engine::GameObject> noiceTrigger;

    engine::Routine destroyObject();

    static void describe(engine::Schema<rivNerTavla>& s);

protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};
