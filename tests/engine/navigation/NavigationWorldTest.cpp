/*
 * Loads small scenes of static boxes into a test world and checks the mesh built from them: by
 * asking for the nearest mesh point, by whether there is a mesh, or by sending an agent across it.
 * samplePosition is given no world and answers for the scene loaded last. Tests that vary the
 * colliders or the settings therefore make a new world per row or call, so no earlier mesh can
 * answer. The lambdas boil a scene down to one number or bool, which sets a default and a changed
 * setting side by side.
 */
#include <gtest/gtest.h>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavigationWorld;
using engine::Vec3;
using navtest::box;
using navtest::floorBox;
using navtest::scene;
using navtest::wall;

// Nearest is measured in 3D. From (3.2, 0.6, 5) the floor's mesh at (2.9, 0, 5) is about 0.67 away
// and the platform's at (4, 1, 5) about 0.89: both are within the radius of 1, and the floor wins.
TEST(NavigationWorld, SamplePositionFindsTheNearestMeshPointWithinTheRadius) {
    struct Case {
        const char* what;
        Vec3 point;
        float radius;
        bool hit;
        // Read only when `hit` is true, so the misses leave it empty.
        Vec3 expected;
    };
    // Floor top at 0 (its mesh ends half a metre or so in from the edges, and as far round the
    // platform's foot), a 1 m high platform on it whose mesh starts at x = 4.
    const Case cases[] = {
        {"just above the floor", {2, 0.3f, 2}, 1.0f, true, {2, 0, 2}},
        {"off the edge, out of reach", {-13, 0, 0}, 2.0f, false, {}},
        {"off the edge, in reach", {-13, 0, 0}, 4.0f, true, {-9.4f, 0, 0}},
        {"over the platform", {5, 1.4f, 5}, 1.0f, true, {5, 1, 5}},
        {"beside the platform, nearer the floor than its top", {3.2f, 0.6f, 5}, 1.0f, true, {2.9f, 0, 5}},
        {"radius zero, off the mesh", {2, 0.3f, 2}, 0.0f, false, {}},
    };
    fixture::World w;
    w.load(scene({floorBox("Floor", -10, 10, -10, 10), box("Platform", {5, 0.5f, 5}, {3, 1, 3})}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = engine::samplePosition(c.point, c.radius);
        // An assert, as the lines below read through the optional and must not do so when it is
        // empty.
        ASSERT_EQ(hit.has_value(), c.hit);
        if (!hit) continue;
        EXPECT_NEAR(hit->position.x, c.expected.x, 0.15f);
        EXPECT_NEAR(hit->position.y, c.expected.y, 0.2f);
        EXPECT_NEAR(hit->position.z, c.expected.z, 0.15f);
        // The distance takes in the height too. It must fit the position returned, not the rounded
        // one in the table, hence the much tighter tolerance.
        EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.point), 1e-4f);
        EXPECT_LE(hit->distance, c.radius);
    }
}

// The radius of 100 rules out a miss for want of reach: only the lack of a mesh can explain it.
TEST(NavigationWorld, SamplePositionSaysNoneWithoutAMesh) {
    fixture::World w;
    w.load(scene({R"({"name": "Nothing"})"}));
    EXPECT_FALSE(w.engine.module<NavigationWorld>()->hasMesh());
    EXPECT_FALSE(engine::samplePosition({0, 0, 0}, 100.0f));
}

TEST(NavigationWorld, OnlyStaticSolidCollidersWithoutABodyMakeTheMesh) {
    struct Case {
        const char* what;
        std::string floor;
        bool mesh;
    };
    // Each row after the first differs from it in one thing, so a wrong result points at the one
    // condition that was not kept.
    const Case cases[] = {
        {"static box",
         R"({"name": "F", "static": true, "components": [{"type": "BoxCollider", "size": [10,1,10]}]})",
         true},
        {"not static", R"({"name": "F", "components": [{"type": "BoxCollider", "size": [10,1,10]}]})", false},
        {"trigger",
         R"({"name": "F", "static": true, "components": [{"type": "BoxCollider", "size": [10,1,10], "isTrigger": true}]})",
         false},
        {"disabled collider",
         R"({"name": "F", "static": true, "components": [{"type": "BoxCollider", "size": [10,1,10], "enabled": false}]})",
         false},
        {"inactive object",
         R"({"name": "F", "static": true, "active": false, "components": [{"type": "BoxCollider", "size": [10,1,10]}]})",
         false},
        {"carried by a body",
         R"({"name": "F", "static": true, "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider", "size": [10,1,10]}]})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        w.load(scene({c.floor}));
        EXPECT_EQ(w.engine.module<NavigationWorld>()->hasMesh(), c.mesh);
    }
}

TEST(NavigationWorld, SceneSettingsShapeTheMesh) {
    // The mesh keeps the agent radius from walls and edges.
    auto edgeGap = [](const std::string& settings) {
        fixture::World w;
        w.load(scene({floorBox("Floor", -10, 10, -10, 10)}, settings));
        // The point lies on the floor's edge at x = 10, so the nearest mesh point is straight
        // inward and 10 - x is the gap. The radius of 3 is more than the widest gap asked for
        // below.
        const auto hit = engine::samplePosition({10, 0, 0}, 3.0f);
        EXPECT_TRUE(hit);
        // A miss gives 0, which is outside the range of each check below as well.
        return hit ? 10.0f - hit->position.x : 0.0f;
    };
    EXPECT_NEAR(edgeGap(""), 0.5f, 0.1f);
    EXPECT_NEAR(edgeGap(R"({"agentRadius": 1.0})"), 1.0f, 0.1f);
    EXPECT_NEAR(edgeGap(R"({"agentRadius": 0.3, "cellSize": 0.1, "cellHeight": 0.05, "tileSize": 32})"), 0.3f,
                0.1f);

    // A step of 0.3 m is climbed with the default climb, not with a climb of 0.1.
    auto reachesStep = [](const std::string& settings) {
        fixture::World w;
        // The step spans x from 0 to 10, so the walker, going from -5 to 7, has to climb its edge
        // at x = 0.
        w.load(scene({floorBox("Floor", -10, 10, -5, 5), box("Step", {5, 0.15f, 0}, {10, 0.3f, 10}),
                      navtest::agent("Walker", {-5, 0, 0})},
                     settings));
        auto& a = *w.find("Walker")->get<engine::NavMeshAgent>();
        a.setDestination({7, 0.3f, 0});
        w.runSeconds(6);
        return a.transform().position().x > 6.5f;
    };
    EXPECT_TRUE(reachesStep(""));
    EXPECT_FALSE(reachesStep(R"({"agentClimb": 0.1})"));

    // Height: a 1.5 m gap under a slab is too low for a 2 m agent, not for a 1 m one.
    auto underSlab = [](const std::string& settings) {
        fixture::World w;
        w.load(scene({floorBox("Floor", -10, 10, -10, 10), box("Slab", {0, 2.0f, 0}, {4, 1, 4})}, settings));
        // The slab's underside is at 1.5. A radius of 0.2 keeps out both its top at 2.5 and the
        // open floor 2 m to the side, so only mesh under the slab can answer.
        return engine::samplePosition({0, 0, 0}, 0.2f).has_value();
    };
    EXPECT_FALSE(underSlab(""));
    EXPECT_TRUE(underSlab(R"({"agentHeight": 1.0})"));

    // Slope: a 30 degree ramp is walkable under the default 45, not under 20.
    auto rampWalkable = [](const std::string& settings) {
        fixture::World w;
        // box() turns about the y axis only, so the ramp is loaded flat and tilted afterwards.
        w.load(scene({box("Ramp", {0, 0, 0}, {10, 0.2f, 10}, 0.0f)}, settings));
        auto ramp = w.find("Ramp");
        ramp->transform().setRotation(engine::math::euler({0, 0, 30}));
        // The tilt comes after the load, so the mesh has to be made anew; the one from the flat
        // box would be walkable at either setting.
        w.engine.module<NavigationWorld>()->rebuild();
        return w.engine.module<NavigationWorld>()->hasMesh();
    };
    EXPECT_TRUE(rampWalkable(""));
    EXPECT_FALSE(rampWalkable(R"({"agentSlope": 20})"));
}

// A bad value costs only itself: the message names the scene's setting, the default stays, and the
// mesh is still built.
TEST(NavigationWorld, BadSettingsAreLoggedByNameAndKeepTheirDefaults) {
    struct Case {
        const char* settings;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"agentRadus": 1})", R"(scene 'Test': settings.navigation: unknown setting "agentRadus")"},
        {R"({"agentRadius": -1})",
         "scene 'Test': settings.navigation.agentRadius: expected a number above 0, got -1"},
        {R"({"agentSlope": "steep"})", "settings.navigation.agentSlope: expected degrees from 0 to 89.9"},
        {R"({"tileSize": 2.5})",
         "settings.navigation.tileSize: expected a whole number from 8 to 200, got 2.5"},
        {R"(7)", "scene 'Test': settings.navigation: expected an object, got 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        fixture::World w;
        w.load(scene({floorBox("Floor", -10, 10, -10, 10)}, c.settings));
        EXPECT_TRUE(w.logged(c.logged));
        const auto& s = w.engine.module<NavigationWorld>()->buildSettings();
        EXPECT_EQ(s.agentRadius, 0.5f);
        EXPECT_EQ(s.agentSlope, 45.0f);
        EXPECT_EQ(s.tileSize, 64);
        EXPECT_TRUE(w.engine.module<NavigationWorld>()->hasMesh());
    }
}

TEST(NavigationWorld, EachSceneGetsItsOwnMesh) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -10, 10, -10, 10)}), "First");
    EXPECT_TRUE(engine::samplePosition({0, 0, 0}, 0.5f));
    w.load(scene({floorBox("Floor", 50, 60, 50, 60)}), "Second");
    // The second floor is some 70 m from the origin, so a hit here could only come from the first
    // scene's mesh.
    EXPECT_FALSE(engine::samplePosition({0, 0, 0}, 0.5f));
    EXPECT_TRUE(engine::samplePosition({55, 0, 55}, 0.5f));
}

TEST(NavigationWorld, FloorsAboveEachOtherAreSeparateLayers) {
    // A two-storey block: the upper floor 3 m up, reached by nothing.
    fixture::World w;
    w.load(scene({floorBox("Ground", -10, 10, -10, 10), box("Upper", {0, 2.9f, 0}, {12, 0.2f, 12}),
                  navtest::agent("Walker", {-8, 0, -8}), navtest::agent("Upstairs", {0, 3.2f, 0})}));
    auto& down = *w.find("Walker")->get<engine::NavMeshAgent>();
    auto& up = *w.find("Upstairs")->get<engine::NavMeshAgent>();
    // Both agents stand on their own storey before a step is run; the upper floor's top is at 2.9
    // + 0.1 = 3.
    EXPECT_NEAR(up.transform().position().y, 3.0f, 0.2f);
    EXPECT_NEAR(down.transform().position().y, 0.0f, 0.2f);
    // Ground floor under the upper floor stays walkable (2.8 m of headroom).
    ASSERT_TRUE(down.setDestination({0, 0, 0}));
    w.runSeconds(6);
    // flatDistance leaves height out, so the next line checks that the walker did not end up on
    // the upper floor, which lies right over its goal.
    EXPECT_LT(navtest::flatDistance(down.transform().position(), {0, 0, 0}), 0.05f);
    EXPECT_NEAR(down.transform().position().y, 0.0f, 0.2f);
}
