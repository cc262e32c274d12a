/*
 * Sums the drag deltas between two publish() calls into axis values; a press puts the pad on the
 * UI module's list, where it stays until publish() returns false.
 */
#include "engine/ui/TouchPad.h"

#include "engine/input/Input.h"
#include "engine/ui/UiModule.h"

namespace engine {

void TouchPad::onPointerDown(const PointerEvent&) {
    pressed_ = true;
    frameDelta_ = Vec2(0.0f);
    if (UiModule* ui = gameObject().engine().module<UiModule>()) ui->addTouchPad(*this);
}

void TouchPad::onDrag(const PointerEvent& e) {
    if (pressed_) frameDelta_ += e.delta;
}

void TouchPad::onPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void TouchPad::onDisable() {
    pressed_ = false;
}

bool TouchPad::publish() {
    // A finger lifted after moving still gives true here, so one more call follows and sets both
    // axes to 0.
    const bool more = pressed_ || frameDelta_ != Vec2(0.0f);
    if (InputModule* in = gameObject().engine().module<InputModule>()) {
        in->setAxis(horizontalAxisName, frameDelta_.x * xSensitivity);
        in->setAxis(verticalAxisName, frameDelta_.y * ySensitivity);
    }
    frameDelta_ = Vec2(0.0f);
    return more;
}

}  // namespace engine
