#pragma once
// The engine's axis and rotation conventions: y up, z forward, x right (left-handed view, as the
// content is authored). Euler angles are degrees applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-6f;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};

Quat identity();
// Degrees, applied Z, X, Y.
Quat euler(const Vec3& degrees);
// Back to degrees, each component in [0, 360).
Vec3 eulerAngles(const Quat& q);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
// A zero-length forward gives the identity; callers that must keep their rotation test first.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat angleAxis(float degrees, const Vec3& axis);
// The shortest rotation that turns direction `from` onto direction `to`; a zero-length one gives
// the identity, opposite ones a half turn about some axis square to them.
Quat fromToRotation(const Vec3& from, const Vec3& to);
// Spherical interpolation along the shorter arc, `t` clamped to 0..1; the result is a unit
// rotation. A zero-length input stands for no rotation.
Quat slerp(const Quat& a, const Quat& b, float t);
// Rotates `from` toward `to` by at most `maxDegrees`.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Rotates a direction toward another by at most `maxRadians`, the length moving by at most `maxMagnitude`.
Vec3 rotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxMagnitude);
float angle(const Quat& a, const Quat& b);      // degrees
float angle(const Vec3& from, const Vec3& to);  // degrees, 0..180
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 normalized(const Vec3& v);  // zero stays zero
float magnitude(const Vec3& v);
float sqrMagnitude(const Vec3& v);
float distance(const Vec3& a, const Vec3& b);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float moveTowards(float current, float target, float maxDelta);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);  // t clamped to 0..1
float lerp(float a, float b, float t);
float clamp01(float v);
float deltaAngle(float current, float target);  // degrees, -180..180
bool isFinite(const Vec3& v);
bool isFinite(const Quat& q);
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal);

}  // namespace math
}  // namespace engine
