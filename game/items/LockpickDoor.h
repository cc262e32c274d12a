#pragma once
// Lock-picking of padlocked doors, on the lock-pick holder.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class LockpickDoor : public engine::Behaviour {
public:
    bool haveFoundLockpick = false;  // the player owns the lockpick; it never takes the hand

    static void describe(engine::Schema<LockpickDoor>& s) {
        s.field("haveFoundLockpick", &LockpickDoor::haveFoundLockpick);
    }
};
