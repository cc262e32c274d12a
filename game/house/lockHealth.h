#pragma once
// The padlock on a locked house door; the padlock object carries it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class lockHealth : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> door;  // the door this padlock holds

    // The lock picked: the door is shut but unlocked, and the padlock is gone.
    virtual void unlockingTheDoor();
    // The open button pressed at the padlock without the lock-pick: the door rattles.
    virtual void doorLocked();

    static void describe(engine::Schema<lockHealth>& s) {
        s.field("door", &lockHealth::door);
        s.op("unlockingTheDoor", &lockHealth::unlockingTheDoor).op("doorLocked", &lockHealth::doorLocked);
    }
};
