#pragma once
// The left hatch's watcher; the hunters open it too. The player passes through it while it moves.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "game/house/DoorWatcher.h"

class openCloseLuckaL : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::AudioClip doorljudOpen;
    engine::AudioClip doorljudClose;

    static void describe(engine::Schema<openCloseLuckaL>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
