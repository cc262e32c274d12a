// A step whose pairs are all last step's goes on in place; any other step merges the two steps'
// lists. Each row changes one thing under pairs at rest and pairs in motion, and the reports over
// the next steps (their order, points and velocities) must be the same as those of a world where a
// far pair comes and goes every step, which never lets a step go on in place.
#include <algorithm>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/Physics.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

std::vector<std::string>* heard = nullptr;  // one log for every recorder of the running world

std::string text(const Vec3& v) {
    char s[64];
    std::snprintf(s, sizeof s, "(%.9g %.9g %.9g)", v.x, v.y, v.z);
    return s;
}

// Writes down every report it gets, and a collision's points and velocity.
struct Recorder : Behaviour {
protected:
    void onTriggerEnter(Collider& o) override { note("enter", o); }
    void onTriggerStay(Collider& o) override { note("stay", o); }
    void onTriggerExit(Collider& o) override { note("exit", o); }
    void onCollisionEnter(const Collision& c) override { note("center", c); }
    void onCollisionStay(const Collision& c) override { note("cstay", c); }
    void onCollisionExit(const Collision& c) override { note("cexit", c); }

private:
    void note(const char* what, Collider& o) {
        if (heard) heard->push_back(gameObject().name + " " + what + " " + o.gameObject().name);
    }
    void note(const char* what, const Collision& c) {
        if (!heard) return;
        std::string line =
            gameObject().name + " " + what + " " + c.gameObject->name + " v" + text(c.relativeVelocity);
        for (const ContactPoint& p : c.contacts)
            line += " p" + text(p.point) + " n" + text(p.normal) + " s" + std::to_string(p.separation);
        heard->push_back(line);
    }
};

// Switches off, at the first stay it hears, its own collider or the other side's.
struct SwitchesOff : Behaviour {
    bool other = false;

protected:
    void onTriggerStay(Collider& o) override {
        if (done) return;
        done = true;
        (other ? o : *gameObject().get<Collider>()).setEnabled(false);
    }

private:
    bool done = false;
};

// A crate asleep on the floor in a zone listened to and a quiet one, which alone holds a mute
// kinematic body; a kinematic slider moved
// within the zone every step; a ball rolling on the floor; a visitor standing outside the zone;
// a flicker that, when asked, goes in and out of a far zone every step.
struct SteadyWorld : fixture::World {
    bool flicker = false;

    SteadyWorld() {
        engine.registry().add<Recorder>("Recorder");
        engine.registry().add<SwitchesOff>("SwitchesOff");
        load(R"({ "objects": [
            { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [40, 1, 40] } ] },
            { "name": "Zone", "static": true, "layer": 3, "position": [0, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] }, { "type": "Recorder" } ] },
            { "name": "Quiet", "static": true, "position": [0, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 7] } ] },
            { "name": "Mute", "position": [0, 0.5, 3], "components": [
                { "type": "BoxCollider", "size": [0.4, 0.4, 0.4] }, { "type": "Rigidbody", "isKinematic": true } ] },
            { "name": "Crate", "position": [0, 0.6, 0], "components": [
                { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 },
                { "type": "Recorder" } ] },
            { "name": "Slider", "position": [-1, 1.6, 0.8], "components": [
                { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] },
                { "type": "Rigidbody", "isKinematic": true }, { "type": "Recorder" } ] },
            { "name": "Ball", "position": [-8, 0.5, 6], "components": [
                { "type": "SphereCollider", "radius": 0.5 }, { "type": "Rigidbody", "mass": 1 },
                { "type": "Recorder" } ] },
            { "name": "Visitor", "position": [0, 0.5, 9], "components": [
                { "type": "BoxCollider", "size": [0.4, 0.4, 0.4] }, { "type": "Rigidbody", "isKinematic": true },
                { "type": "Recorder" } ] },
            { "name": "FarZone", "static": true, "position": [15, 0.5, 15], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1] } ] },
            { "name": "Flicker", "position": [15, 0.5, 11], "components": [
                { "type": "BoxCollider", "size": [0.4, 0.4, 0.4] }, { "type": "Rigidbody", "isKinematic": true } ] }
            ] })");
        engine.module<PhysicsWorld>()->ignoreLayerCollision(3, 5);
        find("Ball")->get<Rigidbody>()->velocity = {0.6f, 0, 0};
        runSeconds(4.0);  // the crate settles and sleeps
        steps(3);         // and its pairs rest
    }
    Collider& collider(const char* name) { return *find(name)->get<Collider>().get(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            Transform& slider = find("Slider")->transform();
            slider.setPosition(slider.position() + Vec3(0.01f, 0, 0));
            if (flicker) {
                Transform& f = find("Flicker")->transform();
                f.setPosition({15, 0.5f, f.position().z > 13 ? 11.0f : 15.0f});
            }
            engine.step(0.02f);
        }
    }
};

TEST(PhysicsSteadyPairs, StepsInPlaceReportAsMergedStepsDo) {
    struct Row {
        const char* what;
        std::function<void(SteadyWorld&)> change;
        std::vector<std::string> mustHear;  // among the reports over the change and four steps
        std::vector<std::string> mustNot = {};
    };
    auto into = [](const char* name, Vec3 at) {
        return [name, at](SteadyWorld& w) { w.find(name)->transform().setPosition(at); };
    };
    const Row rows[] = {
        {"nothing changes", [](SteadyWorld&) {}, {"Zone stay Crate", "Zone stay Slider", "Crate stay Zone"}},
        {"a pair entering", into("Visitor", {1, 0.5f, -1}), {"Zone enter Visitor", "Visitor stay Zone"}},
        {"a pair leaving", into("Slider", {0, 1.6f, 9}), {"Zone exit Slider"}, {"Zone stay Slider"}},
        {"a resting body woken",
         [](SteadyWorld& w) { w.find("Crate")->get<Rigidbody>()->wakeUp(); },
         {"Zone stay Crate"}},
        {"a carried pair's listener added",
         [](SteadyWorld& w) { w.find("Quiet")->add<Recorder>(); },
         {"Quiet stay Crate", "Quiet stay Slider"}},
        {"a listener added on a pair nobody heard",
         [](SteadyWorld& w) { w.find("Quiet")->add<Recorder>(); },
         {"Quiet stay Mute", "Quiet stay Crate"}},
        {"a carried pair's listener removed",
         [](SteadyWorld& w) { engine::destroy(*w.find("Zone")->get<Recorder>()); },
         {"Crate stay Zone"}},
        {"a layer written to one the zone ignores",
         [](SteadyWorld& w) { w.find("Crate")->layer = 5; },
         {"Crate stay Quiet"},
         {"Zone stay Crate", "Crate stay Zone"}},
        {"an ignored pair set",
         [](SteadyWorld& w) {
             w.engine.module<PhysicsWorld>()->ignoreCollision(w.collider("Zone"), w.collider("Crate"));
         },
         {"Crate stay Quiet", "Zone stay Slider"},
         {"Zone stay Crate", "Crate stay Zone"}},
        {"a collider switched off and on again between two steps",
         [](SteadyWorld& w) {
             w.collider("Zone").setEnabled(false);
             w.collider("Zone").setEnabled(true);
         },
         {"Zone enter Crate", "Crate enter Zone", "Zone enter Slider"}},
        {"a collider disabled in a report",
         [](SteadyWorld& w) { w.find("Crate")->add<SwitchesOff>(); },
         {"Zone stay Slider"},
         {"Crate stay Quiet"}},
        {"a stay handler that disables the other side",
         [](SteadyWorld& w) { w.find("Zone")->add<SwitchesOff>()->other = true; },
         {"Zone stay Slider"},
         {"Crate stay Zone"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> logs[2];
        for (int merged = 0; merged < 2; ++merged) {
            SteadyWorld w;
            ASSERT_TRUE(w.find("Crate")->get<Rigidbody>()->isSleeping());
            w.flicker = merged == 1;
            w.steps(1);  // the far pair's first step
            heard = &logs[merged];
            row.change(w);
            w.steps(4);
            heard = nullptr;
        }
        EXPECT_EQ(logs[0], logs[1]);
        auto has = [&](const std::string& line) {
            return std::find(logs[0].begin(), logs[0].end(), line) != logs[0].end();
        };
        for (const std::string& line : row.mustHear) EXPECT_TRUE(has(line)) << line;
        for (const std::string& line : row.mustNot) EXPECT_FALSE(has(line)) << line;
        // The rolling ball's collision is built afresh each step, with its points.
        EXPECT_TRUE(std::any_of(logs[0].begin(), logs[0].end(), [](const std::string& l) {
            return l.rfind("Ball cstay Floor v", 0) == 0 && l.find(" p(") != std::string::npos;
        }));
    }
}

}  // namespace
