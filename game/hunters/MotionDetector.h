#pragma once
// A trap the player sets off by walking into it: the lamp blinks for 7.5 s, the alarm sounds in
// its first five seconds, and a noise-making copy of a template is left at the spawn point.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class MotionDetector : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> NoiceObject;  // template
    engine::Ref<engine::GameObject> NoiceSP;
    engine::Ref<engine::GameObject> Lamp;
    bool detectingPlayer = false;
    engine::AudioClip alarmLjud;

    engine::Routine LampBlink();

    static void describe(engine::Schema<MotionDetector>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void lamp(bool red);
};
