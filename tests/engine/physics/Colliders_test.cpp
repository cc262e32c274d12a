// Collider shapes: world triangles for the nav mesh, scaled shapes, mesh colliders (inline, named,
// broken, switched to convex) and copies of templates.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// Every triangle faces away from `inside`, and every vertex lies within `reach` of it.
void expectOutward(const std::vector<Vec3>& v, const std::vector<int>& idx, const Vec3& inside, float reach) {
    // A failed ASSERT here leaves only this helper, so the calling test carries on with its next
    // check.
    ASSERT_EQ(idx.size() % 3, 0u);
    for (size_t i = 0; i < idx.size(); i += 3) {
        // The cross product gives the side the winding faces, and the vector from `inside` to the
        // triangle's centroid gives the outward side. A positive dot means they agree. A triangle
        // with no area yields 0 and fails, and `inside` has to lie strictly within a convex shape
        // for the test to hold.
        const Vec3 a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside), 0.0f)
            << "triangle " << i / 3;
    }
    // This covers vertices no triangle uses too, so `v` may hold one shape only.
    for (const Vec3& p : v) EXPECT_LE(glm::length(p - inside), reach + 1e-4f);
}

TEST(Colliders, WorldTrianglesOfEachShape) {
    fixture::World w;
    w.load(R"({ "objects": [
        { "name": "Box", "position": [1, 2, 3], "rotation": [0, 30, 0], "scale": [2, 1, 1],
          "components": [ { "type": "BoxCollider", "size": [1, 2, 3], "center": [0, 1, 0] } ] },
        { "name": "Ball", "position": [0, 5, 0], "components": [ { "type": "SphereCollider", "radius": 0.75 } ] },
        { "name": "Pill", "position": [0, -5, 0], "rotation": [0, 0, 90],
          "components": [ { "type": "CapsuleCollider", "radius": 0.5, "height": 3 } ] },
        { "name": "Mirror", "scale": [-1, 1, 1], "components": [ { "type": "BoxCollider" } ] } ] })");
    std::vector<Vec3> v;
    std::vector<int> idx;
    // The centre offset [0, 1, 0] lies on the turn axis and y is unscaled, so the box's middle is
    // (1, 3, 3). Half sizes are 1 * 2 / 2 = 1, 2 / 2 = 1 and 3 / 2 = 1.5, which gives the corner
    // distance used as the reach and a top at 3 + 1 = 4.
    w.find("Box")->get<BoxCollider>()->appendWorldTriangles(v, idx);
    // Corners are shared between faces: 8 vertices, and 6 faces * 2 triangles * 3 indices = 36.
    EXPECT_EQ(v.size(), 8u);
    EXPECT_EQ(idx.size(), 36u);
    expectOutward(v, idx, {1, 3, 3}, glm::length(Vec3(1, 1, 1.5f)));
    float top = -1e9f;
    for (auto& p : v) top = std::max(top, p.y);
    EXPECT_NEAR(top, 4.0f, 1e-4f);

    // Appending keeps what is there and offsets the indices.
    const size_t before = v.size();
    std::vector<int> more;
    w.find("Ball")->get<SphereCollider>()->appendWorldTriangles(v, more);
    for (int i : more) EXPECT_GE(i, static_cast<int>(before));
    std::vector<Vec3> ball(v.begin() + before, v.end());
    // The ball's vertices were copied out to start at 0, so its indices have to drop by the 8 box
    // corners as well.
    for (int& i : more) i -= static_cast<int>(before);
    expectOutward(ball, more, {0, 5, 0}, 0.75f);

    v.clear();
    idx.clear();
    w.find("Pill")->get<CapsuleCollider>()->appendWorldTriangles(v, idx);
    // The height of 3 includes the round caps, so the farthest point is 3 / 2 = 1.5 from the
    // middle.
    expectOutward(v, idx, {0, -5, 0}, 1.5f);
    float maxX = 0;
    for (auto& p : v) maxX = std::max(maxX, std::abs(p.x));
    EXPECT_NEAR(maxX, 1.5f, 1e-3f);  // lying along x after the turn

    v.clear();
    idx.clear();
    // A scale of -1 on one axis reverses the winding of every triangle, so the indices must be
    // reordered for the faces to still point outward.
    w.find("Mirror")->get<BoxCollider>()->appendWorldTriangles(v, idx);
    expectOutward(v, idx, {0, 0, 0}, 1.0f);
}

// Vertices come both as nested triples and as one flat list. Quad's order 0, 2, 1 makes its normal
// point up, which the raycasts from above rely on. Broken has a single vertex, so its indices 1
// and 2 point past the end.
constexpr const char* kMeshAssets = R"({ "meshes": {
    "Quad": { "vertices": [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]], "triangles": [0, 2, 1, 0, 3, 2] },
    "Tetra": { "vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1], "triangles": [0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3] },
    "Broken": { "vertices": [[0, 0, 0]], "triangles": [0, 1, 2] } } })";

TEST(Colliders, MeshCollidersFromAssetsAndInline) {
    fixture::World w;
    w.put("assets.json", kMeshAssets);
    w.load(R"({ "objects": [
        { "name": "Ground", "position": [0, 1, 0], "components": [ { "type": "MeshCollider", "mesh": "Quad" } ] },
        { "name": "Inline", "position": [20, 0, 0], "scale": [2, 2, 2], "components": [ { "type": "MeshCollider",
            "vertices": [[-1, 0, -1], [1, 0, -1], [0, 0, 1]], "triangles": [0, 2, 1] } ] } ] })");
    auto& world = *w.engine.module<PhysicsWorld>();
    auto hit = world.raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Ground");
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
    // A concave mesh has no back side to hit from below.
    EXPECT_FALSE(world.raycast({0, -5, 0}, {0, 1, 0}, 10.0f));
    EXPECT_TRUE(world.raycast({20, 5, 1.5f}, {0, -1, 0}));  // scaled: the far corner is at z 2

    std::vector<Vec3> v;
    std::vector<int> idx;
    w.find("Ground")->get<MeshCollider>()->appendWorldTriangles(v, idx);
    ASSERT_EQ(v.size(), 4u);
    // Vertices keep the asset's order, raised by the object's y of 1, and the indices are
    // unchanged because `v` started empty.
    EXPECT_EQ(v[0], Vec3(-5, 1, -5));
    EXPECT_EQ(idx, (std::vector<int>{0, 2, 1, 0, 3, 2}));
}

TEST(Colliders, BadMeshesAreReportedWithWhereTheyAre) {
    fixture::World w;
    w.put("assets.json", kMeshAssets);
    const std::string unknown = w.tryLoad(R"({ "objects": [ { "name": "M", "components": [
        { "type": "MeshCollider", "mesh": "Nope" } ] } ] })");
    EXPECT_NE(unknown.find("Nope"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("mesh"), std::string::npos) << unknown;
    const std::string broken = w.tryLoad(R"({ "objects": [ { "name": "M", "components": [
        { "type": "MeshCollider", "mesh": "Broken" } ] } ] })");
    EXPECT_NE(broken.find("out of range"), std::string::npos) << broken;

    // Bad inline data does not stop the load: it is logged with the index's place in the list (2)
    // and its value (7), and the object is left with nothing for a ray to hit.
    w.load(R"({ "objects": [ { "name": "Bad", "components": [
        { "type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1, 7] } ] } ] })");
    w.runFrames(2);
    EXPECT_TRUE(w.logged("MeshCollider on 'Bad': triangle index 2 (7) is out of range"));
    EXPECT_FALSE(w.engine.module<PhysicsWorld>()->raycast({0.2f, 1, 0}, {0, -1, 0}));
}

TEST(Colliders, ConvexSwitchLetsAMeshBodyFallAndRest) {
    fixture::World w;
    w.put("assets.json", kMeshAssets);
    w.load(R"({ "objects": [
        { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [20, 1, 20] } ] },
        { "name": "Rock", "position": [0, 3, 0], "components": [
            { "type": "MeshCollider", "mesh": "Tetra" }, { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    w.runFrames(3);
    auto rock = w.find("Rock");
    auto mesh = rock->get<MeshCollider>();
    // Concave on a kinematic body is fine; the ray sees its surface.
    EXPECT_TRUE(w.engine.module<PhysicsWorld>()->raycast({0.2f, 10, 0.2f}, {0, -1, 0}));
    // Both switches happen between two steps, convex first, so no step meets a dynamic body with a
    // concave mesh.
    mesh->convex = true;
    rock->get<Rigidbody>()->isKinematic = false;
    w.runSeconds(3.0);
    // The floor's top is at -0.5 + 0.5 = 0. The position is the rock's corner vertex, not its
    // middle, so it rests near 0 on any face that meets that corner; the band leaves room for
    // contact tolerance.
    const float y = rock->transform().position().y;
    EXPECT_GT(y, -0.3f);
    EXPECT_LT(y, 0.2f);
    // The origin inside the convex hull is not reported.
    const Vec3 inside = rock->transform().transformPoint({0.2f, 0.2f, 0.2f});
    // The local point's coordinates add up to 0.6, below the 1 of the slanted face, so the ray
    // starts within the hull however the rock has turned.
    auto hit = w.engine.module<PhysicsWorld>()->raycast(inside, {0, 1, 0}, 5.0f);
    // The name is read only when the check fails, which is when `hit` holds something.
    EXPECT_FALSE(hit) << hit->gameObject->name;
    EXPECT_FALSE(w.logged("MeshCollider"));
}

TEST(Colliders, ScaledShapesAndTemplateCopies) {
    fixture::World w;
    w.put("templates/Crate.json", R"({ "name": "Crate", "components": [
        { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "useGravity": false } ] })");
    w.load(R"({ "objects": [ { "name": "Big", "position": [0, 0, 10], "scale": [1, 1, 4],
        "components": [ { "type": "SphereCollider", "radius": 0.5 } ] } ] })");
    auto& world = *w.engine.module<PhysicsWorld>();
    auto hit = world.raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The largest scale is 4, so the radius is 0.5 * 4 = 2 and the near side stands at 10 - 2 = 8.
    EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);  // the radius grows with the largest scale

    GameObject* tmpl = w.engine.templateObject("Crate");
    ASSERT_NE(tmpl, nullptr);
    auto copy = w.engine.instantiate(*tmpl, {0, 0, 3}, math::identity());
    // No frame has run since the copy was made, so the query itself must find it, at z 3 in front
    // of Big.
    auto copyHit = world.raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(copyHit);
    EXPECT_EQ(copyHit->gameObject.get(), copy.get());
    EXPECT_EQ(copyHit->rigidbody.get(), copy->get<Rigidbody>().get());
    w.runFrames(2);
    // With gravity off and nothing touching it, the copy must not drift at all, hence the exact
    // comparison.
    EXPECT_EQ(copy->transform().position(), Vec3(0, 0, 3));
}

}  // namespace
