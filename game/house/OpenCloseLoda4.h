#pragma once
// An old drawer's watcher: no moving flag, so nothing passes through it.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "game/house/DoorWatcher.h"

class OpenCloseLoda4 : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    engine::AudioClip LodaUt;  // out
    engine::AudioClip LodaIn;  // in

    static void describe(engine::Schema<OpenCloseLoda4>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
