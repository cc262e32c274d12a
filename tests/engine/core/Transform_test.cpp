// Transforms and the engine's rotation conventions.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "CoreTypes.h"

using engine::Quat;
using engine::Transform;
using engine::Vec3;
namespace math = engine::math;

namespace {

// Checks that transforms keep their poses consistent through writes, reparenting and bad input,
// and that the math helpers follow the engine's rotation conventions. The hierarchy tests build
// small chains of objects, write to one link and read the world pose or a change stamp at another.
// The math tests compare turned vectors or the angle between rotations, because one rotation can
// be written as several quaternions or Euler triples. Near comparisons are the rule; the last test
// compares exactly, against poses it composes itself from the local ones.
void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << "x";
    EXPECT_NEAR(a.y, b.y, tol) << "y";
    EXPECT_NEAR(a.z, b.z, tol) << "z";
}

bool finite(const Vec3& v) {
    return math::isFinite(v);
}

struct Transforms : ::testing::Test {
    engine::Engine e;
};

// The rows use only even scales. Under an unevenly scaled parent a turned child would be sheared,
// which a position, a rotation and a scale cannot express, so its world pose could not be kept in
// full.
struct ParentCase {
    const char* name;
    Vec3 parentPos, parentEuler, parentScale;
};

class Reparenting : public Transforms, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(Reparenting, KeepsTheWorldPoseUnlessToldNot) {
    const ParentCase& c = GetParam();
    auto parent = e.createObject("Parent");
    parent->transform().setPosition(c.parentPos);
    parent->transform().setEulerAngles(c.parentEuler);
    parent->transform().setLocalScale(c.parentScale);
    auto child = e.createObject("Child");
    Transform& t = child->transform();
    t.setPosition({1, 2, 3});
    t.setEulerAngles({10, 20, 30});
    const Quat rot = t.rotation();

    // By default the world pose is kept and the local one is worked out anew.
    t.setParent(&parent->transform());
    expectNear(t.position(), {1, 2, 3});
    EXPECT_LT(math::angle(t.rotation(), rot), 0.01f);
    // Under the Scaled parent this holds only if the child's local scale has become 0.5, as 2 *
    // 0.5 = 1.
    expectNear(t.lossyScale(), {1, 1, 1});

    t.setParent(nullptr);
    expectNear(t.position(), {1, 2, 3});
    EXPECT_LT(math::angle(t.rotation(), rot), 0.01f);

    // With no parent the local position is also the world position, so this sets the pose that the
    // next call must leave alone.
    t.setLocalPosition({0, 1, 0});
    // With false the local pose is kept and the child jumps in the world. In the Scaled row {0, 1,
    // 0} is doubled, the turn about Y leaves it as it is, and the parent's {-1, 4, 0} is added,
    // giving {-1, 6, 0}.
    t.setParent(&parent->transform(), false);
    expectNear(t.localPosition(), {0, 1, 0});
    expectNear(t.position(), parent->transform().transformPoint({0, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Transforms, Reparenting,
                         ::testing::Values(ParentCase{"Moved", {5, 0, -2}, {0, 0, 0}, {1, 1, 1}},
                                           ParentCase{"Turned", {5, 0, -2}, {30, 60, 90}, {1, 1, 1}},
                                           ParentCase{"Scaled", {-1, 4, 0}, {0, 45, 0}, {2, 2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transforms, ANodeCannotBeParentedUnderItsOwnChild) {
    auto a = e.createObject("A");
    auto b = e.createObject("B", &a->transform());
    // The call is refused as a whole, so both links stay as they were. A loop of parents would
    // leave any walk up to the root, such as the one in composedPosition, without an end.
    a->transform().setParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

struct EulerCase {
    const char* name;
    Vec3 in, out;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, IsInZeroTo360) {
    const Vec3 got = math::eulerAngles(math::euler(GetParam().in));
    expectNear(got, GetParam().out, 2e-3f);
    for (float v : {got.x, got.y, got.z}) {
        // The range is half open, so 360 itself must come back as 0. TinyNegative tries this:
        // -0.00001 + 360 rounds to exactly 360 in a float, so adding a full turn is not enough.
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
}

// Negative angles come back a full turn higher, as -30 does at 330. At StraightDown the Y and Z
// turns share one axis and many pairs give the same rotation; the row settles that the whole turn
// is read back as Y.
INSTANTIATE_TEST_SUITE_P(Math, EulerReadBack,
                         ::testing::Values(EulerCase{"Plain", {10, 20, 30}, {10, 20, 30}},
                                           EulerCase{"NegativeX", {-90, 0, 0}, {270, 0, 0}},
                                           EulerCase{"NegativeY", {0, -45, 0}, {0, 315, 0}},
                                           EulerCase{"PastAFullTurn", {0, 370, 0}, {0, 10, 0}},
                                           EulerCase{"AllNegative", {-30, -60, -10}, {330, 300, 350}},
                                           EulerCase{"TinyNegative", {0, 0, -0.00001f}, {0, 0, 0}},
                                           EulerCase{"StraightDown", {90, 30, 0}, {90, 30, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Math, EulerIsAppliedZThenXThenY) {
    const Quat q = math::euler({90, 90, 0});
    expectNear(q * math::kForward, {0, -1, 0});  // X first turns forward down, Y then leaves it
    // X turns up onto forward, then Y turns forward onto right. With Y applied first, up would end
    // as forward instead.
    expectNear(q * math::kUp, {1, 0, 0});
    expectNear(math::euler({0, 90, 0}) * math::kForward, {1, 0, 0});
    expectNear(math::euler({0, 0, 90}) * math::kRight, {0, 1, 0});
}

TEST(Math, AnyRotationSurvivesTheRoundTripThroughEuler) {
    engine::Random r(7);
    for (int i = 0; i < 200; ++i) {
        const Quat q = math::euler({r.range(-180.f, 180.f), r.range(-180.f, 180.f), r.range(-180.f, 180.f)});
        // The rotations are compared and not the angles, since different triples can mean the same
        // turn: {120, 0, 0} and {60, 180, 180} are one rotation.
        EXPECT_LT(math::angle(math::euler(math::eulerAngles(q)), q), 0.05f);
    }
}

TEST_F(Transforms, LookAtTurnsTheForwardAxisOntoThePoint) {
    auto o = e.createObject("Eye");
    Transform& t = o->transform();
    t.setPosition({1, 1, 1});
    // The point is {10, 0, 10} away from the eye, so only the direction {1, 0, 1} should be left
    // of it.
    t.lookAt({11, 1, 11});
    expectNear(t.forward(), math::normalized({1, 0, 1}));
    expectNear(t.up(), {0, 1, 0});

    t.lookAt({1, 1, 1});  // onto itself: stays as it was
    expectNear(t.forward(), math::normalized({1, 0, 1}));

    // The view direction is now parallel to the default world up, so the two give no sideways
    // axis. Which one is picked instead is left open; the axes need only be finite and square to
    // each other.
    t.lookAt({1, 9, 1});  // straight up
    expectNear(t.forward(), {0, 1, 0});
    EXPECT_TRUE(finite(t.up()) && finite(t.right()));
    EXPECT_NEAR(glm::dot(t.up(), t.right()), 0, 1e-4f);

    t.lookAt({1, 1, 5}, {1, 0, 0});  // a world up of its own
    expectNear(t.forward(), {0, 0, 1});
    expectNear(t.up(), {1, 0, 0});
}

TEST(Math, RotateTowardsMovesByAtMostTheStep) {
    // The vector form takes its step in radians and, last, the most the length may change.
    // math::angle answers in degrees, hence the kRad2Deg: 0.1 rad is about 5.73 degrees.
    const Vec3 v = math::rotateTowards({0, 0, 1}, {1, 0, 0}, 0.1f, 0.0f);
    EXPECT_NEAR(math::angle({0, 0, 1}, v), 0.1f * math::kRad2Deg, 1e-3f);
    EXPECT_NEAR(math::magnitude(v), 1, 1e-5f);
    // 5 rad is more than the quarter turn between the two, so the result must stop at the target
    // and not swing past it.
    expectNear(math::rotateTowards({0, 0, 1}, {1, 0, 0}, 5.0f, 0.0f), {1, 0, 0});
    const Vec3 back = math::rotateTowards({0, 0, 1}, {0, 0, -1}, 0.5f, 0.0f);  // opposite: some axis
    EXPECT_NEAR(math::angle({0, 0, 1}, back), 0.5f * math::kRad2Deg, 1e-3f);
    // The directions already agree, so only the length moves: from 1 towards 3 by at most 0.5.
    expectNear(math::rotateTowards({0, 0, 1}, {0, 0, 3}, 0.1f, 0.5f), {0, 0, 1.5f});

    // The quaternion form takes its step in degrees. Of the 90 between a and b, a step of 30 goes
    // part of the way and one of 120 ends at b.
    const Quat a = math::identity(), b = math::euler({0, 90, 0});
    EXPECT_NEAR(math::angle(a, math::rotateTowards(a, b, 30)), 30, 1e-2f);
    EXPECT_LT(math::angle(b, math::rotateTowards(a, b, 120)), 1e-3f);
}

TEST(Math, FromToRotationTurnsOneDirectionOntoTheOther) {
    // Besides plain pairs there are equal directions of unequal length and two opposite pairs. For
    // both kinds the cross product is zero and gives no axis to turn about.
    const Vec3 cases[][2] = {
        {{0, 1, 0}, {0, 0, 1}},  {{0, 1, 0}, {1, 1, 0}},  {{0, 2, 0}, {0, 5, 0}},
        {{0, 1, 0}, {0, -1, 0}}, {{1, 0, 0}, {-3, 0, 0}}, {{0.3f, -2, 1}, {4, 1, -1}},
    };
    for (const auto& [from, to] : cases) {
        const Quat q = math::fromToRotation(from, to);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        expectNear(q * math::normalized(from), math::normalized(to));
    }
    // The shortest turn: a direction square to both axes stays put.
    expectNear(math::fromToRotation({0, 1, 0}, {0, 0, 1}) * Vec3(1, 0, 0), {1, 0, 0});
    // A zero vector has no direction to turn from, so the answer is no rotation.
    const Quat none = math::fromToRotation({0, 0, 0}, {0, 1, 0});
    EXPECT_LT(math::angle(none, math::identity()), 1e-3f);
}

TEST(Math, SlerpTakesTheShorterArcAndClampsItsFactor) {
    const Quat a = math::identity(), b = math::euler({0, 90, 0});
    struct Case {
        float t, degreesFromA;
    } cases[] = {{0, 0}, {0.5f, 45}, {1, 90}, {-1, 0}, {2, 90}};
    // Factors outside 0 to 1 are clamped: -1 stays at a, 0 degrees away, and 2 stops at b, 90
    // degrees away.
    for (const auto& c : cases) {
        const Quat q = math::slerp(a, b, c.t);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << c.t;
        EXPECT_NEAR(math::angle(a, q), c.degreesFromA, 1e-2f) << c.t;
    }
    // -b is the same rotation as b: the halfway point is still 45 degrees away, not 135.
    EXPECT_NEAR(math::angle(a, math::slerp(a, -b, 0.5f)), 45, 1e-2f);
    // An unnormalised input counts as its direction; a zero one as no rotation.
    EXPECT_NEAR(math::angle(b, math::slerp(a, b * 3.0f, 1)), 0, 1e-2f);
    const Quat fromZero = math::slerp(Quat(0, 0, 0, 0), b, 0.5f);
    EXPECT_TRUE(math::isFinite(fromZero));
    EXPECT_NEAR(math::angle(a, fromZero), 45, 1e-2f);
}

TEST_F(Transforms, ZeroScaleNeverMakesNaN) {
    auto parent = e.createObject("Flat");
    parent->transform().setPosition({2, 0, 0});
    parent->transform().setLocalScale({0, 0, 0});
    auto child = e.createObject("Child", &parent->transform());
    Transform& t = child->transform();
    t.setLocalPosition({1, 1, 1});
    // The zero scale flattens every local offset, so the child sits exactly on its parent whatever
    // its local position.
    expectNear(t.position(), {2, 0, 0});
    // No local position can give this world position, since it would take a division by the zero
    // scale. What is stored instead is left open as long as it is finite.
    t.setPosition({5, 5, 5});
    EXPECT_TRUE(finite(t.localPosition()));
    EXPECT_TRUE(finite(parent->transform().inverseTransformPoint({3, 3, 3})));
    auto loose = e.createObject("Loose");
    loose->transform().setPosition({1, 2, 3});
    // Keeping the world pose here would need a local scale of 1 / 0, so the reparenting meets the
    // same division for scale as for position.
    loose->transform().setParent(&parent->transform());
    EXPECT_TRUE(finite(loose->transform().localPosition()));
    EXPECT_TRUE(finite(loose->transform().localScale()));
    const glm::mat4 m = t.worldToLocal();
    // A matrix that flattens space has no inverse, so all sixteen entries are checked: three of
    // each column as a Vec3 and the fourth by itself.
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(finite(Vec3(m[c])) && std::isfinite(m[c][3])) << "column " << c;
}

TEST_F(Transforms, NonFiniteValuesAreRefusedWithALogLine) {
    auto o = e.createObject("Box");
    o->transform().setPosition({1, 2, 3});
    // One bad component refuses the whole vector; the finite zeros beside it must not be stored
    // either.
    o->transform().setPosition({NAN, 0, 0});
    o->transform().setRotation(Quat(NAN, 0, 0, 0));
    expectNear(o->transform().position(), {1, 2, 3});
    EXPECT_TRUE(math::isFinite(o->transform().rotation()));
    // One line for each refused write, and none for the good one before them.
    EXPECT_EQ(coretest::errorLogs(e).size(), 2u);
}

TEST_F(Transforms, TheWorldStampRisesWhenAnAncestorMoves) {
    auto root = e.createObject("Root");
    auto mid = e.createObject("Mid", &root->transform());
    auto leaf = e.createObject("Leaf", &mid->transform());
    const uint64_t before = leaf->transform().worldStamp();
    // Reading the stamp does not raise it, so a caller can hold on to a value and compare it
    // later.
    EXPECT_EQ(leaf->transform().worldStamp(), before);
    root->transform().setPosition({0, 1, 0});
    // Nothing was written to the leaf itself; its world pose changed through the root two levels
    // up. Only the order of the stamps is checked, not by how much they rise.
    EXPECT_GT(leaf->transform().worldStamp(), before);
}

// A subtree stamp rises for every write at or below its transform, a child taken away included,
// and for nothing else: each row writes somewhere about a chain Root/Mid/Leaf beside Other.
TEST_F(Transforms, TheSubtreeStampRisesForEveryChangeAtOrBelowIt) {
    auto root = e.createObject("Root");
    auto mid = e.createObject("Mid", &root->transform());
    auto leaf = e.createObject("Leaf", &mid->transform());
    auto other = e.createObject("Other");
    // The rows run in order on the same four objects, so each starts from the hierarchy the one
    // before it left; the row that puts the leaf back needs the one that took it away.
    const struct {
        const char* what;
        std::function<void()> change;
        bool root, mid, leaf, other;  // whose stamps rise
    } rows[] = {
        {"the leaf moved",
         [&] {
             leaf->transform().setLocalPosition({1, 0, 0});
         },
         true, true, true, false},
        {"the leaf turned",
         [&] {
             leaf->transform().setLocalEulerAngles({0, 30, 0});
         },
         true, true, true, false},
        {"the middle scaled", [&] { mid->transform().setLocalScale(Vec3(2)); }, true, true, false, false},
        {"the root moved",
         [&] {
             // Only the root's stamp rises, although everything below it moves in the world. This
             // stamp looks down the tree, where worldStamp looks up it.
             root->transform().setPosition({0, 1, 0});
         },
         true, false, false, false},
        {"the other moved",
         [&] {
             other->transform().setPosition({0, 1, 0});
         },
         false, false, false, true},
        {"the leaf hung under the other, its pose kept",
         [&] { leaf->transform().setParent(&other->transform()); }, true, true, true, true},
        {"and back, its local pose kept", [&] { leaf->transform().setParent(&mid->transform(), false); },
         true, true, true, true},
        {"the middle made a root", [&] { mid->transform().setParent(nullptr, false); }, true, true, false,
         false},
        {"nothing written", [] {}, false, false, false, false},
    };
    for (const auto& r : rows) {
        // The stamps are taken anew for each row, so a rise from an earlier row cannot pass for
        // one from this row.
        const uint64_t was[] = {root->transform().subtreeStamp(), mid->transform().subtreeStamp(),
                                leaf->transform().subtreeStamp(), other->transform().subtreeStamp()};
        r.change();
        // Comparing the rise with the flag checks both ways: a stamp that should have risen and
        // did not fails, and so does one that rose without cause.
        EXPECT_EQ(root->transform().subtreeStamp() > was[0], r.root) << r.what << ": root";
        EXPECT_EQ(mid->transform().subtreeStamp() > was[1], r.mid) << r.what << ": middle";
        EXPECT_EQ(leaf->transform().subtreeStamp() > was[2], r.leaf) << r.what << ": leaf";
        EXPECT_EQ(other->transform().subtreeStamp() > was[3], r.other) << r.what << ": other";
    }
}

// The world pose worked out from the chain's local poses, top down, in the setters' own order.
Vec3 composedPosition(const Transform& t) {
    Vec3 p = t.localPosition();
    // The loop climbs from the parent to the root, and at each step scales, then turns, then
    // moves. After the first row of the test below, {0.25, 0, 1} becomes {0.25, 1, 1} at the
    // middle and {1.25, 3, 4} at the root.
    for (const Transform* a = t.parent(); a; a = a->parent())
        p = a->localRotation() * (a->localScale() * p) + a->localPosition();
    return p;
}
// Recurses to the root and multiplies on the way back, each parent's rotation to the left of its
// child's. Scale plays no part in it.
Quat composedRotation(const Transform& t) {
    return t.parent() ? composedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// World poses are kept between writes: each row writes somewhere in a chain read just before,
// and the leaf's pose must be the chain's as it now stands, to the bit.
TEST_F(Transforms, AWorldPoseReadAgainFollowsEveryWriteAboveIt) {
    auto root = e.createObject("Root");
    auto mid = e.createObject("Mid", &root->transform());
    auto leaf = e.createObject("Leaf", &mid->transform());
    auto other = e.createObject("Other");
    // The other object has a pose of its own, so hanging the middle under it with the local pose
    // unchanged by mistake would show in the result.
    other->transform().setPosition({5, 0, -2});
    other->transform().setEulerAngles({0, 90, 0});
    mid->transform().setLocalPosition({0, 1, 0});
    leaf->transform().setLocalPosition({0.25f, 0, 1});
    Transform& r = root->transform();
    Transform& m = mid->transform();
    Transform& l = leaf->transform();
    const struct {
        const char* name;
        std::function<void()> write;
    } rows[] = {
        {"root moved",
         [&] {
             r.setPosition({1, 2, 3});
         }},
        {"root turned",
         [&] {
             r.setEulerAngles({0, 30, 0});
         }},
        {"root scaled",
         [&] {
             // The uneven scale meets a root already turned by 30 degrees, so scaling after
             // turning would give another position. With an even scale the two orders would agree.
             r.setLocalScale({2, 1, 0.5f});
         }},
        {"mid moved",
         [&] {
             m.setLocalPosition({0, 0.5f, 2});
         }},
        {"mid turned",
         [&] {
             m.setLocalEulerAngles({10, 0, 45});
         }},
        {"leaf moved",
         [&] {
             l.setLocalPosition({-1, 0, 0});
         }},
        {"leaf turned",
         [&] {
             l.setLocalEulerAngles({0, 0, 90});
         }},
        {"mid put under another, pose kept", [&] { m.setParent(&other->transform()); }},
        {"the other moved",
         [&] {
             // The middle hangs under the other object at this point, so this write too must reach
             // the leaf. It has to stay between the two rows that move the middle there and back.
             other->transform().setPosition({-3, 1, 0});
         }},
        {"mid put back, local pose kept", [&] { m.setParent(&r, false); }},
        {"leaf taken out", [&] { l.setParent(nullptr, false); }},
        {"leaf put back", [&] { l.setParent(&m, false); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (void)l.position();
        (void)l.rotation();
        (void)m.position();
        // The world poses were read just before this, so that there is a kept pose for the write
        // to make stale. Without those reads a missed update could go unseen.
        row.write();
        const Vec3 p = composedPosition(l);
        const Quat q = composedRotation(l);
        // Equality is exact, so the helpers above must do their arithmetic in the same order as
        // the transform does; a harmless-looking regrouping there can change the last bit.
        EXPECT_EQ(l.position(), p);
        EXPECT_EQ(l.rotation(), q);
        EXPECT_EQ(l.position(), p) << "read twice";
        // The middle is checked by itself, since it must also be right in the rows that write only
        // to the leaf or take it out.
        EXPECT_EQ(m.position(), composedPosition(m));
    }
}

}  // namespace
