// Where a moved collider stands, for the queries before the step and for the step: its object's
// place and turn through every parent, its centre, whatever was read or written between.
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// A carrier 5 m ahead with a box at its origin and, below it, a controller at its origin.
struct PoseWorld : fixture::World {
    PoseWorld() {
        load(R"({ "objects": [
            { "name": "Carrier", "position": [0, 0, 5], "children": [
                { "name": "Box", "components": [ { "type": "BoxCollider" } ] } ] },
            { "name": "Walker", "position": [0, -10, 5], "children": [
                { "name": "Body", "components": [
                    { "type": "CharacterController", "radius": 0.5, "height": 2 } ] } ] } ] })");
        runFrames(2);
    }
    Transform& at(const char* name) { return find(name)->transform(); }
    float ahead(float y = 0.0f) {
        auto hit = physics::raycast({0, y, 0}, {0, 0, 1});
        return hit ? hit->distance : -1.0f;
    }
};

struct PoseCase {
    const char* name;
    std::function<void(PoseWorld&)> write;
    float box, walker;      // the distances ahead to each, before the step and after it
    bool askBefore = true;  // false: straight to the step after the write
};

TEST(PhysicsColliderPose, AMovedColliderStandsWhereItsTransformAndCentrePutIt) {
    const PoseCase cases[] = {
        {"the parents moved",
         [](PoseWorld& w) {
             w.at("Carrier").setPosition({0, 0, 8});
             w.at("Walker").setPosition({0, -10, 7});
         },
         7.5f, 6.5f},
        {"the parent turned, the box off its origin",
         [](PoseWorld& w) {
             w.at("Box").setLocalPosition({1, 0, 0});
             w.at("Carrier").setRotation(math::euler({0, 90, 0}));
         },
         3.5f, 4.5f},
        {"the box's position at -0 on its own level",
         [](PoseWorld& w) {
             w.at("Box").setLocalPosition({-0.0f, 0, -0.0f});
             w.at("Carrier").setPosition({0, 0, 6});
         },
         5.5f, 4.5f},
        {"the centres written off the origin",
         [](PoseWorld& w) {
             w.find("Box")->get<BoxCollider>()->center = Vec3(0, 0, 2);
             w.find("Body")->get<CharacterController>()->center = Vec3(0, 0, 1);
         },
         6.5f, 5.5f},
        {"the centres written back to the origin after a query",
         [](PoseWorld& w) {
             w.find("Box")->get<BoxCollider>()->center = Vec3(0, 0, 2);
             w.find("Body")->get<CharacterController>()->center = Vec3(0, 0, 1);
             w.ahead();
             w.find("Box")->get<BoxCollider>()->center = Vec3(0.0f);
             w.find("Body")->get<CharacterController>()->center = Vec3(0.0f);
         },
         4.5f, 4.5f},
        {"moved twice with a query between",
         [](PoseWorld& w) {
             w.at("Carrier").setPosition({0, 0, 8});
             w.at("Walker").setPosition({0, -10, 8});
             w.ahead();
             w.ahead(-10.0f);
             w.at("Carrier").setPosition({0, 0, 6});
             w.at("Walker").setPosition({0, -10, 6});
         },
         5.5f, 5.5f},
        {"moved again after a query, straight to the step",
         [](PoseWorld& w) {
             w.at("Carrier").setPosition({0, 0, 8});
             w.at("Walker").setPosition({0, -10, 8});
             w.ahead();
             w.ahead(-10.0f);
             w.at("Carrier").setPosition({0, 0, 6});
             w.at("Walker").setPosition({0, -10, 6});
         },
         5.5f, 5.5f, false},
        // A scale changes the shape: found by the query that follows it, and by the step.
        {"the parent scaled", [](PoseWorld& w) { w.at("Carrier").setLocalScale(Vec3(2.0f)); }, 4.0f, 4.5f},
        {"the parent scaled after a query, straight to the step",
         [](PoseWorld& w) {
             w.at("Carrier").setPosition({0, 0, 8});
             w.ahead();
             w.at("Carrier").setLocalScale(Vec3(2.0f));
         },
         7.0f, 4.5f, false},
        // The object's own position, worked out once the parent moved, then moved again.
        {"the position read between two moves of the parent",
         [](PoseWorld& w) {
             w.at("Carrier").setPosition({0, 0, 8});
             w.at("Walker").setPosition({0, -10, 8});
             EXPECT_EQ(w.at("Box").position(), Vec3(0, 0, 8));
             EXPECT_EQ(w.at("Body").position(), Vec3(0, -10, 8));
             w.at("Carrier").setPosition({0, 0, 7});
             w.at("Walker").setPosition({0, -10, 9});
         },
         6.5f, 8.5f},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        PoseWorld w;
        ASSERT_NEAR(w.ahead(), 4.5f, 1e-4f);
        ASSERT_NEAR(w.ahead(-10.0f), 4.5f, 1e-4f);
        c.write(w);
        if (c.askBefore) {
            EXPECT_NEAR(w.ahead(), c.box, 1e-4f);
            EXPECT_NEAR(w.ahead(-10.0f), c.walker, 1e-4f);
        }
        w.runFrames(1);
        EXPECT_NEAR(w.ahead(), c.box, 1e-4f);
        EXPECT_NEAR(w.ahead(-10.0f), c.walker, 1e-4f);
    }
}

}  // namespace
