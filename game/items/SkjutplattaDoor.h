#pragma once
// The steel door's target: an arrow into it, or a request from the scene, unlocks the door, and
// the target is gone a second later.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

class SkjutplattaDoor : public engine::Behaviour {
public:
    bool doorUnlocked = false;       // request: unlock on the next frame
    bool doorUnlockedArrow = false;  // an arrow has struck
    engine::Ref<engine::GameObject> steelDoor;
    engine::Ref<engine::GameObject> lockDel1;  // "skjutPlatta"
    engine::Ref<engine::GameObject> lockDel2;  // "skjutPlattaDel1"
    engine::AudioClip unlockLjud;

    static void describe(engine::Schema<SkjutplattaDoor>& s);

protected:
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void unlock();
    engine::Routine removeTarget();
};
