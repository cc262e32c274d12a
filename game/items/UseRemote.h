#pragma once
// The remote's on-screen button: pressed near the lock it opens the small door's lock for good;
// pressed from afar it asks the player to come closer.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"

class UseRemote : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::GameObject> doorLock;  // carries remoteLocktrigger
    engine::Ref<engine::Renderer> lamp;
    engine::Ref<engine::GameObject> doorLockCollider;
    engine::Ref<engine::GameObject> lockSound;
    engine::Ref<engine::GameObject> door;
    engine::Ref<engine::GameObject> doorLockOpen, doorLockClosed;
    engine::Ref<engine::GameObject> needToGetCloserText;
    engine::Ref<engine::GameObject> remoteTextHolder;  // carries remoteTextScript
    bool doorUnlocked = false;

    void TaskOnClick();

    static void describe(engine::Schema<UseRemote>& s);

protected:
    void start() override;
};
