#pragma once
// The iron maiden's watcher: follows the clips of its two doors, hides or shows the objects that
// belong to them, sounds once per movement and then ignores its clips for 3 s.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class openCloseIronlady : public engine::Behaviour {
public:
    bool DoorMoving = false;
    bool soundPlay = false;  // clips seen together give one sound
    engine::Ref<engine::GameObject> doorH;
    engine::Ref<engine::GameObject> doorV;
    engine::AudioClip doorOpenClose;

    engine::Routine timerDoorMoving();
    engine::Routine playOpenSound();

    static void describe(engine::Schema<openCloseIronlady>& s);

protected:
    void update() override;

private:
    void seen(const engine::Ref<engine::GameObject>& door, bool show, const char* where);
};
