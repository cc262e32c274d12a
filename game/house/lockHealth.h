#pragma once
// The padlock on a locked house door; the padlock object carries it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class lockHealth : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> door;  // the door this padlock holds

    // The open button pressed at the padlock without the lock-pick: the door rattles.
    void doorLocked();

    static void describe(engine::Schema<lockHealth>& s) {
        s.field("door", &lockHealth::door);
        s.op("doorLocked", &lockHealth::doorLocked);
    }
};
