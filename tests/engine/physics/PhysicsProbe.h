/*
 * Turns the physics callbacks a behaviour receives into lists that a test can compare after
 * stepping the engine. One recorder writes short texts in the order the calls arrive, the other
 * keeps whole collision stays. Scenes name both as component types, so registerProbe has to run
 * before such a scene is loaded.
 */
#pragma once
// A behaviour that writes down every contact report it gets, for the physics tests.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/Physics.h"

namespace physics_test {

class ContactProbe : public engine::Behaviour {
public:
    // "enter Zone", "stay Zone", "exit Zone", "center Floor", ..., "hit Wall"
    std::vector<std::string> events;
    // Filled by collision enters alone, one entry for each "center" event; stays and exits leave
    // only their text.
    std::vector<engine::Collision> collisions;
    std::vector<engine::ControllerColliderHit> hits;

    // Matches the whole text, so "stay Zone" does not count "cstay Zone"; with events "stay A",
    // "cstay A", "stay A", count("stay A") gives 2.
    int count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
    // Empties all three lists together, so collisions and hits keep matching the "center" and
    // "hit" events.
    void clear() {
        events.clear();
        collisions.clear();
        hits.clear();
    }

protected:
    void onTriggerEnter(engine::Collider& o) override { events.push_back("enter " + o.gameObject().name); }
    void onTriggerStay(engine::Collider& o) override { events.push_back("stay " + o.gameObject().name); }
    void onTriggerExit(engine::Collider& o) override { events.push_back("exit " + o.gameObject().name); }
    void onCollisionEnter(const engine::Collision& c) override {
        events.push_back("center " + c.gameObject->name);
        collisions.push_back(c);
    }
    void onCollisionStay(const engine::Collision& c) override {
        events.push_back("cstay " + c.gameObject->name);
    }
    void onCollisionExit(const engine::Collision& c) override {
        events.push_back("cexit " + c.gameObject->name);
    }
    void onControllerColliderHit(const engine::ControllerColliderHit& h) override {
        events.push_back("hit " + h.gameObject->name);
        hits.push_back(h);
    }
};

// Keeps each collision stay it hears, points, normals and velocity.
class KeepsStays : public engine::Behaviour {
public:
    // Grows with every stay until the test empties it.
    std::vector<engine::Collision> stays;

protected:
    void onCollisionStay(const engine::Collision& c) override { stays.push_back(c); }
};

inline void registerProbe(engine::Engine& e) {
    e.registry().add<ContactProbe>("ContactProbe");
    e.registry().add<KeepsStays>("KeepsStays");
}

}  // namespace physics_test
