/*
 * Loads small scenes into a fixture::World, lets agents walk them and checks where they end up and
 * what state they report. A typical test builds floors and walls, gives an agent a goal with
 * setDestination, runs frames or seconds, then reads its transform, velocity, hasPath and
 * remainingDistance. Planning, warp() and enabling show their results within the call, so some
 * checks follow with no frame between, while walking needs the world to run. A frame is 1/60 s and
 * a fixed step 0.02 s, so a single frame may pass without any step. No world is shared between
 * tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavMeshAgent;
using engine::Vec3;
using navtest::agent;
using navtest::flatDistance;
using navtest::floorBox;
using navtest::scene;
using navtest::wall;

namespace {

// A 20 x 20 m room split by a wall along z = 0, open only between x = 6 and x = 10.
std::string splitRoom(const std::string& agentFields = "") {
    // agentFields is spliced into the agent's JSON, so it must be a list of "name": value pairs
    // without braces; left empty, the agent keeps its default settings.
    return scene({floorBox("Floor", -10, 10, -10, 10), wall("Wall", -10, 6, -0.2f, 0.2f),
                  agent("Walker", {-5, 0, -5}, agentFields)});
}

// The reference points at a component owned by the world, so it must not outlive w. A missing name
// is reported here by that name.
NavMeshAgent& agentOf(fixture::World& w, const std::string& name) {
    auto o = w.find(name);
    EXPECT_TRUE(o) << name;
    return *o->get<NavMeshAgent>();
}

// Steers an agent to another object's position in every fixed step, before the agent moves.
class Chase : public engine::Behaviour {
public:
    // Both references must be set right after the component is added, before the first fixed step
    // reads them.
    engine::Ref<NavMeshAgent> agent;
    engine::Ref<engine::GameObject> target;
    std::vector<Vec3> velocities;  // the agent's velocity as each step begins
    // Filled in the same call as velocities, so index i in both lists describes the same step.
    std::vector<float> distances;

protected:
    // Recording comes before setDestination, so an entry holds what the previous step left behind
    // and not an effect of the new plan.
    void fixedUpdate() override {
        velocities.push_back(agent->velocity);
        distances.push_back(flatDistance(agent->transform().position(), target->transform().position()));
        agent->setDestination(target->transform().position());
    }
};

}  // namespace

TEST(NavMeshAgent, WalksRoundAWallAndStopsWithinItsStoppingDistance) {
    fixture::World w;
    w.load(splitRoom(R"("stoppingDistance": 0.5)"));
    auto& a = agentOf(w, "Walker");
    ASSERT_TRUE(a.isOnNavMesh());
    // By way of the wall's end at (6, 0), each half is at least sqrt(11² + 5²), about 12.1 m, so
    // the whole way is over 24 m.
    const Vec3 goal{-5, 0, 5};
    ASSERT_TRUE(a.setDestination(goal));
    // The path is ready when setDestination returns; no frame has run yet.
    EXPECT_FALSE(a.pathPending);
    EXPECT_TRUE(a.hasPath);
    // Round the end of the wall, so well over the 10 m straight line.
    EXPECT_GT(a.remainingDistance, 20.0f);

    float last = a.remainingDistance;
    bool shrinking = true;
    // Twenty seconds of frames, far more than the walk takes, so the later rounds also watch the
    // agent standing at its goal.
    for (int i = 0; i < 20 * 60; ++i) {
        w.runFrames(1);
        const Vec3 p = a.transform().position();
        // The wall reaches 0.2 m either side of z = 0, and the band adds 0.5 m. An agent inside it
        // must be in the gap, beyond the wall's end at x = 6.
        if (std::abs(p.z) < 0.7f) {
            EXPECT_GT(p.x, 6.0f) << "through the wall at frame " << i;
        }
        // Frames without a fixed step leave the distance as it was, so equality has to pass; the
        // slack of 1e-4 absorbs float rounding.
        if (a.remainingDistance > last + 1e-4f) shrinking = false;
        last = a.remainingDistance;
    }
    EXPECT_TRUE(shrinking) << "remaining distance grew along the way";
    // Measured to the goal in a straight line, apart from the agent's own remainingDistance. The
    // two limits let it halt between 0.45 m and 0.51 m away.
    const float d = flatDistance(a.transform().position(), goal);
    EXPECT_LE(d, 0.5f + 0.01f);
    EXPECT_GE(d, 0.5f - 0.05f) << "crept on inside the stopping distance";
    EXPECT_EQ(a.velocity, Vec3(0.0f));
    EXPECT_LE(a.remainingDistance, a.stoppingDistance);

    // Stopped means stopped: no drift over further steps.
    const Vec3 stopped = a.transform().position();
    w.runSeconds(1);
    EXPECT_EQ(a.transform().position(), stopped);
}

TEST(NavMeshAgent, ReachingTheEndOfThePathDropsItAndZeroesTheVelocity) {
    fixture::World w;
    w.load(splitRoom());
    auto& a = agentOf(w, "Walker");
    ASSERT_TRUE(a.setDestination({-5, 0, -8}));
    w.runSeconds(3);
    EXPECT_LT(flatDistance(a.transform().position(), {-5, 0, -8}), 0.02f);
    // Unlike a halt at a stopping distance, arriving at the very end clears the path, and the
    // remaining distance then reads exactly 0.
    EXPECT_FALSE(a.hasPath);
    EXPECT_EQ(a.velocity, Vec3(0.0f));
    EXPECT_EQ(a.remainingDistance, 0.0f);
}

TEST(NavMeshAgent, UnreachableGoalGivesAPartialPathWhoseEndCountsAsReached) {
    fixture::World w;
    // An island 3 m off the main floor: it has a mesh, but no way onto it.
    w.load(scene(
        {floorBox("Floor", -10, 0, -5, 5), floorBox("Island", 3, 8, -2, 2), agent("Walker", {-5, 0, 0})}));
    auto& a = agentOf(w, "Walker");
    ASSERT_TRUE(a.setDestination({5, 0, 0}));
    EXPECT_TRUE(a.hasPath);
    EXPECT_FALSE(a.pathComplete) << "the path stops at the floor's edge";
    // destination keeps the snapped goal even though the path cannot get there, so it must not be
    // taken for the point where the walk ends.
    EXPECT_NEAR(a.destination.x, 5.0f, 0.01f) << "the goal itself is on the island's mesh";
    // Measured to the end of the partial path, the floor's edge, not to the goal.
    EXPECT_NEAR(a.remainingDistance, 4.5f, 0.3f);

    w.runSeconds(4);
    const Vec3 p = a.transform().position();
    // The floor ends at x = 0 and its mesh about 0.5 m before that, so the walk from x = -5 covers
    // about 4.5 m.
    EXPECT_NEAR(p.x, -0.5f, 0.3f);
    EXPECT_EQ(a.velocity, Vec3(0.0f));
    // The usual arrival test: no path pending, within the stopping distance, and no
    // path or standing still.
    EXPECT_FALSE(a.pathPending);
    EXPECT_LE(a.remainingDistance, a.stoppingDistance);
    EXPECT_TRUE(!a.hasPath || a.velocity == Vec3(0.0f));

    // Asking again for the same goal keeps it standing there, arrived.
    for (int i = 0; i < 30; ++i) {
        // Planning afresh from the partial path's end must again give a path ending there, with
        // nothing left to walk; otherwise an agent whose goal is reset each frame would never
        // count as arrived.
        EXPECT_TRUE(a.setDestination({5, 0, 0}));
        EXPECT_LE(a.remainingDistance, 0.01f);
        w.runFrames(1);
    }
    EXPECT_NEAR(a.transform().position().x, p.x, 1e-4f);

    // A goal on the floor it stands on is reached in full.
    ASSERT_TRUE(a.setDestination({-8, 0, 2}));
    // The earlier partial result must not stick to the new path.
    EXPECT_TRUE(a.pathComplete);
}

TEST(NavMeshAgent, OffMeshGoalSnapsToTheNearestPolygon) {
    struct Case {
        const char* what;
        Vec3 goal;
        Vec3 expected;
    };
    // The expected points lie about 0.5 m in from the solid edges: 10 - 0.5 = 9.5 at the floor's
    // rim and 0.2 + 0.5 = 0.7 beside the wall. The goal inside the wall is at z = 0.1, so the far
    // side, 0.6 m off, wins over the near side at -0.7, which is 0.8 m off.
    const Case cases[] = {
        {"beyond the floor's edge", {5, 0, 15}, {5, 0, 9.5f}},
        {"high above the floor", {-5, 6, 5}, {-5, 0, 5}},
        {"inside the wall", {-3, 1, 0.1f}, {-3, 0, 0.7f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        w.load(splitRoom());
        auto& a = agentOf(w, "Walker");
        ASSERT_TRUE(a.setDestination(c.goal));
        EXPECT_LT(flatDistance(a.destination, c.expected), 0.35f);
        // The longest of these ways is about 25 m, some 7 s at the default 3.5 m/s.
        w.runSeconds(15);
        const Vec3 p = a.transform().position();
        EXPECT_LT(flatDistance(p, c.expected), 0.35f) << p.x << "," << p.y << "," << p.z;
        EXPECT_NEAR(p.y, 0.0f, 0.2f);
    }
}

TEST(NavMeshAgent, SpeedZeroGivesExactlyZeroVelocity) {
    fixture::World w;
    w.load(splitRoom());
    auto& a = agentOf(w, "Walker");
    ASSERT_TRUE(a.setDestination({8, 0, 8}));
    w.runSeconds(1);
    ASSERT_GT(glm::length(a.velocity), 1.0f);
    a.speed = 0;
    // Two frames make 1/30 s, enough for at least one 0.02 s step to take up the new speed. The
    // velocity must drop to zero at once, not brake down to it.
    w.runFrames(2);
    EXPECT_EQ(a.velocity, Vec3(0.0f));
    EXPECT_TRUE(a.hasPath) << "standing still keeps the path";
    const Vec3 held = a.transform().position();
    w.runSeconds(1);
    // Compared exactly, so even a tiny creep in a step would show.
    EXPECT_EQ(a.transform().position(), held);
    EXPECT_EQ(a.velocity, Vec3(0.0f));

    a.speed = 3.5f;
    w.runSeconds(1);
    EXPECT_GT(glm::length(a.velocity), 1.0f) << "walks on once it has a speed again";
}

TEST(NavMeshAgent, SpeedAccelerationAndStoppingAreHonoured) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -20, 20, -5, 5),
                  agent("Walker", {-15, 0, 0}, R"("speed": 2, "acceleration": 4)")}));
    auto& a = agentOf(w, "Walker");
    ASSERT_TRUE(a.setDestination({15, 0, 0}));
    w.runFrames(3);  // two fixed steps: 4 m/s^2 gives at most 0.16 m/s
    EXPECT_LE(glm::length(a.velocity), 0.16f + 1e-4f);
    EXPECT_GT(glm::length(a.velocity), 0.0f);
    // At 4 m/s² the agent needs 0.5 s to reach 2 m/s, so by now it is cruising.
    w.runSeconds(3);
    EXPECT_NEAR(glm::length(a.velocity), 2.0f, 1e-3f) << "never beyond its speed";
    // The 30 m take about 15 s at 2 m/s, which leaves several seconds to brake and settle.
    w.runSeconds(20);
    EXPECT_LT(flatDistance(a.transform().position(), {15, 0, 0}), 0.01f) << "brakes to a stop on the goal";
}

TEST(NavMeshAgent, GoalResetEveryStepToAMovingTargetIsFollowedWithoutStalls) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -30, 30, -10, 10),
                  agent("Follower", {-20, 0, 0}, R"("stoppingDistance": 2)"),
                  R"({"name": "Leader", "position": [-12, 0, 3]})"}));
    auto follower = w.find("Follower");
    auto leader = w.find("Leader");
    auto chase = follower->add<Chase>();
    chase->agent = follower->get<NavMeshAgent>();
    chase->target = leader;

    // The leader walks off at 2 m/s and stops at x = 10; the follower (3.5 m/s) keeps re-planning
    // to catch up.
    for (int i = 0; i < 14 * 60; ++i) {
        Vec3 p = leader->transform().position();
        if (p.x < 10) leader->transform().setPosition(p + Vec3(2.0f / 60.0f, 0, 0));
        w.runFrames(1);
    }
    const auto& v = chase->velocities;
    const auto& d = chase->distances;
    ASSERT_GT(v.size(), 100u);
    // The first 30 steps, 0.6 s, are left out while the follower gets up to speed. Steps within
    // 2.2 m are left out too, as slowing near the 2 m stopping distance is no stall.
    for (size_t i = 30; i < v.size(); ++i)
        if (d[i] > 2.2f) {
            EXPECT_GT(glm::length(v[i]), 1.0f) << "stalled at step " << i << " with " << d[i] << " to go";
        }
    EXPECT_LE(chase->agent->remainingDistance, 2.0f);
    EXPECT_NEAR(d.back(), 2.0f, 0.05f);
    EXPECT_EQ(chase->agent->velocity, Vec3(0.0f)) << "caught up and standing within the stopping distance";
}

TEST(NavMeshAgent, WritingTheTransformOfAnActiveAgentIsAWarp) {
    fixture::World w;
    w.load(splitRoom());
    auto& a = agentOf(w, "Walker");
    ASSERT_TRUE(a.setDestination({-5, 0, -8}));
    w.runFrames(20);

    // A turn is not a warp: the walk goes on.
    a.transform().setRotation(engine::math::euler({0, 90, 0}));
    // The new rotation has to pass through a fixed step before hasPath can tell whether it was
    // taken for a warp.
    w.runFrames(2);
    EXPECT_TRUE(a.hasPath);

    // The height of 1.5 m is off the mesh on purpose: x and z must be kept, while y comes down to
    // the floor.
    a.transform().setPosition({4, 1.5f, 4});
    w.runFrames(2);
    const Vec3 p = a.transform().position();
    EXPECT_NEAR(p.x, 4.0f, 1e-3f);
    EXPECT_NEAR(p.z, 4.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 0.2f) << "set down on the mesh";
    EXPECT_FALSE(a.hasPath);
    EXPECT_EQ(a.velocity, Vec3(0.0f));
    w.runSeconds(1);
    EXPECT_LT(flatDistance(a.transform().position(), {4, 0, 4}), 1e-3f) << "does not walk back";

    // warp() does the same, and refuses a spot with no mesh near, leaving the agent be.
    EXPECT_TRUE(a.warp({-8, 0, -8}));
    EXPECT_LT(flatDistance(a.transform().position(), {-8, 0, -8}), 1e-3f);
    // A refused warp must leave the agent placed where it was, so it can still take a goal
    // afterwards.
    EXPECT_FALSE(a.warp({100, 0, 100}));
    EXPECT_LT(flatDistance(a.transform().position(), {-8, 0, -8}), 1e-3f);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_TRUE(a.setDestination({-8, 0, -6}));
}

TEST(NavMeshAgent, RespawnedWhileInactiveLandsOnTheMeshAtTheNewSpot) {
    fixture::World w;
    w.load(splitRoom());
    auto walker = w.find("Walker");
    auto& a = *walker->get<NavMeshAgent>();
    ASSERT_TRUE(a.setDestination({8, 0, 8}));
    w.runSeconds(1);

    walker->setActive(false);
    EXPECT_FALSE(a.isOnNavMesh());
    walker->transform().setPosition({-7, 1.2f, 7});
    w.runFrames(5);
    // Placement happens as the object becomes active, from the transform written meanwhile; the
    // checks below run before any frame.
    walker->setActive(true);
    EXPECT_TRUE(a.isOnNavMesh());
    const Vec3 p = walker->transform().position();
    EXPECT_NEAR(p.x, -7.0f, 1e-3f);
    EXPECT_NEAR(p.z, 7.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 0.2f);
    EXPECT_FALSE(a.hasPath) << "an old path does not survive deactivation";
    w.runSeconds(1);
    EXPECT_LT(flatDistance(walker->transform().position(), {-7, 0, 7}), 1e-3f);

    ASSERT_TRUE(a.setDestination({-7, 0, 3}));
    w.runSeconds(3);
    EXPECT_LT(flatDistance(walker->transform().position(), {-7, 0, 3}), 0.02f);
}

TEST(NavMeshAgent, RotationUpdatingTurnsTowardTheWalkOnlyWhenOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        fixture::World w;
        w.load(scene(
            {floorBox("Floor", -20, 20, -5, 5),
             agent("Walker", {-15, 0, 0},
                   std::string(R"("angularSpeed": 360, "updateRotation": )") + (on ? "true" : "false"))}));
        auto& a = agentOf(w, "Walker");
        ASSERT_TRUE(a.setDestination({10, 0, 0}));
        // The agent starts facing +z and walks along +x, a quarter turn, which takes 0.25 s at 360
        // degrees a second.
        w.runSeconds(1);
        const Vec3 f = a.transform().forward();
        if (on) {
            EXPECT_NEAR(f.x, 1.0f, 1e-3f);
        } else {
            EXPECT_NEAR(f.z, 1.0f, 1e-6f);
        }
    }
}

TEST(NavMeshAgent, ObstacleAvoidanceKeepsAgentsApartOnlyWhenOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        const std::string fields = std::string(R"("obstacleAvoidance": )") + (on ? "true" : "false");
        fixture::World w;
        w.load(scene({floorBox("Floor", -20, 20, -10, 10), agent("A", {-10, 0, 0}, fields),
                      agent("B", {10, 0, 0.05f}, fields)}));
        auto& a = agentOf(w, "A");
        auto& b = agentOf(w, "B");
        ASSERT_TRUE(a.setDestination({10, 0, 0}));
        ASSERT_TRUE(b.setDestination({-10, 0, 0}));
        float closest = 1e9f;
        // Ten seconds cover the 20 m at 3.5 m/s, about 5.7 s, with time to spare for stepping
        // aside.
        for (int i = 0; i < 10 * 60; ++i) {
            w.runFrames(1);
            closest = std::min(closest, flatDistance(a.transform().position(), b.transform().position()));
        }
        // With avoidance off the two pass almost through each other. They close at 7 m/s, or 0.14
        // m a step, so the nearest sample can miss the meeting by about 0.07 m, and the limit of
        // 0.2 m allows for that.
        if (on)
            EXPECT_GT(closest, 0.8f);
        else
            EXPECT_LT(closest, 0.2f);
        EXPECT_LT(flatDistance(a.transform().position(), {10, 0, 0}), 0.05f);
        EXPECT_LT(flatDistance(b.transform().position(), {-10, 0, 0}), 0.05f);
    }
}

TEST(NavMeshAgent, RunsAreDeterministic) {
    auto run = [] {
        fixture::World w;
        w.load(scene({floorBox("Floor", -15, 15, -15, 15), wall("Wall", -5, 5, -0.2f, 0.2f),
                      agent("A", {-8, 0, -8}), agent("B", {8, 0, -8}), agent("C", {0, 0, 8})}));
        std::vector<Vec3> trail;
        const Vec3 goals[] = {{8, 0, 8}, {-8, 0, 8}, {0, 0, -8}};
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 6 * 60; ++i) {
            for (int k = 0; k < 3; ++k) {
                auto& a = *w.find(names[k])->get<NavMeshAgent>();
                // The goals sway by up to 1 m along x, so planning as well as walking is repeated
                // in both runs.
                a.setDestination(goals[k] + Vec3(std::sin(i * 0.05f), 0, 0));
                trail.push_back(a.transform().position());
            }
            w.runFrames(1);
        }
        return trail;
    };
    // Each run builds its own world, and the 1080 recorded positions must be equal exactly, with
    // no tolerance.
    EXPECT_EQ(run(), run());
}

TEST(NavMeshAgent, ACopyOfAWalkingAgentStartsWithItsSettingsOnly) {
    fixture::World w;
    w.load(splitRoom(R"("speed": 2.5, "stoppingDistance": 1)"));
    auto walker = w.find("Walker");
    auto& a = *walker->get<NavMeshAgent>();
    ASSERT_TRUE(a.setDestination({8, 0, 8}));
    w.runSeconds(1);

    // Copied in mid-walk, while the source has a path and a velocity that must not come along.
    auto copy = engine::instantiate(walker, Vec3(-8, 0, -2), engine::math::identity());
    auto& c = *copy->get<NavMeshAgent>();
    EXPECT_EQ(c.speed, 2.5f);
    EXPECT_EQ(c.stoppingDistance, 1.0f);
    EXPECT_TRUE(c.isOnNavMesh());
    EXPECT_FALSE(c.hasPath);
    EXPECT_EQ(c.velocity, Vec3(0.0f));
    w.runSeconds(0.5);
    EXPECT_LT(flatDistance(copy->transform().position(), {-8, 0, -2}), 1e-3f);
    ASSERT_TRUE(c.setDestination({-8, 0, -6}));
    w.runSeconds(4);
    // The copied stopping distance is at work here: the copy halts 1 m short of its goal.
    EXPECT_NEAR(flatDistance(copy->transform().position(), {-8, 0, -6}), 1.0f, 0.02f);
    EXPECT_TRUE(a.hasPath) << "the original walks on";
}

TEST(NavMeshAgent, OffTheMeshItLogsOnceAndRefusesGoals) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -5, 5, -5, 5), agent("Lost", {50, 0, 50})}));
    auto& a = agentOf(w, "Lost");
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_TRUE(w.logged("NavMeshAgent on 'Lost': no navigation mesh near (50, 0, 50)"));
    EXPECT_FALSE(a.setDestination({0, 0, 0}));
    EXPECT_FALSE(a.setDestination({0, 0, 0}));
    int complaints = 0;
    // Counts any log line naming the agent, so a message from a refused setDestination would raise
    // the count above the one given at load.
    for (const auto& l : w.logs())
        if (l.find("'Lost'") != std::string::npos) ++complaints;
    EXPECT_EQ(complaints, 1);
    w.runSeconds(0.5);
    EXPECT_EQ(a.velocity, Vec3(0.0f));

    // Brought to the mesh, it is placed and walks.
    a.transform().setPosition({0, 0, 0});
    // The agent has never been on the mesh, so the moved transform has to be picked up while the
    // world runs before it can take a goal.
    w.runFrames(2);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_TRUE(a.setDestination({3, 0, 3}));
}

TEST(NavMeshAgent, DisabledAgentStaysPutAndRefusesGoals) {
    fixture::World w;
    w.load(splitRoom());
    auto& a = agentOf(w, "Walker");
    ASSERT_TRUE(a.setDestination({8, 0, 8}));
    w.runSeconds(0.5);
    a.setEnabled(false);
    // Disabling clears path and velocity inside the call, before any step.
    EXPECT_FALSE(a.hasPath);
    EXPECT_EQ(a.velocity, Vec3(0.0f));
    const Vec3 held = a.transform().position();
    EXPECT_FALSE(a.setDestination({8, 0, 8}));
    EXPECT_TRUE(w.logged("setDestination on an agent that is not active and enabled"));
    w.runSeconds(1);
    EXPECT_EQ(a.transform().position(), held);
    a.setEnabled(true);
    // Enabling does not bring the old path back, so the goal has to be set again.
    EXPECT_TRUE(a.setDestination({8, 0, 8}));
    w.runSeconds(0.5);
    EXPECT_GT(flatDistance(a.transform().position(), held), 0.5f);
}
