#pragma once
// The ending's camera move, at half its authored speed.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class animationSpeed1 : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> CameraAnim;  // carries the clip "EndBookCamera"

    static void describe(engine::Schema<animationSpeed1>& s) {
        s.field("CameraAnim", &animationSpeed1::CameraAnim);
    }

protected:
    void start() override;
};
