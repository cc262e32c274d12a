#include "game/player/CameraFollowExample.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/menus/saveSensitivityData.h"

namespace {
constexpr float kSwipeGain = 5.0f;
constexpr float kPitchLimit = 80.0f;
}  // namespace

// The option menu may change the sensitivity at any time, so it is read anew every frame. Without a
// holder the look goes on at the last speeds rather than freezing.
bool CameraFollowExample::readSensitivity() {
    SensData = senseHolder ? senseHolder->get<saveSensitivityData>() : engine::Ref<saveSensitivityData>();
    if (!SensData) {
        if (!reportedMissingHolder_)
            engine::logError(gameObject().path() +
                             "#CameraFollowExample.senseHolder: no saveSensitivityData; " +
                             "keeping the last look speeds");
        reportedMissingHolder_ = true;
        return false;
    }
    YawSpeed = SensData->sliderValue;
    return true;
}

void CameraFollowExample::start() {
    if (readSensitivity()) PitchSpeed = SensData->sliderValue * 0.5f;
}

void CameraFollowExample::update() {
    // Pitch follows last frame's yaw speed: a new sensitivity reaches the pitch one frame late.
    PitchSpeed = playerActive->activeInHierarchy() ? YawSpeed * 0.5f : 0.0f;
    readSensitivity();
    if (!RotateJoystick) return;

    auto& in = engine::input();
    const float h = in.axis(RotateJoystick->horizontalAxisName);
    const float v = in.axis(RotateJoystick->verticalAxisName);
    const float dt = engine::time().deltaTime();

    rotationx += dt * v * PitchSpeed * kSwipeGain;
    player->transform().rotate({0.0f, dt * h * YawSpeed * kSwipeGain, 0.0f}, engine::Space::Self);
    // Clamping the stored value lets a swipe back move the head at once.
    rotationx = std::clamp(rotationx, -kPitchLimit, kPitchLimit);
    playerHead->transform().setLocalEulerAngles({-rotationx, 0.0f, 0.0f});
}

void CameraFollowExample::describe(engine::Schema<CameraFollowExample>& s) {
    s.field("RotateJoystick", &CameraFollowExample::RotateJoystick)
        .field("player", &CameraFollowExample::player)
        .field("playerHead", &CameraFollowExample::playerHead)
        .field("playerActive", &CameraFollowExample::playerActive)
        .field("senseHolder", &CameraFollowExample::senseHolder)
        .field("SensData", &CameraFollowExample::SensData)
        .optional("found at start; without it the look keeps its speeds")
        .field("YawSpeed", &CameraFollowExample::YawSpeed)
        .field("PitchSpeed", &CameraFollowExample::PitchSpeed)
        .field("rotationx", &CameraFollowExample::rotationx);
}

ENGINE_REGISTER(CameraFollowExample);
