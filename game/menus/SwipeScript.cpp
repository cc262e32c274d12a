/*
 * Watches the touches each frame and logs the direction of a quick sideways movement. It keeps the
 * time and place at which a touch last ended and compares the next touch that begins with them. A
 * cancelled touch clears the mark, so nothing is measured until another touch has ended.
 */
#include "game/menus/SwipeScript.h"

#include <cmath>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

void SwipeScript::update() {
    for (const auto& touch : engine::input().touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Ended:
                isSwipe = true;
                fingerStartTime = static_cast<float>(engine::time().time());
                fingerStartPos = touch.position;
                break;
            case engine::TouchPhase::Canceled:
                isSwipe = false;
                break;
            case engine::TouchPhase::Began:
                if (isSwipe) {
                    const float gestureTime = static_cast<float>(engine::time().time()) - fingerStartTime;
                    const engine::Vec2 travel = touch.position - fingerStartPos;
                    const float gestureDist = std::sqrt(travel.x * travel.x + travel.y * travel.y);
                    // Travel of (60, 20) within 2 s is about 63 long and mostly sideways, so with
                    // the default limits it logs Right; (30, 45) is long enough but mostly
                    // vertical and logs nothing.
                    if (gestureTime < maxSwipeTime && gestureDist > minSwipeDist &&
                        std::fabs(travel.x) > std::fabs(travel.y))
                        engine::logInfo(travel.x > 0 ? "Right" : "Left");
                }
                break;
            default:
                break;
        }
    }
}

ENGINE_REGISTER(SwipeScript);
