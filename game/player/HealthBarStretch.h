#pragma once
// Holds the health bar's sizes; nothing reads them.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class HealthBarStretch : public engine::Behaviour {
public:
    float scaledWidth = 0.0f;
    float scaledHeight = 0.0f;
    engine::Vec4 defaultRect{0.0f};  // x, y, width, height

    static void describe(engine::Schema<HealthBarStretch>& s) {
        s.field("scaledWidth", &HealthBarStretch::scaledWidth)
            .field("scaledHeight", &HealthBarStretch::scaledHeight)
            .field("defaultRect", &HealthBarStretch::defaultRect);
    }
};
