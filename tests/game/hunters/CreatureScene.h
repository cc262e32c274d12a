#pragma once
// Small worlds for the creatures' tests: a floor to stand and path on, a player box the rays and
// triggers know by its tag, and moves that carry a body into and out of a trigger.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "support/Fixture.h"

namespace creatures_test {

// A static floor `name` with its top at y = 0.
inline std::string floorAt(const std::string& name, float x, float z, float sx, float sz,
                           const std::string& tag = "floor") {
    return R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "static": true, "position": [)" +
           std::to_string(x) + ", -0.5, " + std::to_string(z) +
           R"(], "components": [ { "type": "BoxCollider", "size": [)" + std::to_string(sx) + ", 1, " +
           std::to_string(sz) + "] } ] }";
}

// A kinematic box tagged `tag`, so that triggers hear it come and go.
inline std::string mover(const std::string& name, const std::string& tag, float x, float y, float z) {
    return R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
           ", " + std::to_string(y) + ", " + std::to_string(z) +
           R"(], "components": [ { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] },
                                 { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] })";
}

inline std::string sceneOf(const std::string& objects) {
    return R"({ "objects": [ )" + objects + " ] }";
}

inline void moveTo(fixture::World& w, const std::string& name, engine::Vec3 p, int frames = 3) {
    w.find(name)->transform().setPosition(p);
    w.runFrames(frames);
}

// An object by its full path, active or not.
inline engine::GameObject& at(const fixture::World& w, const std::string& path) {
    for (const auto& o : w.engine.objects())
        if (o->path() == path) return *o;
    throw std::runtime_error("no object " + path);
}

// A development-view line containing `part` was written.
inline bool debugged(const fixture::World& w, const std::string& part) {
    for (const auto& e : w.engine.trace().of("debug"))
        if (e.detail.find(part) != std::string::npos) return true;
    return false;
}

inline void expectNoLogs(const fixture::World& w) {
    for (const auto& line : w.logs()) ADD_FAILURE() << line;
}

}  // namespace creatures_test
