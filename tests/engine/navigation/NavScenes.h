#pragma once
// Small scene builders for the navigation tests: static boxes to walk on and round, agents,
// obstacles.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/math/Math.h"

namespace navtest {

inline std::string num(float v) {
    return std::to_string(v);
}
inline std::string vec(const engine::Vec3& v) {
    return "[" + num(v.x) + "," + num(v.y) + "," + num(v.z) + "]";
}

// A static box collider whose top face sits at `top` (boxes lie on the floor by default).
inline std::string box(const std::string& name, const engine::Vec3& center, const engine::Vec3& size,
                       float yawDegrees = 0.0f) {
    return R"({"name": ")" + name + R"(", "static": true, "position": )" + vec(center) +
           R"(, "rotation": [0,)" + num(yawDegrees) +
           R"(,0], "components": [{"type": "BoxCollider", "size": )" + vec(size) + "}]}";
}

// A floor whose top is at y = 0, spanning x in [x0, x1] and z in [z0, z1].
inline std::string floorBox(const std::string& name, float x0, float x1, float z0, float z1) {
    return box(name, {(x0 + x1) / 2, -0.5f, (z0 + z1) / 2}, {x1 - x0, 1.0f, z1 - z0});
}

// A wall 2 m high standing on the floor.
inline std::string wall(const std::string& name, float x0, float x1, float z0, float z1) {
    return box(name, {(x0 + x1) / 2, 1.0f, (z0 + z1) / 2}, {x1 - x0, 2.0f, z1 - z0});
}

inline std::string agent(const std::string& name, const engine::Vec3& at, const std::string& fields = "") {
    return R"({"name": ")" + name + R"(", "position": )" + vec(at) +
           R"(, "components": [{"type": "NavMeshAgent")" + (fields.empty() ? "" : ", " + fields) + "}]}";
}

inline std::string scene(std::initializer_list<std::string> objects, const std::string& navSettings = "") {
    std::string s = "{";
    if (!navSettings.empty()) s += R"("settings": {"navigation": )" + navSettings + "}, ";
    s += R"("objects": [)";
    bool first = true;
    for (const auto& o : objects) {
        if (!first) s += ",";
        s += o;
        first = false;
    }
    return s + "]}";
}

// Numbers spread evenly over [low, low + span), the same run for the same seed.
class Spread {
public:
    Spread(uint32_t seed, float low, float span) : seed_(seed), low_(low), span_(span) {}
    float operator()() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * span_ + low_;
    }

private:
    uint32_t seed_;
    float low_, span_;
};

inline float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace navtest
