#pragma once
// What a UI element's component implements to receive the pointer events of the screen. The
// element pressed takes the drags and the release of that pointer, wherever the pointer goes; a
// click follows a release over the pressed element.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0.0f};       // screen pixels, from the bottom-left corner
    Vec2 delta{0.0f};          // movement since the last event of this pointer
    Vec2 pressPosition{0.0f};  // where the pointer went down
    Ref<GameObject> pressed;   // the element that took the press
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) {}
    virtual void onDrag(const PointerEvent& e) {}
    virtual void onPointerUp(const PointerEvent& e) {}
    virtual void onPointerClick(const PointerEvent& e) {}
};

}  // namespace engine
