#pragma once
// A window's watcher: no state and no sound, only the moving flag that lets the player through the
// opening or closing window; every frame of its clip starts a delay of its own.
#include "engine/content/Registry.h"
#include "engine/core/Routine.h"
#include "game/house/DoorWatcher.h"

class openCloseWindow : public game::DoorWatcher {
public:
    bool WindowMoving = false;

    engine::Routine timerDooropenClose();

    static void describe(engine::Schema<openCloseWindow>& s) {
        s.field("WindowMoving", &openCloseWindow::WindowMoving);
    }

protected:
    const game::DoorWatcherRow& row() const override;
    void update() override;
};
