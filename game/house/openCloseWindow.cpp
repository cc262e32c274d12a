#include "game/house/openCloseWindow.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"

namespace {

constexpr float kMovingFor = 1.7f;  // after each frame of the clip

// Only the moving flag and the pass-through of the template; the clip check is the window's own.
const game::DoorWatcherRow kOpenCloseWindowRow{
    .openClip = game::doors::clips::kWindowOpenClose,
    .closeClip = game::doors::clips::kWindowOpenClose,
    .openDelay = kMovingFor,
    .closeDelay = kMovingFor,
    .doorOpen = game::doorField(&openCloseWindow::WindowMoving),
    .moving = game::doorField(&openCloseWindow::WindowMoving),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseWindow::row() const {
    return kOpenCloseWindowRow;
}

// A clip longer than the delay lets an ending delay clear the flag, and the next frame sets it again.
void openCloseWindow::update() {
    if (!get<engine::Animation>()->isPlaying(game::doors::clips::kWindowOpenClose)) return;
    WindowMoving = true;
    startRoutine(timerDooropenClose());
}

engine::Routine openCloseWindow::timerDooropenClose() {
    co_await engine::seconds(kMovingFor);
    WindowMoving = false;
}

ENGINE_REGISTER(openCloseWindow);
