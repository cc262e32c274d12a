/*
 * Turns pointer positions on the pad into a movement vector and a matching knob position. A press
 * or drag is converted to pad coordinates, passed through joystickInput() to give inputDir, and
 * from there through knobPosition() to place the knob. Release and outside callers go through
 * resetJoystick(), which zeroes both.
 */
#include "game/player/NewJoystickScript.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace game {

// On a 200 by 200 pad, a local point of (100, 50) gives (0.5, 0.25), which is short enough to stay
// as it is.
engine::Vec2 joystickInput(engine::Vec2 local, engine::Vec2 size) {
    if (!(std::isfinite(local.x) && std::isfinite(local.y))) return engine::Vec2(0.0f);
    // A zero-sized pad would divide by zero and send NaN on to the character controller.
    const float x = size.x != 0.0f && std::isfinite(size.x) ? local.x / size.x : 0.0f;
    const float y = size.y != 0.0f && std::isfinite(size.y) ? local.y / size.y : 0.0f;
    engine::Vec2 input(x, y);
    const float length = std::sqrt(x * x + y * y);
    // Finite parts can still overflow when squared, so the length needs its own check.
    if (!std::isfinite(length)) return engine::Vec2(0.0f);
    // Dividing by the length keeps the direction: (1, 1) has length 1.414 and becomes about
    // (0.707, 0.707).
    if (length > 1.0f) input /= length;
    return input;
}

// A larger offset shortens the knob's travel: input 0.5 on a 200-wide pad sits at 100 with offset
// 1 and at 50 with offset 2.
engine::Vec2 knobPosition(engine::Vec2 input, engine::Vec2 size, float offset) {
    if (offset == 0.0f || !std::isfinite(offset)) return engine::Vec2(0.0f);
    const engine::Vec2 knob(input.x * size.x / offset, input.y * size.y / offset);
    return std::isfinite(knob.x) && std::isfinite(knob.y) ? knob : engine::Vec2(0.0f);
}

}  // namespace game

void NewJoystickScript::describe(engine::Schema<NewJoystickScript>& s) {
    s.field("bgImage", &NewJoystickScript::bgImage)
        .optional("its own image when empty")
        .field("joystickImage", &NewJoystickScript::joystickImage)
        .optional("its first child's image when empty")
        .field("inputDir", &NewJoystickScript::inputDir)
        .field("offset", &NewJoystickScript::offset)
        .op("resetJoystick", &NewJoystickScript::resetJoystick);
}

void NewJoystickScript::start() {
    fetchImages();
    inputDir = engine::Vec2(0.0f);
}

// Also on first use: the pad may be hidden before its first frame and still be reset by others.
void NewJoystickScript::fetchImages() {
    if (!bgImage) bgImage = get<engine::Image>();
    if (!joystickImage)
        if (auto* knob = transform().child(0)) joystickImage = knob->gameObject().get<engine::Image>();
}

// A press counts as a first drag, so input starts before the finger moves.
void NewJoystickScript::onPointerDown(const engine::PointerEvent& e) {
    onDrag(e);
}

void NewJoystickScript::onDrag(const engine::PointerEvent& e) {
    fetchImages();
    auto pad = bgImage->get<engine::RectTransform>();
    const auto local = pad->screenToLocal(e.position);
    // Without a local point the last input and knob position stay in force.
    if (!local) return;
    const engine::Vec2 size = pad->sizeDelta;
    inputDir = game::joystickInput(*local, size);
    setKnob(game::knobPosition(inputDir, size, offset));
}

void NewJoystickScript::onPointerUp(const engine::PointerEvent&) {
    resetJoystick();
}

void NewJoystickScript::resetJoystick() {
    inputDir = engine::Vec2(0.0f);
    setKnob(engine::Vec2(0.0f));
}

void NewJoystickScript::setKnob(engine::Vec2 anchored) {
    fetchImages();
    joystickImage->get<engine::RectTransform>()->anchoredPosition = anchored;
}

ENGINE_REGISTER(NewJoystickScript);
