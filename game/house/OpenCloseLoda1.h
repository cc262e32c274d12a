#pragma once
// A drawer's watcher. The player passes through it while it moves.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "game/house/DoorWatcher.h"

class OpenCloseLoda1 : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    bool LodaMoving = false;   // from a clip's first frame until its delay ends
    engine::AudioClip LodaUt;  // out
    engine::AudioClip LodaIn;  // in

    static void describe(engine::Schema<OpenCloseLoda1>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
