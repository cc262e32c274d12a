#pragma once
// The tunnel lock: the player's first touch moves it aside, and 20 s later it is gone.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class moveTunnellock : public engine::Behaviour {
public:
    bool LockMoved = false;
    engine::AudioClip ObjectLjud;

    engine::Routine removeLock();

    static void describe(engine::Schema<moveTunnellock>& s) {
        s.field("LockMoved", &moveTunnellock::LockMoved).field("ObjectLjud", &moveTunnellock::ObjectLjud);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
