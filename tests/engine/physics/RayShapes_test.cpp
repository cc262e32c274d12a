// Rays against each kind of shape: from outside, grazing its edge, from inside and from its
// surface. The figures are what the queries have always answered; they must not drift.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// One shape every 10 m along x, nothing else near. The cart is one body of two colliders.
constexpr const char* kShapes = R"({ "objects": [
    { "name": "Box", "static": true,
      "components": [ { "type": "BoxCollider", "size": [2, 1, 3] } ] },
    { "name": "TurnedBox", "position": [10, 0, 0], "rotation": [0, 30, 20], "scale": [1.5, 1, 1], "static": true,
      "components": [ { "type": "BoxCollider", "size": [1, 2, 1], "center": [0, 0.5, 0] } ] },
    { "name": "Ball", "position": [20, 0, 0], "static": true,
      "components": [ { "type": "SphereCollider", "radius": 0.75, "center": [0, 0.5, 0] } ] },
    { "name": "Pill", "position": [30, 0, 0], "static": true,
      "components": [ { "type": "CapsuleCollider", "radius": 0.4, "height": 2 } ] },
    { "name": "LyingPill", "position": [40, 0, 0], "rotation": [0, 45, 0], "static": true,
      "components": [ { "type": "CapsuleCollider", "radius": 0.3, "height": 1.6, "direction": 0 } ] },
    { "name": "Walker", "position": [50, 0, 0],
      "components": [ { "type": "CharacterController", "radius": 0.4, "height": 2, "center": [0, 1, 0] } ] },
    { "name": "Hull", "position": [60, 0, 0], "static": true,
      "components": [ { "type": "MeshCollider", "convex": true,
        "vertices": [[1, 0, 0], [-1, 0, 0], [0, 1, 0], [0, -1, 0], [0, 0, 1], [0, 0, -1]],
        "triangles": [0, 2, 4, 0, 4, 3, 0, 3, 5, 0, 5, 2, 1, 4, 2, 1, 3, 4, 1, 5, 3, 1, 2, 5] } ] },
    { "name": "Ground", "position": [70, 0, 0], "static": true,
      "components": [ { "type": "MeshCollider",
        "vertices": [[-2, 0, -2], [2, 0, -2], [2, 0, 2], [-2, 0, 2]], "triangles": [0, 2, 1, 0, 3, 2] } ] },
    { "name": "Cart", "position": [80, 0, 0],
      "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ],
      "children": [
        { "name": "CartBox", "position": [-1, 0, 0], "components": [ { "type": "BoxCollider" } ] },
        { "name": "CartBall", "position": [1, 0, 0], "components": [ { "type": "SphereCollider", "radius": 0.5 } ] } ] },
    { "name": "Zone", "position": [90, 0, 0], "static": true,
      "components": [ { "type": "SphereCollider", "isTrigger": true, "radius": 2 } ] }
] })";

// How far the answers may move. Bullet's convex cast, which answered these before, stops once the
// ray has come within a centimetre of the shape: on round shapes met at a slant that is a few
// millimetres early, on a line grazing the edge up to two centimetres, and its normal is the
// direction at that point.
struct Slack {
    // Both are absolute amounts that expectRow hands to EXPECT_NEAR: distance in the scene's units
    // along the ray, normal as a plain difference on x, y and z in turn, not an angle. The
    // constants below fill them by position, so swapping the two fields would swap every tolerance
    // without a compile error.
    float distance, normal;  // the normal's: on each component
};
// The default for a row that names no slack. It covers figures a little short of exact geometry:
// the side-on ray at Pill starts 5 away from the axis of a capsule of radius 0.4, so 4.6 is exact,
// and the row says 4.599058, under 1 mm off.
constexpr Slack kFaceOn{2e-3f, 5e-3f};
// For curved surfaces met off centre, where the normal strays further than the distance. The ray
// 0.5 beside the centre of Ball, radius 0.75, exactly meets it at 5 - sqrt(0.5625 - 0.25) =
// 4.440983 with normal x 0.5 / 0.75 = 0.667. The row holds 4.440482 and 0.642481: the distance
// would fit kFaceOn, the normal, 0.024 off, would not.
constexpr Slack kRound{1e-2f, 7e-2f};
// Near the rim a small sideways error becomes a large one along the ray. At 5 mm inside the edge
// of Ball the exact distance is 5 - sqrt(0.5625 - 0.555025) = 4.913542 against 4.896932 in the
// row, 1.7 cm apart and more than kRound allows. The normal needs the room as well: grazing
// CartBall, exact z is -0.199 and the row has -0.272802.
constexpr Slack kGrazing{2e-2f, 9e-2f};

// One ray and the answer expected for it. The tables fill this by position, so a new field belongs
// at the end with a default, or the existing rows stop meaning what they say.
struct RayRow {
    const char* name;
    // World space. dir need not be unit length, and several rows rely on that.
    Vec3 origin, dir;
    // How far the ray may reach. "box, short of it" turns on this: the face is 3.5 away and the
    // length is 3, so nothing may be hit.
    float length;
    // Never null, since expectRow reads its first character. It names whatever is met first, which
    // need not be the shape in the row's title: the ray along the top plane of Box passes it by
    // and is expected to hit TurnedBox.
    const char* hit;  // the object hit, "" for none
    // Measured in scene units, not in multiples of dir. In "box, outside, slanting" the ray needs
    // 2.5 along z to reach the face at -1.5, and {1, 0, 1.2} has length 1.562, so the figure is
    // 2.5 / 1.2 * 1.562 = 3.254. Not looked at when hit is "".
    float distance;
    // Unit length, in world space, facing back against the ray: a ray going +z onto a flat face
    // expects {0, 0, -1}. A row without a hit leaves it zero, and it is not compared.
    Vec3 normal;
    // Last, so that rows content with the tightest slack can leave it out.
    Slack slack = kFaceOn;
};

// clang-format off
const RayRow kRows[] = {
    {"box, outside, face on", {0, 0, -5}, {0, 0, 1}, 20, "Box", 3.5, {0, 0, -1}},
    {"box, outside, slanting", {-3, 0.2, -4}, {1, 0, 1.2}, 20, "Box", 3.254271, {0, 0, -1}},
    {"box, outside, from above", {0.3, 3, 0.4}, {0, -1, 0}, 20, "Box", 2.5, {0, 1, 0}},
    {"box, grazing inside its edge", {0.99, 0, -5}, {0, 0, 1}, 20, "Box", 3.5, {0, 0, -1}},
    {"box, near a corner", {-5, 0.45, -1.45}, {1, 0, 0}, 20, "Box", 4, {-1, 0, 0}},
    {"box, passing 5 mm wide", {1.005, 0, -5}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"box, passing 5 cm wide", {1.05, 0, -5}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"box, along the plane of its top", {-5, 0.5, 0}, {1, 0, 0}, 20, "TurnedBox", 13.999973, {-0.499994, -0.000002, -0.866029}},
    {"box, inside", {0, 0, 0}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"box, inside near a face", {0, 0, -1.45}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"box, on the surface, inward", {0, 0, -1.5}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"box, on the surface, outward", {0, 0, -1.5}, {0, 0, -1}, 20, "", 0, {0, 0, 0}},
    {"box, short of it", {0, 0, -5}, {0, 0, 1}, 3, "", 0, {0, 0, 0}},
    {"turned box, outside, level", {10, 0.5, -5}, {0, 0, 1}, 20, "TurnedBox", 4.422649, {-0.5, 0, -0.866026}},
    {"turned box, outside, from above", {10.2, 4, 0.1}, {0, -1, 0}, 20, "TurnedBox", 2.35887, {-0.29621, 0.939689, 0.17101}},
    {"turned box, outside, slanting", {7, -1, -3}, {1, 0.5, 1}, 20, "TurnedBox", 3.950956, {-0.500005, 0, -0.866023}},
    {"turned box, passing over an edge", {10.6, 1.2, -5}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"turned box, just under an edge", {10.6, 1.05, -5}, {0, 0, 1}, 20, "TurnedBox", 5.207295, {0.813798, 0.342018, -0.469846}},
    {"turned box, inside", {10, 0.5, 0}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"sphere, outside, head on", {20, 0.5, -5}, {0, 0, 1}, 20, "Ball", 4.25, {0, 0, -1}},
    {"sphere, outside, off centre", {20.5, 0.5, -5}, {0, 0, 1}, 20, "Ball", 4.440482, {0.642481, 0, -0.766302}, kRound},
    {"sphere, outside, slanting", {22, 3, 1}, {-1, -1.25, -0.5}, 20, "Ball", 2.604102, {0.596285, 0.745356, 0.298142}, kRound},
    {"sphere, grazing 5 cm inside", {20.7, 0.5, -5}, {0, 0, 1}, 20, "Ball", 4.730146, {0.941404, 0, -0.337283}, kRound},
    {"sphere, grazing 5 mm inside", {20.745, 0.5, -5}, {0, 0, 1}, 20, "Ball", 4.896932, {0.998031, 0, -0.062715}, kGrazing},
    {"sphere, skimming in from beside it", {20.8, 0.5, 0}, {-0.4, 0, 1}, 20, "Ball", 0.193306, {0.970944, 0, 0.239306}, kGrazing},
    {"sphere, passing just wide from beside it", {20.8, 0.5, 0}, {-0.3, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"sphere, passing 5 mm wide", {20.755, 0.5, -5}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"sphere, passing 5 cm wide", {20.8, 0.5, -5}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"sphere, inside", {20, 0.5, 0}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"sphere, inside near the surface", {20, 0.5, -0.7}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"sphere, on the surface, inward", {20, 0.5, -0.75}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"sphere, on the surface, outward", {20, 0.5, -0.75}, {0, 0, -1}, 20, "", 0, {0, 0, 0}},
    {"capsule, outside, side on", {30, 0, -5}, {0, 0, 1}, 20, "Pill", 4.599058, {0, -0.001569, -0.999999}},
    {"capsule, outside, onto its top", {30, 5, 0}, {0, -1, 0}, 20, "Pill", 4, {0, 1, 0}},
    {"capsule, outside, onto a cap", {30, 0.9, -5}, {0, 0, 1}, 20, "Pill", 4.735089, {0, 0.727101, -0.686531}, kRound},
    {"capsule, outside, slanting from below", {31, -2, -1}, {-1, 2, 1}, 20, "Pill", 1.755186, {0.706875, -0.022722, -0.706973}, kRound},
    {"capsule, grazing 2 cm inside", {30.38, 0, -5}, {0, 0, 1}, 20, "Pill", 4.870579, {0.930853, -0.001688, -0.365389}, kGrazing},
    {"capsule, passing 5 mm wide", {30.405, 0, -5}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"capsule, passing 5 cm wide", {30.45, 0, -5}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"capsule, inside along its axis", {30, 0, 0}, {0, 1, 0}, 20, "", 0, {0, 0, 0}},
    {"capsule, inside near the surface", {30, 0, -0.35}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"capsule, on the surface, inward", {30, 0, -0.4}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"capsule, on the surface, outward", {30, 0, -0.4}, {0, 0, -1}, 20, "", 0, {0, 0, 0}},
    {"lying capsule, outside, side on", {40, 0, -5}, {0, 0, 1}, 20, "LyingPill", 4.568638, {-0.689034, 0, -0.724729}, kRound},
    {"lying capsule, from above, middle", {40, 3, 0}, {0, -1, 0}, 20, "LyingPill", 2.698508, {0.002104, 0.999996, -0.002113}},
    {"lying capsule, from above, one end", {40.4, 3, -0.4}, {0, -1, 0}, 20, "LyingPill", 2.707273, {0.15178, 0.977088, -0.149202}, kRound},
    {"lying capsule, from above, other side", {40.4, 3, 0.4}, {0, -1, 0}, 20, "", 0, {0, 0, 0}},
    {"lying capsule, inside", {40, 0, 0}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"controller, outside, side on", {50, 1, -5}, {0, 0, 1}, 20, "Walker", 4.599057, {0, -0.00157, -0.999999}},
    {"controller, outside, from above", {50, 5, 0}, {0, -1, 0}, 20, "Walker", 3, {0, 1, 0}},
    {"controller, outside, low cap", {50, 0.2, -5}, {0, 0, 1}, 20, "Walker", 4.652354, {0, -0.560632, -0.828065}, kRound},
    {"controller, grazing 1 cm inside", {50.39, 1, -5}, {0, 0, 1}, 20, "Walker", 4.903996, {0.952319, -0.001158, -0.305101}, kGrazing},
    {"controller, inside", {50, 1, 0}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"controller, on the surface, inward", {50, 1, -0.4}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"convex mesh, outside, onto a corner", {60, 0, -5}, {0, 0, 1}, 20, "Hull", 3.999, {0, 0, -1}},
    {"convex mesh, outside, onto a face", {63, 3, -3}, {-1, -1, 1}, 20, "Hull", 4.617599, {0.577364, 0.577133, -0.577554}},
    {"convex mesh, grazing an edge", {60.45, 0, -5}, {0, 0, 1}, 20, "Hull", 4.448362, {0.707252, 0, -0.706962}},
    {"convex mesh, inside", {60, 0, 0}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"convex mesh, on a face, inward", {60.4, 0.2, -0.4}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
    {"concave mesh, from above", {70.5, 3, 0.5}, {0, -1, 0}, 20, "Ground", 3, {0, 1, 0}},
    {"concave mesh, from below (its back)", {70.5, -3, 0.5}, {0, 1, 0}, 20, "", 0, {0, 0, 0}},
    {"concave mesh, slanting", {68, 2, -1}, {1, -1, 0.5}, 20, "Ground", 3, {0, 1, 0}},
    {"concave mesh, on it, downward", {70.5, 0, 0.5}, {0, -1, 0}, 20, "", 0, {0, 0, 0}},
    {"compound, onto the box", {79, 0, -5}, {0, 0, 1}, 20, "CartBox", 4.5, {0, 0, -1}},
    {"compound, onto the sphere", {81, 0, -5}, {0, 0, 1}, 20, "CartBall", 4.5, {0, 0, -1}},
    {"compound, along both", {75, 0, 0}, {1, 0, 0}, 20, "CartBox", 3.500003, {-1, 0, 0}},
    {"compound, from inside the box", {79, 0, 0}, {1, 0, 0}, 20, "CartBall", 1.5, {-1, 0, 0}},
    {"compound, from inside the sphere", {81, 0, 0}, {-1, 0, 0}, 20, "CartBox", 1.499997, {1, 0, 0}},
    {"compound, grazing the sphere", {81.49, 0, -5}, {0, 0, 1}, 20, "CartBall", 4.895214, {0.96207, 0, -0.272802}, kGrazing},
    {"trigger, outside", {90, 0, -5}, {0, 0, 1}, 20, "Zone", 3, {0, 0, -1}},
    {"trigger, grazing", {91.98, 0, -5}, {0, 0, 1}, 20, "Zone", 4.705266, {0.981951, 0, -0.189136}, kGrazing},
    {"trigger, inside", {90, 0, 0}, {0, 0, 1}, 20, "", 0, {0, 0, 0}},
};
// clang-format on

void expectRow(PhysicsWorld& world, const RayRow& r) {
    // All rows fail at the same few lines below, so the trace is what tells which one it was.
    SCOPED_TRACE(r.name);
    // No trigger mode is passed here. The Zone rows expect a trigger collider to be hit, so they
    // depend on what the query does when none is given.
    const auto hit = world.raycast(r.origin, r.dir, r.length, physics::kAllLayers);
    // An empty name means the ray must meet nothing at all, not merely miss the shape it was aimed
    // at.
    if (!*r.hit) {
        // The message is built only when the check fails, that is when there is a hit, so reading
        // through it here never touches an empty result.
        EXPECT_FALSE(hit) << hit->gameObject->name << " at " << hit->distance;
        return;
    }
    // ASSERT rather than EXPECT, because the lines below read through hit. It returns from this
    // function only, so the caller's loop still goes on to the remaining rows.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, r.hit);
    EXPECT_NEAR(hit->distance, r.distance, r.slack.distance);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(hit->normal[k], r.normal[k], r.slack.normal) << "normal " << k;
    // Built from the distance just answered, not the one in the row, so the check is that the hit
    // agrees with itself and can be far tighter than the slack. Without normalize, a dir such as
    // {-1, -1.25, -0.5}, of length 1.677, would put the point that many times too far along.
    const Vec3 point = r.origin + glm::normalize(r.dir) * hit->distance;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(hit->point[k], point[k], 1e-4f) << "point " << k;
}

// The scene of kShapes, loaded and ready for rays.
struct ShapesWorld : fixture::World {
    ShapesWorld() {
        load(kShapes);
        // One frame passes before the first ray. The only Rigidbody is kinematic with gravity off,
        // so CartBox and CartBall still stand at x 79 and 81, where the compound rows aim.
        runFrames(1);
    }
    PhysicsWorld& physics() { return *engine.module<PhysicsWorld>(); }
};

// One world serves the whole table, as the rows only cast rays and none moves an object. A row
// added here must keep to that, or the rows after it would meet a changed scene.
TEST(RayShapes, EachShapeAnswersAsItAlwaysHas) {
    ShapesWorld w;
    for (const RayRow& r : kRows) expectRow(w.physics(), r);
}

// A ray that starts a hair outside a shape meets it at once. Bullet's cast missed the box and the
// capsules from there, having come within its centimetre before it moved, and met only the sphere.
TEST(RayShapes, ARayStartingJustOutsideMeetsTheShapeAtOnce) {
    // clang-format off
    const RayRow rows[] = {
        {"box, 1 mm outside", {0, 0, -1.501}, {0, 0, 1}, 20, "Box", 0.001, {0, 0, -1}},
        {"sphere, 2 mm outside", {20, 0.5, -0.752}, {0, 0, 1}, 20, "Ball", 0.002, {0, 0, -1}},
        {"capsule, 2 mm outside", {30, 0, -0.402}, {0, 0, 1}, 20, "Pill", 0.002, {0, 0, -1}},
        {"controller, 1 mm outside", {50, 1, -0.401}, {0, 0, 1}, 20, "Walker", 0.001, {0, 0, -1}},
    };
    // clang-format on
    ShapesWorld w;
    // These starts sit just beyond those of the "on the surface" rows in kRows, and the answers
    // differ: from z -1.5 Box must not be hit, from z -1.501 it must, at 0.001. With the default
    // slack of 2 mm the distance says little here; the hit itself and its normal carry the test.
    for (const RayRow& r : rows) expectRow(w.physics(), r);
}

}  // namespace
