/*
 * Vector, quaternion and scalar helpers on top of GLM, with defined answers where the plain
 * formula would divide by zero or leave the range of acos. Angles go in and out in degrees, except
 * in the vector form of rotateTowards, which takes radians. euler and eulerAngles are a pair: both
 * rest on the product Y * X * Z, so a change of order in one must be made in the other. Nothing
 * here keeps state between calls.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quat identity() {
    // GLM's constructor takes w first, so this is w = 1 with no vector part.
    return Quat(1, 0, 0, 0);
}

Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, normalized(axis));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = normalized(from), b = normalized(to);
    if (sqrMagnitude(a) < kEpsilon || sqrMagnitude(b) < kEpsilon) return identity();
    const float c = glm::dot(a, b);
    // Nearly opposite directions: both 1 + c and the cross product shrink to nothing, so the
    // formula at the end would normalise a zero quaternion.
    if (c < -1.0f + 1e-6f) {
        Vec3 axis = glm::cross(kRight, a);
        // When `a` lies along kRight the first cross product vanishes; kUp is then surely square
        // to it.
        if (sqrMagnitude(axis) < kEpsilon) axis = glm::cross(kUp, a);
        return glm::angleAxis(kPi, normalized(axis));
    }
    const Vec3 axis = glm::cross(a, b);
    // (1 + cos, a x b) points the same way as the half-angle quaternion, so normalising it saves
    // the trigonometry. For a quarter turn c = 0 and the axis has length 1, which gives w = 0.707
    // = cos 45.
    return glm::normalize(Quat(1.0f + c, axis.x, axis.y, axis.z));
}

Quat euler(const Vec3& d) {
    return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

static float wrap360(float deg) {
    // fmod keeps the sign of its input: -450 gives -90, which the next step lifts to 270.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;  // -0.00001 must not read back as 360
    return r;
}

Vec3 eulerAngles(const Quat& qIn) {
    // In double: close to straight up or down the y and z terms shrink with cos x, and float
    // rounding there turned into errors of most of a degree.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(qIn)));
    // m = Ry * Rx * Rz; glm is column-major: m[col][row].
    const double sx = std::clamp(-m[2][1], -1.0, 1.0);
    // Both terms carry cos x, so this is its size without a sign and x comes out within -90..90.
    const double cx = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
    const double x = std::atan2(sx, cx);
    double y, z;
    if (cx > 1e-9) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn on y.
        y = std::atan2(-m[0][2], m[0][0]);
        // With z fixed at 0 the first column is (cos y, 0, -sin y), which the atan2 above reads.
        z = 0;
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {wrap360(static_cast<float>(x * toDeg)), wrap360(static_cast<float>(y * toDeg)),
            wrap360(static_cast<float>(z * toDeg))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    // Written as a negated comparison so that a NaN length also ends here.
    if (!(len > kEpsilon) || !std::isfinite(len)) return identity();
    const Vec3 z = forward / len;
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < kEpsilon) {
        // Looking straight along up: pick any right vector that keeps the frame orthonormal.
        x = glm::cross(std::abs(z.x) < 0.9f ? kRight : kForward, z);
        x = glm::cross(glm::cross(z, x), z);
    }
    x = glm::normalize(x);
    // z and x are square and of unit length, so y is too: it is `up` without its part along z.
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the abs; the min keeps a dot product rounded above 1
    // from making acos return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // The cutoff makes rotations closer than about 0.16 degrees count as equal.
    return d > 1.0f - kEpsilon ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    const auto unit = [](const Quat& q) {
        const float len = glm::length(q);
        return len > kEpsilon && std::isfinite(len) ? q / len : identity();
    };
    // glm's slerp already takes the shorter arc.
    return glm::normalize(glm::slerp(unit(a), unit(b), clamp01(t)));
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float a = angle(from, to);
    // Also keeps the division below from a zero angle.
    if (a <= 0.0f) return to;
    // With 90 degrees between them and a limit of 30, t is 1/3.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / a));
}

float magnitude(const Vec3& v) {
    return glm::length(v);
}
float sqrMagnitude(const Vec3& v) {
    return glm::dot(v, v);
}
float distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}

Vec3 normalized(const Vec3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0);
}

float angle(const Vec3& from, const Vec3& to) {
    const float denom = std::sqrt(sqrMagnitude(from) * sqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float a = angle(from, to);
    // Positive is counterclockwise seen from the tip of `axis`: kForward to kRight about kUp gives
    // +90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Vec3 rotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxMagnitude) {
    const float lc = glm::length(current), lt = glm::length(target);
    // A vector without length has no direction to turn, so the move is a straight line.
    if (lc < kEpsilon || lt < kEpsilon) return moveTowards(current, target, maxMagnitude);
    const Vec3 a = current / lc, b = target / lt;
    const float ang = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float len = moveTowards(lc, lt, maxMagnitude);
    // Parallel vectors have no usable cross product, so only the length changes.
    if (ang < kEpsilon) return b * len;
    const float t = std::min(1.0f, maxRadians / ang);
    Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < kEpsilon) {
        // Opposite directions: turn about any axis at right angles.
        axis = glm::cross(a, std::abs(a.y) < 0.9f ? kUp : kRight);
    }
    const Vec3 dir = glm::angleAxis(ang * t, glm::normalize(axis)) * a;
    return glm::normalize(dir) * len;
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    // The length test also avoids dividing by zero when maxDelta is smaller still.
    if (len <= maxDelta || len < kEpsilon) return target;
    return current + d / len * maxDelta;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

float deltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    // Takes the short way round: from 350 to 10 the difference is -340, which becomes 20.
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

bool isFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool isFinite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
    const float n2 = glm::dot(normal, normal);
    if (n2 < 1e-12f) return v;
    // Dividing by the squared length means `normal` need not be a unit vector.
    return v - normal * (glm::dot(v, normal) / n2);
}

}  // namespace engine::math
