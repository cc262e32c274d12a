#pragma once
// An on-screen touchpad: while a finger drags on it, its axes report the finger's movement of the
// frame, in pixels times the sensitivity; they read 0 in a frame without movement and once the
// finger is lifted.
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class TouchPad : public Behaviour, public PointerHandler {
public:
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    float xSensitivity = 0.02f;
    float ySensitivity = 0.02f;

    TouchPad() = default;
    TouchPad(const TouchPad& o)
        : Behaviour(o),
          PointerHandler(o),
          horizontalAxisName(o.horizontalAxisName),
          verticalAxisName(o.verticalAxisName),
          xSensitivity(o.xSensitivity),
          ySensitivity(o.ySensitivity) {}

    bool pressed() const { return pressed_; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    static void describe(Schema<TouchPad>& s) {
        s.field("horizontalAxisName", &TouchPad::horizontalAxisName)
            .field("verticalAxisName", &TouchPad::verticalAxisName)
            .field("xSensitivity", &TouchPad::xSensitivity)
            .field("ySensitivity", &TouchPad::ySensitivity);
    }

protected:
    void onDisable() override;

private:
    friend class UiModule;
    // By the module after the frame's pointer events; false once there is nothing more to report.
    bool publish();

    bool pressed_ = false;
    Vec2 frameDelta_{0.0f};
};

}  // namespace engine
