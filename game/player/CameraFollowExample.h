#pragma once
// Swipe look on "Main Camera": the swipe area's horizontal axis turns the player's body, the vertical
// one tilts the head. Others freeze the look by switching this component off; they find it by its
// type name, so it is registered under exactly this class name.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TouchPad.h"

class saveSensitivityData;

class CameraFollowExample : public engine::Behaviour {
public:
    engine::Ref<engine::TouchPad> RotateJoystick;  // the swipe area
    engine::Ref<engine::GameObject> player;        // turned for yaw
    engine::Ref<engine::GameObject> playerHead;    // tilted for pitch
    engine::Ref<engine::GameObject> playerActive;  // no vertical look while it is inactive
    engine::Ref<engine::GameObject> senseHolder;   // carries saveSensitivityData
    engine::Ref<saveSensitivityData> SensData;
    float YawSpeed = 10.0f;
    float PitchSpeed = 10.0f;
    float rotationx = 0.0f;  // the head's pitch, degrees, within +-80

    static void describe(engine::Schema<CameraFollowExample>& s);

protected:
    void start() override;
    void update() override;

private:
    bool readSensitivity();
    bool reportedMissingHolder_ = false;
};
