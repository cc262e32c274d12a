// The simple movers: the rigid-body creature closes in only between its two distances; the
// nav-mesh creature reaches every point of its list and tilts smoothly from its first frame.
#include <gtest/gtest.h>

#include <set>

#include "CreatureScene.h"
#include "engine/physics/Rigidbody.h"
#include "game/hunters/CreatureMovement.h"
#include "game/hunters/CreatureMovementNM.h"

namespace {

using namespace creatures_test;
using engine::Vec3;

TEST(CreatureMovement, ApproachesOnlyBetweenTwoAndTenMetresButAlwaysTurnsAndIsPushed) {
    // Both limits are strict: at exactly 2 m and exactly 10 m it stays put, as it does at 1.5 m
    // and 12 m, so only the 5 m case advances.
    const std::pair<float, bool> cases[] = {
        {2.0f, false}, {10.0f, false}, {5.0f, true}, {1.5f, false}, {12, false}};
    // A fresh world for each distance, with the player out on +x and the creature turned toward
    // -x. Its body is kinematic, so a force does not shift it and a change in x is its own step.
    for (const auto& [away, approaches] : cases) {
        fixture::World w;
        w.load(sceneOf(R"({ "name": "Player", "tag": "Player", "position": [)" + std::to_string(away) +
                       R"(, 0, 0] },
            { "name": "Creature", "rotation": [0, -90, 0], "components": [
                { "type": "Rigidbody", "useGravity": false, "isKinematic": true },
                { "type": "CreatureMovement", "moveSpeed": 1, "rotationSpeed": 0 } ] })"));
        w.runFrames(1);
        auto& c = *w.find("Creature")->get<CreatureMovement>();
        c.rotationSpeed = 0;  // facing away from him: a move forward is a move away
        const float before = w.find("Creature")->transform().position().x;
        w.runFrames(1);
        const float moved = w.find("Creature")->transform().position().x - before;
        EXPECT_EQ(moved != 0.0f, approaches) << away << " m";
        // The direction comes from where the player stands, not from the creature's facing: it
        // looks along -x here, yet dir.x is +1.
        EXPECT_NEAR(c.dir.x, 1.0f, 1e-4f) << "the push points at him";
        // Turning is let loose only once the step has been measured, since the step relies on a
        // fixed facing. The yaw must then change even at the distances where it does not advance.
        c.rotationSpeed = 5;
        const float yaw = w.find("Creature")->transform().eulerAngles().y;
        w.runFrames(1);
        EXPECT_NE(w.find("Creature")->transform().eulerAngles().y, yaw) << "it turns at " << away << " m";
    }
}

// Point0 lies at x = -12 and the later points at x = 12, well inside the 40 by 40 floor, so with
// two points each trip between them crosses 24 m.
std::string walkerScene(int points) {
    std::string objs = floorAt("Ground", 0, 0, 40, 40) + ",";
    std::string list;
    for (int i = 0; i < points; ++i) {
        const std::string n = "Point" + std::to_string(i);
        objs +=
            R"({ "name": ")" + n + R"(", "position": [)" + std::to_string(i == 0 ? -12 : 12) + ", 0, 0] },";
        // For two points this gives "@Point0", "@Point1"; the comma goes before each entry but the
        // first, as JSON allows none at the end.
        list += (i ? ", " : "") + std::string("\"@") + n + "\"";
    }
    objs += R"({ "name": "Walker", "position": [0, 0.5, 0], "components": [
        { "type": "NavMeshAgent", "speed": 8, "acceleration": 40 },
        { "type": "CreatureMovementNM", "targets": [)" +
            list + "] } ] }";
    return sceneOf(objs);
}

TEST(CreatureMovementNM, BothOfTwoPointsAreReached) {
    fixture::World w;
    w.load(walkerScene(2));
    auto& c = *w.find("Walker")->get<CreatureMovementNM>();
    std::set<std::string> chosen;
    // The names are gathered over many draws, since a single one could not show that both points
    // come up.
    for (int f = 0; f < 60 * 60; ++f) {
        w.runFrames(1);
        if (c.target) chosen.insert(c.target->name);
    }
    EXPECT_EQ(chosen.size(), 2u) << "the last point of the list is drawn too";
}

TEST(CreatureMovementNM, TheFirstTiltIsASmoothRotationAndAnEmptyListIsLoggedOnce) {
    fixture::World w;
    w.load(sceneOf(floorAt("Ground", 0, 0, 40, 40) +
                   R"(, { "name": "Walker", "position": [0, 0.5, 0], "components": [
        { "type": "NavMeshAgent" }, { "type": "CreatureMovementNM" } ] })"));
    auto& c = *w.find("Walker")->get<CreatureMovementNM>();
    // Read before a frame has run: an all-zero quaternion cannot be normalised, and smoothing from
    // it could carry NaN into the transform.
    EXPECT_EQ(c.smoothTilt, engine::math::identity()) << "a rotation to start from";
    w.runFrames(3);
    EXPECT_TRUE(engine::math::isFinite(c.smoothTilt));
    EXPECT_NEAR(glm::length(c.smoothTilt), 1.0f, 1e-4f);
    EXPECT_TRUE(engine::math::isFinite(w.find("Walker")->transform().rotation()));
    // Three frames pass with an empty list, so a count of 1 shows that the message is not repeated
    // each frame.
    int lines = 0;
    for (const auto& l : w.logs()) lines += l.find("no targets") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
