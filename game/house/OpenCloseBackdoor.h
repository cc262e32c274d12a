#pragma once
// The back door's watcher: shut, it is always locked; 4 s after it opens it plays its swing-back
// clip, which no watcher follows, so it stays open as far as everyone else can tell.
#include "engine/content/Registry.h"
#include "engine/core/Routine.h"
#include "game/house/HouseDoorWatcher.h"

class OpenCloseBackdoor : public game::HouseDoorWatcher {
public:
    static void describe(engine::Schema<OpenCloseBackdoor>& s) { describeHouseDoor(s); }

protected:
    const game::DoorWatcherRow& row() const override;
    void openDelayEnded() override;

private:
    engine::Routine swingBack();
};
