// Agents sent to the same point on the same mesh share its snap onto the mesh; each answer is the
// one the agent would get had nobody asked before it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavigationWorld;
using engine::NavMeshAgent;
using engine::Vec3;
using navtest::agent;
using navtest::box;
using navtest::floorBox;
using navtest::scene;

namespace {

struct SnapAnswer {
    bool ok = false;
    bool pathComplete = false;
    Vec3 destination{0.0f};
    float remainingDistance = 0.0f;
};

bool sameSnapBits(const SnapAnswer& x, const SnapAnswer& y) {
    return x.ok == y.ok && x.pathComplete == y.pathComplete &&
           std::memcmp(&x.destination, &y.destination, sizeof x.destination) == 0 &&
           std::memcmp(&x.remainingDistance, &y.remainingDistance, sizeof(float)) == 0;
}

// A ground floor with an upper floor over its middle, and a carving crate parked in a corner.
std::string snapScene() {
    return scene({floorBox("Ground", -10, 10, -10, 10), box("Upper", {0, 2.9f, 0}, {8, 0.2f, 8}),
                  R"({"name": "Crate", "position": [-8, 0.5, 8], "components": [)"
                  R"({"type": "NavMeshObstacle", "shape": "box", "size": [3, 1, 3], "carving": true}]})",
                  agent("First", {-8, 0, -8}), agent("Second", {8, 0, -8})});
}

struct SnapCase {
    const char* what;
    Vec3 firstGoal, secondGoal;
    std::function<void(fixture::World&)> change;  // between the two asks
    uint64_t snaps;                               // the second ask's snaps
};

}  // namespace

TEST(NavGoalSnap, AGoalAskedAgainOnTheSameMeshSharesItsSnapAndAnythingElseSnapsAfresh) {
    const auto step = [](fixture::World& w) { w.engine.step(engine::Time::kFixedDeltaTime); };
    const Vec3 open{6, 0, 6};
    const SnapCase cases[] = {
        {"the same goal", open, open, [](fixture::World&) {}, 0},
        {"the same goal a step later", open, open, step, 0},
        // Under the upper floor and on top of it: the same x and z, another polygon.
        {"a goal only higher", {1, 0.1f, 1}, {1, 3.1f, 1}, [](fixture::World&) {}, 1},
        {"a goal a hair aside", open, open + Vec3(1e-5f, 0, 0), [](fixture::World&) {}, 1},
        // The crate's hole takes the goal's polygon: the kept snap lies in the hole.
        {"the same goal after a carve over it", open, open,
         [&](fixture::World& w) {
             w.find("Crate")->transform().setPosition({6, 0.5f, 6});
             step(w);
         },
         1},
        {"the same goal after a rebuild", open, open,
         [](fixture::World& w) { w.engine.module<NavigationWorld>()->rebuild(); }, 1},
        {"a goal nowhere near, twice", {60, 0, 60}, {60, 0, 60}, [](fixture::World&) {}, 0},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // With `ask`, the first agent asks before the change; without, nobody asks before the second.
        const auto run = [&](bool ask, SnapAnswer* firstAnswer, uint64_t* secondSnaps) {
            fixture::World w;
            w.load(snapScene());
            auto& nav = *w.engine.module<NavigationWorld>();
            auto& first = *w.find("First")->get<NavMeshAgent>();
            auto& second = *w.find("Second")->get<NavMeshAgent>();
            if (ask) {
                const bool ok = first.setDestination(c.firstGoal);
                *firstAnswer = {ok, first.pathComplete, first.destination, first.remainingDistance};
                first.resetPath();  // no path left to plan again when the mesh changes
            }
            c.change(w);
            const uint64_t before = nav.goalSnaps();
            const bool ok = second.setDestination(c.secondGoal);
            if (secondSnaps) *secondSnaps = nav.goalSnaps() - before;
            return SnapAnswer{ok, second.pathComplete, second.destination, second.remainingDistance};
        };
        SnapAnswer firstAnswer;
        uint64_t snaps = 0;
        const SnapAnswer shared = run(true, &firstAnswer, &snaps);
        const SnapAnswer alone = run(false, nullptr, nullptr);
        EXPECT_EQ(snaps, c.snaps);
        EXPECT_TRUE(sameSnapBits(shared, alone)) << "not the answer of an agent asking alone";
        EXPECT_EQ(firstAnswer.ok, shared.ok);
    }
}

// The answers that differ do differ: a snap kept for another goal or another mesh would not pass.
TEST(NavGoalSnap, TheCasesThatSnapAfreshGetAnotherPoint) {
    fixture::World w;
    w.load(snapScene());
    auto& first = *w.find("First")->get<NavMeshAgent>();
    auto& second = *w.find("Second")->get<NavMeshAgent>();
    ASSERT_TRUE(first.setDestination({1, 0.1f, 1}));
    ASSERT_TRUE(second.setDestination({1, 3.1f, 1}));
    EXPECT_NEAR(first.destination.y, 0.0f, 0.2f);
    EXPECT_NEAR(second.destination.y, 3.0f, 0.2f);

    const Vec3 open{6, 0, 6};
    ASSERT_TRUE(first.setDestination(open));
    const Vec3 before = first.destination;
    first.resetPath();
    w.find("Crate")->transform().setPosition({6, 0.5f, 6});
    w.engine.step(engine::Time::kFixedDeltaTime);
    ASSERT_TRUE(second.setDestination(open));
    EXPECT_GT(navtest::flatDistance(second.destination, before), 1.0f) << "snapped out of the crate's hole";
}
