// A query between frames answers from the world as it stands and changes nothing the next steps
// do: two runs with the same writes, one asking between every frame, step alike to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

// Crates tumbling into a heap on a floor, pushed about by a kinematic paddle and a static-kind
// collider on a moving object, through a trigger zone.
constexpr const char* kHeapScene = R"({ "objects": [
    { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
        { "type": "BoxCollider", "size": [20, 1, 20] } ] },
    { "name": "Zone", "static": true, "position": [0, 1, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [3, 2, 3] }, { "type": "ContactProbe" } ] },
    { "name": "Paddle", "position": [-3, 0.5, 0], "components": [
        { "type": "BoxCollider", "size": [0.4, 1, 3] }, { "type": "Rigidbody", "isKinematic": true },
        { "type": "ContactProbe" } ] },
    { "name": "Sweeper", "position": [3, 0.4, 0], "components": [
        { "type": "BoxCollider", "size": [0.4, 0.8, 3] } ] },
    { "name": "C0", "position": [0, 0.6, 0], "components": [
        { "type": "BoxCollider" }, { "type": "Rigidbody" }, { "type": "ContactProbe" } ] },
    { "name": "C1", "position": [0.3, 1.7, 0.2], "rotation": [0, 20, 0], "components": [
        { "type": "BoxCollider" }, { "type": "Rigidbody" }, { "type": "ContactProbe" } ] },
    { "name": "C2", "position": [-0.2, 2.8, -0.3], "rotation": [10, 0, 5], "components": [
        { "type": "BoxCollider" }, { "type": "Rigidbody" }, { "type": "ContactProbe" } ] },
    { "name": "C3", "position": [0.9, 3.9, 0.4], "components": [
        { "type": "SphereCollider", "radius": 0.5 }, { "type": "Rigidbody" }, { "type": "ContactProbe" } ] },
    { "name": "C4", "position": [-0.8, 5.0, 0.1], "rotation": [0, 45, 30], "components": [
        { "type": "BoxCollider", "size": [0.6, 0.6, 1.4] }, { "type": "Rigidbody", "mass": 3 } ] },
    { "name": "C5", "position": [1.2, 0.6, -1.1], "components": [
        { "type": "CapsuleCollider", "radius": 0.3, "height": 1.2 }, { "type": "Rigidbody" } ] },
    { "name": "C6", "position": [0.4, 7.6, 0.4], "rotation": [12, 84, 0], "components": [
        { "type": "BoxCollider", "size": [0.7, 0.5, 0.9] }, { "type": "Rigidbody" } ] },
    { "name": "C7", "position": [0.3, 8.7, 0.6], "rotation": [29, 23, 0], "components": [
        { "type": "BoxCollider", "size": [0.7, 0.5, 0.9] }, { "type": "Rigidbody" } ] },
    { "name": "C8", "position": [0.2, 9.8, 0.8], "rotation": [46, 52, 0], "components": [
        { "type": "BoxCollider", "size": [0.7, 0.5, 0.9] }, { "type": "Rigidbody" } ] },
    { "name": "C9", "position": [0.1, 10.9, -0.7], "rotation": [63, 81, 0], "components": [
        { "type": "BoxCollider", "size": [0.7, 0.5, 0.9] }, { "type": "Rigidbody" } ] },
    { "name": "C10", "position": [0.0, 12.0, -0.5], "rotation": [80, 20, 0], "components": [
        { "type": "BoxCollider", "size": [0.7, 0.5, 0.9] }, { "type": "Rigidbody" } ] },
    { "name": "C11", "position": [-0.1, 13.1, -0.3], "rotation": [7, 49, 0], "components": [
        { "type": "BoxCollider", "size": [0.7, 0.5, 0.9] }, { "type": "Rigidbody" } ] },
    { "name": "C12", "position": [-0.2, 14.2, -0.1], "rotation": [24, 78, 0], "components": [
        { "type": "BoxCollider", "size": [0.7, 0.5, 0.9] }, { "type": "Rigidbody" } ] },
    { "name": "C13", "position": [-0.3, 15.3, 0.1], "rotation": [41, 17, 0], "components": [
        { "type": "BoxCollider", "size": [0.7, 0.5, 0.9] }, { "type": "Rigidbody" } ] }
] })";

const char* const kBodies[] = {"C0", "C1", "C2",  "C3",  "C4",  "C5",  "C6",     "C7",
                               "C8", "C9", "C10", "C11", "C12", "C13", "Paddle", "Sweeper"};

enum class Ask { Nothing, Ray, Overlap, Line };

struct HeapWorld : fixture::World {
    HeapWorld() {
        physics_test::registerProbe(engine);
        load(kHeapScene);
        runFrames(3);  // past the first step, which builds everything
        world = engine.module<PhysicsWorld>();
    }
    PhysicsWorld* world = nullptr;

    // Game code between frames moves the paddle and the sweeper, the bot may ask, and the next
    // frame's code moves them on before the step.
    void play(int frames, Ask ask) {
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / 60.0f;
            // First where the code meant to check a place, then where the frame leaves them.
            find("Paddle")->transform().setPosition({std::sin(t * 7.0f), 0.5f, std::cos(t * 5.0f)});
            find("Sweeper")->transform().setPosition({std::cos(t * 6.0f), 0.4f, std::sin(t * 4.0f)});
            if (ask == Ask::Ray) {
                world->raycast({0, 6, 0}, {0, -1, 0}, 10);
                world->raycastAll({-4, 0.5f, 0}, {1, 0, 0}, 10);
            } else if (ask == Ask::Overlap) {
                world->overlapSphere({0, 1, 0}, 1.5f);
                world->overlapBox({2, 0.5f, 0}, Vec3(1.0f));
            } else if (ask == Ask::Line) {
                world->linecast({0, 6, 0.2f}, {0, -1, 0.2f});
                world->overlapSphere({-2, 0.5f, 0}, 0.7f);
            }
            find("Paddle")->transform().setPosition({-3.0f + 2.5f * std::sin(t * 1.3f + 0.01f), 0.5f, 0.0f});
            find("Sweeper")->transform().setPosition(
                {3.0f - 2.0f * std::sin(t * 0.9f + 0.01f), 0.4f, 0.3f * t});
            runFrames(1);
        }
    }

    // Every body's pose to the bit.
    std::string poses() {
        std::string out;
        char buf[160];
        for (const char* name : kBodies) {
            const Transform& t = find(name)->transform();
            const Vec3 p = t.position();
            const Quat q = t.rotation();
            const float v[7] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
            uint32_t bits[7];
            std::memcpy(bits, v, sizeof bits);
            std::snprintf(buf, sizeof buf, "%s %08x %08x %08x %08x %08x %08x %08x\n", name, bits[0], bits[1],
                          bits[2], bits[3], bits[4], bits[5], bits[6]);
            out += buf;
        }
        return out;
    }
    // Every report heard, in order.
    std::string reports() {
        std::string out;
        for (const char* name : {"Zone", "Paddle", "C0", "C1", "C2", "C3"})
            for (const auto& e : find(name)->get<ContactProbe>()->events)
                out += std::string(name) + ": " + e + "\n";
        return out;
    }
};

TEST(PhysicsQueryNeutral, QueriesBetweenFramesLeaveTheStepsAsTheyWere) {
    HeapWorld plain;
    plain.play(240, Ask::Nothing);
    const std::string poses = plain.poses(), reports = plain.reports();
    ASSERT_NE(reports.find("C1: center C0"), std::string::npos) << "the crates meet";
    for (Ask ask : {Ask::Ray, Ask::Overlap, Ask::Line}) {
        SCOPED_TRACE(static_cast<int>(ask));
        HeapWorld asked;
        asked.play(240, ask);
        EXPECT_EQ(asked.poses(), poses);
        EXPECT_TRUE(asked.reports() == reports) << "the contact reports differ";
    }
}

}  // namespace

// A setting changed on a static collider waits for the step, and a query before it does not
// make the step forget it.
TEST(PhysicsQueryNeutral, AStaticColliderChangedBeforeAQueryIsRebuiltByTheStep) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "Wall", "static": true, "position": [0, 0, 5],
        "components": [ { "type": "BoxCollider" } ] } ] })");
    w.runFrames(3);
    auto* world = w.engine.module<PhysicsWorld>();
    auto distance = [&] {
        auto hit = world->raycast({0, 0, 0}, {0, 0, 1}, 100);
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    w.find("Wall")->get<BoxCollider>()->size = {1, 1, 3};
    distance();
    w.runFrames(3);
    EXPECT_NEAR(distance(), 3.5f, 1e-3f);
}

// What moved into a query's way since the step is met where it stands, by every kind of query,
// though its broadphase bounds still wait at the old place.
TEST(PhysicsQueryNeutral, AThingMovedIntoTheWaySinceTheStepIsMet) {
    fixture::World w;
    w.load(R"({ "objects": [
        { "name": "Ball", "position": [40, 0, 0], "components": [ { "type": "SphereCollider", "radius": 0.5 } ] },
        { "name": "Cart", "position": [40, 0, 20], "components": [
            { "type": "BoxCollider" }, { "type": "Rigidbody", "isKinematic": true } ] },
        { "name": "Gate", "position": [40, 0, -20], "components": [
            { "type": "BoxCollider", "size": [0.2, 4, 4] } ] },
        { "name": "Slab", "position": [40, 0, 40], "components": [
            { "type": "BoxCollider", "size": [0.4, 4, 4] } ] },
        { "name": "Walker", "position": [-20, 0, 0], "components": [
            { "type": "CharacterController", "center": [0, 0, 0], "height": 2, "radius": 0.5 } ] } ] })");
    w.runFrames(3);
    auto* world = w.engine.module<PhysicsWorld>();
    w.find("Ball")->transform().setPosition({0, 0, 5});
    w.find("Cart")->transform().setPosition({0, 0, 8});
    w.find("Gate")->transform().setPosition({-15, 0, 0});
    auto hit = world->raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Ball");
    std::string all;
    for (const auto& h : world->raycastAll({0, 0, 0}, {0, 0, 1}, 100)) all += h.gameObject->name + " ";
    EXPECT_EQ(all, "Ball Cart ");
    const auto near = world->overlapSphere({0, 0, 5}, 0.6f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject().name, "Ball");
    const auto box = world->overlapBox({0, 0, 8}, Vec3(0.6f));
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]->gameObject().name, "Cart");
    w.find("Walker")->get<CharacterController>()->move({10, 0, 0});
    const float stopped = w.find("Walker")->transform().position().x;
    EXPECT_LT(stopped, -15.5f) << "the gate stops him";
    // A slab moved into him pushes him out at his next move.
    w.find("Slab")->transform().setPosition({stopped - 0.6f, 0, 0});
    w.find("Walker")->get<CharacterController>()->move({0, 0, 0});
    EXPECT_GT(w.find("Walker")->transform().position().x, stopped + 0.05f);
}
