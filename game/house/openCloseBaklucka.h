#pragma once
// The back hatch's watcher: it keeps its state in its name, which the door system reads.
#include "engine/content/Registry.h"
#include "game/house/DoorWatcher.h"

class openCloseBaklucka : public game::DoorWatcher {
public:
    bool DoorOpen = false;

    static void describe(engine::Schema<openCloseBaklucka>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
