// Ray casts, line casts and overlap tests: masks, triggers, origins inside colliders, nearest hits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// Along +z from the origin: a trigger at z 3, a box on layer 8 at z 5, a wall at z 10, a sphere
// with a body at z 15, and a big box around the origin's neighbour point (0, 0, -20).
constexpr const char* kQueriesScene = R"({ "objects": [
    { "name": "Trigger", "position": [0, 0, 3], "static": true,
      "components": [ { "type": "BoxCollider", "isTrigger": true } ] },
    { "name": "Layer8", "layer": 8, "position": [0, 0, 5], "static": true,
      "components": [ { "type": "BoxCollider" } ] },
    { "name": "Ignored", "layer": 2, "position": [0, 0, 7], "static": true,
      "components": [ { "type": "BoxCollider" } ] },
    { "name": "Wall", "position": [0, 0, 10], "static": true,
      "components": [ { "type": "BoxCollider", "size": [4, 4, 1] } ] },
    { "name": "Ball", "position": [0, 0, 15],
      "components": [ { "type": "SphereCollider", "radius": 0.5 },
                      { "type": "Rigidbody", "useGravity": false } ] },
    { "name": "Room", "position": [0, 0, -20], "static": true,
      "components": [ { "type": "BoxCollider", "size": [6, 6, 6] } ] }
] })";

// Fixture for the tests that query kQueriesScene. The world pointer is borrowed from the fixture's
// engine, so it is good only while the QueryWorld that holds it lives.
struct QueryWorld : fixture::World {
    QueryWorld() {
        load(kQueriesScene);
        // A frame runs before the first query, so the tests start from a world that has already
        // taken in the loaded objects rather than from a scene only just parsed.
        runFrames(1);
        world = engine.module<PhysicsWorld>();
    }
    PhysicsWorld* world = nullptr;
};

// One row of the ray table. The distance is in world units from the origin, not in multiples of
// dir: the row with dir (0, 0, 8) starts at z 11 and expects 3.5, the way to the ball's face at
// 14.5. A row with an empty expect never has its distance read.
struct RayCase {
    const char* name;
    Vec3 origin, dir;
    float length;
    int mask;
    QueryTriggers triggers;
    const char* expect;  // object name, or "" for no hit
    float distance;
};

TEST(PhysicsQueries, RaysHonourMasksTriggersAndOrigins) {
    QueryWorld w;
    // Boxes without a size are 1 m thick, so a near face lies half a metre before the centre: the
    // trigger at z 3 is met at 2.5, and a ray of length 2 falls short of it. The mask -257 is ~(1
    // << 8), all bits but bit 8, so it still sees layer 2, which the default mask leaves out. A
    // ray that starts inside a collider passes through it: from z 10, within the wall, the next
    // face is the ball's at 14.5, hence 4.5.
    const RayCase cases[] = {
        {"nearest is the trigger",
         {0, 0, 0},
         {0, 0, 1},
         100,
         physics::kDefaultRaycastLayers,
         QueryTriggers::UseGlobal,
         "Trigger",
         2.5f},
        {"triggers ignored per query",
         {0, 0, 0},
         {0, 0, 1},
         100,
         physics::kDefaultRaycastLayers,
         QueryTriggers::Ignore,
         "Layer8",
         4.5f},
        {"layers 8 and 2 excluded",
         {0, 0, 0},
         {0, 0, 1},
         100,
         physics::kDefaultRaycastLayers & ~(1 << 8),
         QueryTriggers::Ignore,
         "Wall",
         9.5f},
        {"only layer 8 excluded (-257)",
         {0, 0, 0},
         {0, 0, 1},
         100,
         -257,
         QueryTriggers::Ignore,
         "Ignored",
         6.5f},
        {"default mask skips layer 2",
         {0, 0, 6},
         {0, 0, 1},
         100,
         physics::kDefaultRaycastLayers,
         QueryTriggers::UseGlobal,
         "Wall",
         3.5f},
        {"all layers see layer 2",
         {0, 0, 6},
         {0, 0, 1},
         100,
         physics::kAllLayers,
         QueryTriggers::UseGlobal,
         "Ignored",
         0.5f},
        {"too short", {0, 0, 0}, {0, 0, 1}, 2, physics::kAllLayers, QueryTriggers::UseGlobal, "", 0},
        {"origin inside the wall",
         {0, 0, 10},
         {0, 0, 1},
         100,
         physics::kAllLayers,
         QueryTriggers::UseGlobal,
         "Ball",
         4.5f},
        {"origin inside a room sees nothing of it",
         {0, 0, -20},
         {0, 0, -1},
         100,
         physics::kAllLayers,
         QueryTriggers::UseGlobal,
         "",
         0},
        {"unnormalised direction",
         {0, 0, 11},
         {0, 0, 8},
         100,
         physics::kAllLayers,
         QueryTriggers::UseGlobal,
         "Ball",
         3.5f},
        {"backwards",
         {0, 0, 20},
         {0, 0, -1},
         physics::kUnlimited,
         physics::kAllLayers,
         QueryTriggers::UseGlobal,
         "Ball",
         4.5f},
        {"infinite length is unlimited",
         {0, 0, 20},
         {0, 0, -1},
         std::numeric_limits<float>::infinity(),
         physics::kAllLayers,
         QueryTriggers::UseGlobal,
         "Ball",
         4.5f},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, physics::kAllLayers, QueryTriggers::UseGlobal, "", 0},
        {"missing everything",
         {0, 50, 0},
         {1, 0, 0},
         100,
         physics::kAllLayers,
         QueryTriggers::UseGlobal,
         "",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = w.world->raycast(c.origin, c.dir, c.length, c.mask, c.triggers);
        // Rows that expect no hit end here, since the checks below dereference the hit.
        if (std::string(c.expect).empty()) {
            EXPECT_FALSE(hit.has_value()) << (hit ? hit->gameObject->name : "");
            continue;
        }
        // A fatal check, because going on would dereference an empty optional. It leaves the whole
        // test, so the rows after a failing one are not run.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->gameObject->name, c.expect);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The normal must have unit length and face back against the ray. The direction is
        // normalised first because one row gives it length 8; the row with a zero direction, which
        // cannot be normalised, has already left the loop above.
        EXPECT_NEAR(glm::length(hit->normal), 1.0f, 1e-4f);
        EXPECT_LT(glm::dot(hit->normal, glm::normalize(c.dir)), 0.0f);
        // The hit names its object twice, directly and through its collider, and the two must
        // agree.
        EXPECT_EQ(hit->collider->gameObject().name, c.expect);
    }
}

// Rounded shapes side by side, each 5 m along +z from where the rays start, and a backdrop
// behind them all: an upright capsule (y 0..2), one lying along x (x 8..12, y 0.5..1.5) and the
// character capsule (y 0..2), each of radius 0.5.
constexpr const char* kRoundScene = R"({ "objects": [
    { "name": "Pillar", "static": true, "components": [
        { "type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.5, "height": 2 } ] },
    { "name": "Log", "static": true, "position": [10, 1, 0], "components": [
        { "type": "CapsuleCollider", "direction": 0, "radius": 0.5, "height": 4 } ] },
    { "name": "Walker", "position": [20, 0, 0], "components": [
        { "type": "CharacterController", "center": [0, 1, 0], "radius": 0.5, "height": 2 } ] },
    { "name": "Backdrop", "static": true, "position": [10, 1, 10], "components": [
        { "type": "BoxCollider", "size": [40, 4, 1] } ] }
] })";

// Each row fires one ray from outside, at z -5, and two from within the shape, so the same
// cross-section is tested for being hit and for being passed through.
TEST(PhysicsQueries, RoundShapesAreHitFromOutsideAtEveryHeightAndSkippedFromInside) {
    struct Case {
        const char* name;
        const char* shape;
        float x, y;
        float halfWidth;  // of the shape across the ray's line
    };
    // The half width is sqrt(r² - d²), with d the ray's offset from the capsule's axis or from the
    // centre of its cap. The pillar's low cap is centred at y 0.5, so a ray at y 0.2 has d 0.3 and
    // sqrt(0.25 - 0.09) = 0.4. The log's end cap is centred at x 11.5, so x 11.8 gives the same
    // 0.4, as does a ray 0.3 off the pillar's axis.
    const Case cases[] = {
        {"upright, middle", "Pillar", 0, 1.0f, 0.5f},
        {"upright, low cap", "Pillar", 0, 0.2f, 0.4f},
        {"upright, high cap", "Pillar", 0, 1.8f, 0.4f},
        {"upright, off centre", "Pillar", 0.3f, 1.0f, 0.4f},
        {"lying, middle", "Log", 10, 1.0f, 0.5f},
        {"lying, low", "Log", 10, 0.7f, 0.4f},
        {"lying, its end cap", "Log", 11.8f, 1.0f, 0.4f},
        {"controller, middle", "Walker", 20, 1.0f, 0.5f},
        {"controller, low cap", "Walker", 20, 0.2f, 0.4f},
        {"controller, high cap", "Walker", 20, 1.8f, 0.4f},
    };
    fixture::World w;
    w.load(kRoundScene);
    w.runFrames(1);
    auto& world = *w.engine.module<PhysicsWorld>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto outside = world.raycast({c.x, c.y, -5}, {0, 0, 1});
        ASSERT_TRUE(outside);
        EXPECT_EQ(outside->gameObject->name, c.shape);
        // All three shapes are centred on z 0, five metres from the start, so a half width of 0.4
        // puts the hit at 4.6 and one of 0.5 at 4.5.
        EXPECT_NEAR(outside->distance, 5.0f - c.halfWidth, 0.02f);
        // From inside (centre line and near the surface) the ray passes on to the backdrop.
        for (const float z : {0.0f, 0.3f - c.halfWidth}) {
            // The second start, 0.3 - halfWidth, is always 0.3 m in from the near surface: z -0.2
            // for a half width of 0.5, z -0.1 for 0.4. The backdrop spans x -10 to 30 and y -1 to
            // 3, so it stands behind each row's ray.
            auto inside = world.raycast({c.x, c.y, z}, {0, 0, 1});
            ASSERT_TRUE(inside) << z;
            EXPECT_EQ(inside->gameObject->name, "Backdrop") << z;
        }
    }
    // Beside a shape at a height within its range, nothing stands in the way.
    EXPECT_FALSE(world.raycast({0.6f, 1.0f, -5}, {0, 0, 1}, 8.0f));
    // x 20.6 is 0.1 m outside the controller's radius. The length of 8 ends the ray at z 3, well
    // before the backdrop's face at 9.5, so a hit here could not come from the backdrop.
    EXPECT_FALSE(world.raycast({20.6f, 1.0f, -5}, {0, 0, 1}, 8.0f));
}

TEST(PhysicsQueries, AHitOnACompoundBodyNamesTheChildColliderItStruck) {
    // One body, three child colliders side by side along x.
    fixture::World w;
    // The cart is kinematic and without gravity, so it is still at z 5 after the frame. The
    // children's positions are relative to it, which puts Left at (-2, 0, 5) and Right at (2, 0,
    // 5).
    w.load(R"({ "objects": [ { "name": "Cart", "position": [0, 0, 5], "components": [
        { "type": "Rigidbody", "useGravity": false, "isKinematic": true } ], "children": [
            { "name": "Left", "position": [-2, 0, 0], "components": [ { "type": "BoxCollider" } ] },
            { "name": "Middle", "components": [ { "type": "SphereCollider", "radius": 0.5 } ] },
            { "name": "Right", "position": [2, 0, 0], "components": [ { "type": "BoxCollider" } ] } ] } ] })");
    w.runFrames(1);
    auto& world = *w.engine.module<PhysicsWorld>();
    auto cart = w.find("Cart")->get<Rigidbody>();
    // The first pair is spelled out because the list's element type is deduced from it; the bare
    // braces after it cannot supply one.
    for (const auto& [x, name] : {std::pair{-2.0f, "Left"}, {0.0f, "Middle"}, {2.0f, "Right"}}) {
        SCOPED_TRACE(name);
        auto hit = world.raycast({x, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit);
        // Collider and object are the child's own, while the rigidbody is the one on the parent,
        // shared by all three children. The pointers are compared, so an equal-looking collider
        // elsewhere would not pass.
        EXPECT_EQ(hit->collider.get(), w.find(name)->get<Collider>().get());
        EXPECT_EQ(hit->gameObject->name, name);
        EXPECT_EQ(hit->rigidbody.get(), cart.get());
        // The children stand 2 m apart and reach 0.5 m each way, so a sphere of 0.1 at one centre
        // cannot touch a neighbour. The size is asserted before the first element is read.
        auto near = world.overlapSphere({x, 0, 5}, 0.1f);
        ASSERT_EQ(near.size(), 1u);
        EXPECT_EQ(near[0]->gameObject().name, name);
    }
    std::vector<std::string> across;
    // Sharing a body must not merge the hits: the ray enters the three shapes at x -2.5, -0.5 and
    // 1.5 and has to report each of them, in that order.
    for (const auto& h : world.raycastAll({-5, 0, 5}, {1, 0, 0}, 10)) across.push_back(h.gameObject->name);
    EXPECT_EQ(across, (std::vector<std::string>{"Left", "Middle", "Right"}));
}

TEST(PhysicsQueries, RaysWithANonFiniteOriginOrDirectionHitNothing) {
    QueryWorld w;
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        Vec3 origin, dir;
    };
    // Each would reach the wall, the ball or the room if its bad part were read as a number.
    const Case cases[] = {
        {"origin NaN", {nan, 0, 0}, {0, 0, 1}},
        {"origin far behind", {0, 0, -inf}, {0, 0, 1}},
        {"origin infinitely aside", {inf, 0, 10}, {-1, 0, 0}},
        {"direction NaN", {0, 0, 11}, {0, 0, nan}},
        {"direction infinite", {0, 0, 11}, {0, 0, inf}},
        {"direction partly infinite", {0, 0, 11}, {0, -inf, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both a finite and an unlimited length are tried, so the rejection may not depend on the
        // length being bounded.
        for (const float length : {100.0f, physics::kUnlimited}) {
            auto hit = w.world->raycast(c.origin, c.dir, length, physics::kAllLayers);
            // The message dereferences the hit, which is sound because gtest evaluates it only
            // when the check fails, that is, when there is a hit.
            EXPECT_FALSE(hit) << hit->gameObject->name << " at " << hit->distance;
            EXPECT_TRUE(w.world->raycastAll(c.origin, c.dir, length, physics::kAllLayers).empty());
        }
        // The end point is origin + dir, so a bad part in either one carries into it: -inf + 1 is
        // still -inf, and NaN stays NaN.
        EXPECT_FALSE(w.world->linecast(c.origin, c.origin + c.dir, physics::kAllLayers));
    }
    // The world is still whole afterwards.
    EXPECT_EQ(w.world->raycast({0, 0, 11}, {0, 0, 1})->gameObject->name, "Ball");
}

TEST(PhysicsQueries, HitCarriesPointNormalAndBody) {
    QueryWorld w;
    // z 12 lies between the wall's back at 10.5 and the ball's front at 14.5, so the ball is the
    // first thing met.
    auto hit = w.world->raycast({0, 0, 12}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 14.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    ASSERT_TRUE(hit->rigidbody);
    EXPECT_EQ(&hit->rigidbody->gameObject(), w.find("Ball").get());
    EXPECT_EQ(hit->transform(), &w.find("Ball")->transform());
    // z 8.5 is past the box on layer 2, which ends at 7.5, so the wall comes first. It has a
    // collider but no Rigidbody component, and the hit's rigidbody must then be empty.
    auto wall = w.world->raycast({0, 0, 8.5f}, {0, 0, 1});
    ASSERT_TRUE(wall);
    EXPECT_FALSE(wall->rigidbody);
}

TEST(PhysicsQueries, WorldSettingForTriggersAppliesToDefaultQueries) {
    QueryWorld w;
    // A query that leaves its trigger argument at the default follows this setting, so the same
    // ray now passes the trigger and reaches Layer8. An explicit Collide overrides the setting for
    // that one query.
    w.world->queriesHitTriggers = false;
    EXPECT_EQ(w.world->raycast({0, 0, 0}, {0, 0, 1})->gameObject->name, "Layer8");
    EXPECT_EQ(
        w.world->raycast({0, 0, 0}, {0, 0, 1}, 100, physics::kDefaultRaycastLayers, QueryTriggers::Collide)
            ->gameObject->name,
        "Trigger");
}

TEST(PhysicsQueries, RaycastAllListsEachColliderNearestFirst) {
    QueryWorld w;
    // With all layers in the mask, the object on layer 2 is listed too, between Layer8 and the
    // wall. The room lies behind the origin and stays out.
    auto hits = w.world->raycastAll({0, 0, 0}, {0, 0, 1}, 100, physics::kAllLayers);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Layer8", "Ignored", "Wall", "Ball"}));
}

TEST(PhysicsQueries, LinecastStopsAtItsEnd) {
    QueryWorld w;
    // The ball's front is at z 14.5, so a line ending at 14 stops short of it, while one ending at
    // 14.6 goes 0.1 m in.
    EXPECT_FALSE(w.world->linecast({0, 0, 11}, {0, 0, 14}));
    auto hit = w.world->linecast({0, 0, 11}, {0, 0, 14.6f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Ball");
    // A line whose ends coincide has no direction and hits nothing.
    EXPECT_FALSE(w.world->linecast({0, 0, 11}, {0, 0, 11}));
}

TEST(PhysicsQueries, OverlapsFindTouchingCollidersUnderTheMask) {
    QueryWorld w;
    // Keeps the order in which the query returned the colliders, so the comparisons below also
    // depend on that order.
    auto names = [](const std::vector<Ref<Collider>>& cs) {
        std::vector<std::string> out;
        for (auto& c : cs) out.push_back(c->gameObject().name);
        return out;
    };
    // The sphere spans z 3.4 to 4.6, just over the trigger's far face at 3.5 and Layer8's near
    // face at 4.5. With radius 0.4, further down, it spans 3.6 to 4.4 and fits in the gap between
    // them.
    EXPECT_EQ(names(w.world->overlapSphere({0, 0, 4}, 0.6f)),
              (std::vector<std::string>{"Trigger", "Layer8"}));
    EXPECT_EQ(names(w.world->overlapSphere({0, 0, 4}, 0.6f, ~(1 << 8))),
              (std::vector<std::string>{"Trigger"}));
    EXPECT_EQ(names(w.world->overlapSphere({0, 0, 4}, 0.6f, physics::kAllLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"Layer8"}));
    EXPECT_TRUE(w.world->overlapSphere({0, 0, 4}, 0.4f, physics::kAllLayers, QueryTriggers::Ignore).empty());
    // Inside a solid counts as overlapping.
    EXPECT_EQ(names(w.world->overlapSphere({0, 0, -20}, 0.1f)), (std::vector<std::string>{"Room"}));
    EXPECT_EQ(names(w.world->overlapBox({0, 0, 15}, {0.2f, 0.2f, 0.2f})), (std::vector<std::string>{"Ball"}));
    // The second argument is half extents: 13 ± 2 reaches z 15 and so the ball's front at 14.5,
    // while staying clear of the wall's back at 10.5. Read as a full size it would end at 14 and
    // miss. The next box, 12.5 ± 1, ends at 13.5 and finds nothing.
    EXPECT_EQ(names(w.world->overlapBox({0, 0, 13}, {0.5f, 0.5f, 2.0f})), (std::vector<std::string>{"Ball"}));
    EXPECT_TRUE(w.world->overlapBox({0, 0, 12.5f}, {0.5f, 0.5f, 1.0f}).empty());
}

TEST(PhysicsQueries, TransformWritesAreSeenByTheNextQuery) {
    QueryWorld w;
    auto ball = w.find("Ball");
    // No frame runs between this write and the ray, so the query itself must take the new position
    // in. The ball's front moves to z 11.5, 0.5 m from the start.
    ball->transform().setPosition({0, 0, 12});
    auto hit = w.world->raycast({0, 0, 11}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Ball");
    EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
    // A collider switched off is gone at once, and back when switched on.
    ball->get<SphereCollider>()->setEnabled(false);
    EXPECT_FALSE(w.world->raycast({0, 0, 11}, {0, 0, 1}, 3.0f));
    ball->get<SphereCollider>()->setEnabled(true);
    EXPECT_TRUE(w.world->raycast({0, 0, 11}, {0, 0, 1}, 3.0f));
}

// Between steps each query places only the bodies written since the query before it; the ones
// placed earlier stay where that query put them.
TEST(PhysicsQueries, BodiesWrittenBetweenQueriesAreEachSeenWhereTheyNowStand) {
    QueryWorld w;
    auto ball = w.find("Ball");
    // A second body, off the first one's line at x 3, so that each ray can meet only one of the
    // two. Without gravity it holds its place through the frames run below.
    auto other = w.engine.createObject("Other");
    other->transform().setPosition({3, 0, 15});
    other->add<SphereCollider>();
    other->add<Rigidbody>()->useGravity = false;
    w.runFrames(1);
    // True only if the nearest hit is the named object at the given distance; no hit gives false
    // rather than a crash. For a sphere of radius 0.5 the distance from z 11 is its centre's z -
    // 11.5, so a centre at 13 gives 1.5.
    auto hits = [&](const Vec3& from, const char* name, float distance) {
        auto hit = w.world->raycast(from, {0, 0, 1}, 5.0f);
        return hit && hit->gameObject->name == name && std::abs(hit->distance - distance) < 1e-3f;
    };
    ball->transform().setPosition({0, 0, 12});
    EXPECT_TRUE(hits({0, 0, 11}, "Ball", 0.5f));
    other->transform().setPosition({3, 0, 13});
    EXPECT_TRUE(hits({3, 0, 11}, "Other", 1.5f));
    EXPECT_TRUE(hits({0, 0, 11}, "Ball", 0.5f));
    // Nothing written since: both stay put.
    EXPECT_TRUE(hits({3, 0, 11}, "Other", 1.5f));
    // Now the first body is written again and the second is not, so a stale place for either would
    // show in the two checks that follow.
    ball->transform().setPosition({0, 0, 13});
    EXPECT_TRUE(hits({0, 0, 11}, "Ball", 1.5f));
    EXPECT_TRUE(hits({3, 0, 11}, "Other", 1.5f));
    // A collider joining a body between queries is met with it, where the body now stands.
    auto part = w.engine.createObject("Part");
    // The part has no Rigidbody of its own and joins its parent's. One metre in front of Other at
    // z 13 puts its centre at 12 and its near face at 11.5, ahead of Other's sphere, so the ray
    // meets the part at 0.5.
    part->transform().setParent(&other->transform(), false);
    part->transform().setLocalPosition({0, 0, -1});
    part->add<BoxCollider>();
    EXPECT_TRUE(hits({3, 0, 11}, "Part", 0.5f));
    // And after a step, as before it.
    w.runFrames(1);
    EXPECT_TRUE(hits({3, 0, 11}, "Part", 0.5f));
    EXPECT_TRUE(hits({0, 0, 11}, "Ball", 1.5f));
    // A body let go after a write leaves nothing behind for the next query.
    other->transform().setPosition({3, 0, 14});
    // The body is switched off while its last write has not yet been seen by a query. The ball's
    // write after it must still be taken in as usual.
    other->get<Rigidbody>()->setEnabled(false);
    ball->transform().setPosition({0, 0, 12});
    EXPECT_TRUE(hits({0, 0, 11}, "Ball", 0.5f));
}

TEST(PhysicsQueries, ScaleWritesAreSeenByTheNextQuery) {
    QueryWorld w;
    auto wall = w.find("Wall");
    // The wall stays centred on z 10, so its near face moves from 9.5 to 8.5, half a metre from
    // the ray's start.
    wall->transform().setLocalScale({1, 1, 3});  // its 1 m thickness becomes 3 m
    auto hit = w.world->raycast({0, 0, 8}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Wall");
    EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
    // Scaled from above: a parent's scale reaches the child's shape too.
    auto holder = w.engine.createObject("Holder");
    holder->transform().setPosition({0, 0, 10});
    // The holder stands at the wall's own centre, so scaling it changes the thickness without
    // shifting the wall. The two scales multiply, 3 × 0.5 = 1.5 m, which puts the near face at
    // 9.25 and the hit at 1.25.
    wall->transform().setParent(&holder->transform(), true);
    holder->transform().setLocalScale({1, 1, 0.5f});
    hit = w.world->raycast({0, 0, 8}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 1.25f, 1e-3f);
}

TEST(PhysicsQueries, FreeFunctionsUseTheCurrentEngine) {
    // The free functions are given no world, so this object must be alive for them to have an
    // engine to ask, though the test does not use it by name.
    QueryWorld w;
    auto hit = physics::raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Trigger");
    EXPECT_EQ(physics::overlapSphere({0, 0, 15}, 0.1f).size(), 1u);
}

}  // namespace

namespace {

// Boxes whose near faces lie in one plane across the ray's path, at z 4.5, some static and some
// not (the broadphase keeps them in two trees), and behind them a wall.
constexpr const char* kTiedScene = R"({ "objects": [
    { "name": "T0", "static": true, "position": [-0.35, 0, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "T1", "position": [-0.25, 0.1, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "T2", "static": true, "position": [-0.15, -0.1, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "T3", "position": [-0.05, 0.2, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "T4", "static": true, "position": [0.05, -0.2, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "T5", "position": [0.15, 0.3, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "T6", "static": true, "position": [0.25, -0.3, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "T7", "position": [0.35, 0.05, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "Back", "static": true, "position": [0, 0, 8], "components": [
        { "type": "BoxCollider", "size": [4, 4, 1] } ] }
] })";

}  // namespace

// Hits at one distance go to the collider the broadphase walk meets first, as they always have:
// the rays below pin which one that is, from the front and from the back.
TEST(PhysicsQueries, ATieGoesToTheColliderTheWalkMeetsFirst) {
    fixture::World w;
    w.load(kTiedScene);
    w.runFrames(2);
    auto* world = w.engine.module<PhysicsWorld>();
    // The offsets in x and y are small enough that each of the eight boxes covers both rays, so
    // all of them tie: at 4.5 from the front, and from z 7 at 1.5, their back faces being at 5.5.
    // The second ray starts before the wall's face at 7.5 and heads away from it.
    auto front = world->raycast({0, 0, 0}, {0, 0, 1}, 20);
    auto back = world->raycast({0.05f, 0.05f, 7}, {0, 0, -1}, 20);
    ASSERT_TRUE(front && back);
    // The distance is the same whichever box wins, so only the name shows a change in the order of
    // the walk or in how ties are settled.
    EXPECT_EQ(front->gameObject->name, "T7");
    EXPECT_FLOAT_EQ(front->distance, 4.5f);
    EXPECT_EQ(back->gameObject->name, "T7");
    EXPECT_FLOAT_EQ(back->distance, 1.5f);
}
