#pragma once
// The on-screen movement joystick: a background image with the knob image as its first child.
// Pointer events on the pad turn the finger position into `inputDir`, which the controller reads
// once per physics step.
#include "engine/engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

class NewJoystickScript : public engine::Behaviour, public engine::PointerHandler {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> joystickImage;
    engine::Vec2 inputDir{0.0f};  // each part in [-1, 1], length at most 1
    float offset = 1.0f;          // the knob travels input × pad size ÷ offset

    // Input and knob back to the centre; a finger still down sets them again on its next drag.
    void resetJoystick();

    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    static void describe(engine::Schema<NewJoystickScript>& s);

protected:
    void start() override;

private:
    void fetchImages();
    void setKnob(engine::Vec2 anchored);
};

namespace game {
// The joystick input for a point `local` (from the pad's pivot) on a pad of `size`: measured in pad
// sizes, shortened to length 1 when longer. A pad without area gives no input.
engine::Vec2 joystickInput(engine::Vec2 local, engine::Vec2 size);
// Where the knob sits for `input` on a pad of `size`; an offset of 0 keeps it centred.
engine::Vec2 knobPosition(engine::Vec2 input, engine::Vec2 size, float offset);
}  // namespace game
