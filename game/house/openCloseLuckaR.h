#pragma once
// The right hatch's watcher. The player passes through it while it moves.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "game/house/DoorWatcher.h"

class openCloseLuckaR : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::AudioClip doorljudOpen;
    engine::AudioClip doorljudClose;

    static void describe(engine::Schema<openCloseLuckaR>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
