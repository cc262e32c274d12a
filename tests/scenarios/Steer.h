#pragma once
// A player's thumbs for walks too long to write out line by line: short pushes of the pad aimed at
// a spot from where he stands and faces, and short swipes that turn his view onto a point. Each is
// input as the runner plays it; the next push or swipe is aimed from where the last one left him.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "BundledGame.h"
#include "engine/math/Math.h"

namespace scenario {

struct StepTo {
    float x, z;
};

// Walks to (x, z) until within `near`; false when he is not there after `seconds`.
inline bool walkTo(BundledGame& g, StepTo to, float near = 0.3f, double seconds = 40.0) {
    using engine::Vec3;
    auto player = g.find("Player");
    const double end = g.now() + seconds;
    while (g.now() < end) {
        const Vec3 p = player->transform().position();
        const Vec3 way(to.x - p.x, 0.0f, to.z - p.z);
        const float left = engine::math::magnitude(way);
        if (left < near) return true;
        const Vec3 dir = way / left;
        const Vec3 ahead =
            engine::math::normalized(engine::math::projectOnPlane(player->transform().forward(), {0, 1, 0}));
        const Vec3 side =
            engine::math::normalized(engine::math::projectOnPlane(player->transform().right(), {0, 1, 0}));
        // The last stretch in short pushes, lest he overshoot.
        const double push = std::clamp(left / 8.0, 0.05, 0.3);
        char line[96];
        std::snprintf(line, sizeof line, "joystick Joystick %.3f %.3f for %.3f", glm::dot(dir, side),
                      glm::dot(dir, ahead), push);
        // Played out past its release: a new line takes the place of the script, release and all.
        if (!g.input(line, push + 0.08)) return false;
    }
    return false;
}

// Along a row of spots.
inline bool walkAlong(BundledGame& g, std::initializer_list<StepTo> way, float near = 0.4f) {
    for (const StepTo& s : way)
        if (!walkTo(g, s, near)) return false;
    return true;
}

// Turns the view onto `target` with swipes across the view until it points within `degrees`.
inline bool lookAt(BundledGame& g, const engine::Vec3& target, float degrees = 0.7f) {
    using engine::Vec3;
    auto camera = g.find("Player/Head/Main Camera");
    // Pixels a degree of turn, as the bundled scripts swipe (720 for half a turn); corrected as it goes.
    float yawGain = 4.0f, pitchGain = 4.0f;
    for (int i = 0; i < 30; ++i) {
        const Vec3 at = camera->transform().position();
        const Vec3 want = engine::math::normalized(target - at);
        const Vec3 now = camera->transform().forward();
        const Vec3 flatWant = engine::math::projectOnPlane(want, {0, 1, 0});
        const Vec3 flatNow = engine::math::projectOnPlane(now, {0, 1, 0});
        const float yaw = engine::math::signedAngle(flatNow, flatWant, {0, 1, 0});
        const float pitch = engine::math::kRad2Deg * (std::asin(std::clamp(want.y, -1.0f, 1.0f)) -
                                                      std::asin(std::clamp(now.y, -1.0f, 1.0f)));
        if (std::abs(yaw) < degrees && std::abs(pitch) < degrees) return true;
        char line[96];
        std::snprintf(line, sizeof line, "swipe SwipeArea %.1f %.1f over 0.1", yaw * yawGain,
                      pitch * pitchGain);
        if (!g.input(line, 0.25)) return false;
        // How far that swipe turned him, to aim the next one better.
        const Vec3 after = camera->transform().forward();
        const float turned =
            engine::math::signedAngle(flatNow, engine::math::projectOnPlane(after, {0, 1, 0}), {0, 1, 0});
        const float raised = engine::math::kRad2Deg * (std::asin(std::clamp(after.y, -1.0f, 1.0f)) -
                                                       std::asin(std::clamp(now.y, -1.0f, 1.0f)));
        if (std::abs(yaw) > 2.0f && std::abs(turned) > 0.5f)
            yawGain = std::clamp(yawGain * yaw / turned, -20.0f, 20.0f);
        if (std::abs(pitch) > 2.0f && std::abs(raised) > 0.5f)
            pitchGain = std::clamp(pitchGain * pitch / raised, -20.0f, 20.0f);
    }
    return false;
}

}  // namespace scenario
