// The old woman's sight: the eye's three lines, range, cone and blinding, and her two sensors.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "support/Fixture.h"

namespace {

using engine::Json;
using engine::Vec3;

// Height of the eye object in the scene below. Test points are laid out from here at the same
// height, so sight lines run level and a case's distance is the plain horizontal one.
const Vec3 kEnemyEyeOrigin{0, 1.6f, 0};

// A point `metres` from the eye, `degrees` to her right of straight ahead.
Vec3 ahead(float metres, float degrees = 0) {
    const float a = degrees * engine::math::kDeg2Rad;
    // Straight ahead is +z and her right is +x: ahead(10) is 10 m along z, ahead(10, 90) lies 10 m
    // along x, and ahead(10, 180) is directly behind her.
    return kEnemyEyeOrigin + Vec3(std::sin(a), 0, std::cos(a)) * metres;
}

Json enemyEyeVec(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}

// One of the player's three sight points. The small sphere gives a line something solid to meet,
// and the object's name matters because a line's hit is matched to its point by name.
Json enemyEyePoint(const char* name, const Vec3& at) {
    return {{"name", name},
            {"position", enemyEyeVec(at)},
            {"components", Json::array({{{"type", "SphereCollider"}, {"radius", 0.1}}})}};
}

// Scene with the eye, its three target points and two blockers that start switched off. Hexina's
// own AI component is disabled, so her seePlayer flag shows what the eye wrote and nothing from
// her own behaviour.
struct SightWorld : fixture::World {
    SightWorld(const Vec3& playerAt, int difficulty = 1, const char* cellarTag = "Untagged") {
        // Must be stored before the scene loads and runs, since the eye picks its range and cone
        // from this setting as it starts.
        engine.settings().setInt("DifficultyData", difficulty);
        Json objects = Json::array();
        objects.push_back({{"name", "Hexina"},
                           {"components", Json::array({{{"type", "EnemyAIHexina"}, {"enabled", false}}})}});
        // The range and angle of 1 are markers: start-up replaces them for a known difficulty, so
        // a 1 that survives shows that no table entry applied.
        objects.push_back({{"name", "HexinaEye"},
                           {"position", enemyEyeVec(kEnemyEyeOrigin)},
                           {"components", Json::array({{{"type", "EnemyEye"},
                                                        {"myTransform", "@HexinaEye"},
                                                        {"target", "@PlayerSee"},
                                                        {"targetR", "@PlayerSeeR"},
                                                        {"targetL", "@PlayerSeeL"},
                                                        {"hexina", "@Hexina"},
                                                        {"cellardoor", "@CellarDoor"},
                                                        {"seeRange", 1},
                                                        {"SeeAngle", 1}}})}});
        objects.push_back(enemyEyePoint("PlayerSee", playerAt));
        // The side points sit 0.3 m either way along world x, whatever direction the player stands
        // in from the eye.
        objects.push_back(enemyEyePoint("PlayerSeeR", playerAt + Vec3(0.3f, 0, 0)));
        objects.push_back(enemyEyePoint("PlayerSeeL", playerAt - Vec3(0.3f, 0, 0)));
        // Five metres out and 20 m wide, the wall cuts the centre line and both side lines to a
        // player 10 m straight ahead.
        objects.push_back({{"name", "Wall"},
                           {"position", enemyEyeVec(kEnemyEyeOrigin + Vec3(0, 0, 5))},
                           {"components", Json::array({{{"type", "BoxCollider"}, {"size", {20, 4, 0.2}}}})}});
        // Only 0.1 m wide, so it covers x from -0.05 to 0.05. Lines to side points at 10 m cross
        // this depth at x = ±0.15 and pass it, while the centre line is stopped.
        objects.push_back(
            {{"name", "Post"},
             {"position", enemyEyeVec(kEnemyEyeOrigin + Vec3(0, 0, 5))},
             {"components", Json::array({{{"type", "BoxCollider"}, {"size", {0.1, 4, 0.1}}}})}});
        objects.push_back({{"name", "CellarDoor"}, {"tag", cellarTag}});
        load(Json{{"objects", objects}}.dump());
        // Keep these references before switching the objects off, because find() doesn't return
        // inactive objects and the tests need to turn the blockers on later.
        wall = find("Wall");
        post = find("Post");
        wall->setActive(false);
        post->setActive(false);
    }
    engine::Ref<engine::GameObject> wall, post;
    EnemyEye& eye() { return *find("HexinaEye")->get<EnemyEye>(); }
    EnemyAIHexina& her() { return *find("Hexina")->get<EnemyAIHexina>(); }
    // Moves all three points together with the spacing the constructor used. A test that needs
    // them apart sets their transforms one by one.
    void movePlayer(const Vec3& at) {
        find("PlayerSee")->transform().setPosition(at);
        find("PlayerSeeR")->transform().setPosition(at + Vec3(0.3f, 0, 0));
        find("PlayerSeeL")->transform().setPosition(at - Vec3(0.3f, 0, 0));
    }
};

// One row of the sight table. Rows are filled by position, so a row that sets a late flag must
// spell out the fields before it, and the defaults describe a normal, unblinded eye with nothing
// in the way.
struct EnemyEyeSightCase {
    const char* what;
    Vec3 at;
    bool seen;
    int difficulty = 1;
    const char* cellarTag = "Untagged";
    bool wall = false, post = false, dark = false, startRoom = false;
};

// The rows bracket each limit from both sides. Range is compared as a squared distance: 550
// normally (about 23.45 m), 700 at difficulty 3 and 65 in darkness, so 7 m (49) is seen and 9 m
// (81) is not. The cone's half-angle is 90 degrees, or 45 in darkness.
TEST(EnemyEye, SeesThePlayerOnlyInRangeInTheConeAndUnblinded) {
    const EnemyEyeSightCase cases[] = {
        {"ten metres ahead", ahead(10), true},
        {"squared distance 549", ahead(std::sqrt(549.0f)), true},
        {"squared distance 551", ahead(std::sqrt(551.0f)), false},
        {"extreme, squared distance 699", ahead(std::sqrt(699.0f)), true, 3},
        {"extreme, squared distance 701", ahead(std::sqrt(701.0f)), false, 3},
        {"80 degrees to the side", ahead(10, 80), true},
        {"100 degrees to the side", ahead(10, 100), false},
        {"behind her", ahead(10, 180), false},
        {"behind a wall", ahead(10), false, 1, "Untagged", true},
        {"centre behind a post, sides clear", ahead(10), true, 1, "Untagged", false, true},
        {"in darkness, 7 m ahead", ahead(7), true, 1, "Untagged", false, false, true},
        {"in darkness, 9 m ahead", ahead(9), false, 1, "Untagged", false, false, true},
        {"in darkness, 40 degrees off", ahead(5, 40), true, 1, "Untagged", false, false, true},
        {"in darkness, 50 degrees off", ahead(5, 50), false, 1, "Untagged", false, false, true},
        {"in the locked start room", ahead(10), false, 1, "Untagged", false, false, false, true},
        {"cellar door locked", ahead(10), false, 1, "innerdoorlocked"},
    };
    for (const auto& c : cases) {
        // Out of range until the eye has started and the case is set up.
        SightWorld w(ahead(100), c.difficulty, c.cellarTag);
        // Start-up sets the range and cone, so this frame has to pass before PlayerhideShadow()
        // puts the dark values in place.
        w.runFrames(1);
        // Her flag holds once set, so a sighting during set-up would make a later "not seen" row
        // fail, or a "seen" row pass, for the wrong reason.
        ASSERT_FALSE(w.her().seePlayer);
        w.wall->setActive(c.wall);
        w.post->setActive(c.post);
        if (c.dark) w.eye().PlayerhideShadow();
        w.eye().notTouchPlayer = c.startRoom;
        w.movePlayer(c.at);
        w.runFrames(3);
        EXPECT_EQ(w.her().seePlayer, c.seen) << c.what;
    }
}

// Checks the numbers behind the sight table directly. Difficulty 7 has no entry, so the scene's
// own 1 and 1 remain after start-up.
TEST(EnemyEye, StartUpAndShadowSetTheSightValues) {
    struct Case {
        int difficulty;
        float range, angle;
    };
    for (const Case c : {Case{0, 550, 90}, Case{3, 700, 90}, Case{4, 550, 90}, Case{7, 1, 1}}) {
        SightWorld w(ahead(10), c.difficulty);
        w.runFrames(1);
        EXPECT_EQ(w.eye().seeRange, c.range) << c.difficulty;
        EXPECT_EQ(w.eye().SeeAngle, c.angle) << c.difficulty;
        // The dark values are the same for each difficulty tried here, including the one outside
        // the table.
        w.eye().PlayerhideShadow();
        EXPECT_EQ(w.eye().seeRange, 65.0f);
        EXPECT_EQ(w.eye().SeeAngle, 45.0f);
        w.eye().PlayerUnhideShadow();
        // Outside the table the shadow values stay: there is nothing to restore to.
        EXPECT_EQ(w.eye().seeRange, c.difficulty == 7 ? 65.0f : c.range) << c.difficulty;
    }
}

// Range, cone and blinding decide whether a new sighting may begin. Ending one is a separate
// matter, which this test walks through in order, each stage relying on the flag left by the one
// before.
TEST(EnemyEye, ASeenPlayerStaysSeenUntilALineIsBlocked) {
    SightWorld w(ahead(10));
    w.runFrames(2);
    ASSERT_TRUE(w.her().seePlayer);
    // The squared distance is 1600 against a limit of 550, yet all three lines are still clear, so
    // the flag stays.
    w.movePlayer(ahead(40));  // far beyond the range
    w.runFrames(3);
    EXPECT_TRUE(w.her().seePlayer);
    // Out of the cone the central line would clear her flag, but the side points still hold it.
    w.movePlayer(ahead(10, 120));
    w.runFrames(3);
    EXPECT_TRUE(w.her().seePlayer);
    // Blinded, she cannot newly see him; a blocked line still clears what she saw.
    w.movePlayer(ahead(10));
    // Blinding and blocking are applied together so that the flags can be cleared by the wall
    // while nothing can raise them again afterwards.
    w.eye().notTouchPlayer = true;
    w.wall->setActive(true);
    w.runFrames(2);
    EXPECT_FALSE(w.her().seePlayer);
    EXPECT_FALSE(w.eye().seePlayer);
    EXPECT_FALSE(w.eye().seePlayerR);
    EXPECT_FALSE(w.eye().seePlayerL);
    // The player is now 10 m ahead with clear lines, which would count as a sighting if she
    // weren't blinded.
    w.wall->setActive(false);
    w.runFrames(2);
    EXPECT_FALSE(w.her().seePlayer);
}

// While getStunned is set, the eye leaves her flag as it was, even though the wall now blocks all
// three lines. Once the stun ends, the same blocked lines clear it within two frames.
TEST(EnemyEye, WritesNothingWhileSheIsStunned) {
    SightWorld w(ahead(10));
    w.runFrames(2);
    ASSERT_TRUE(w.her().seePlayer);
    w.her().getStunned = true;
    w.wall->setActive(true);
    w.runFrames(3);
    EXPECT_TRUE(w.her().seePlayer);
    w.her().getStunned = false;
    w.runFrames(2);
    EXPECT_FALSE(w.her().seePlayer);
}

// Isolates the central line. In the latch test above, the side points kept her flag up outside the
// cone, so here they are hidden first.
TEST(EnemyEye, LeavingTheConeClearsHerFlagWhenNoSidePointHoldsIt) {
    SightWorld w(ahead(100));
    w.runFrames(1);
    // The side points stand behind the post straight ahead; the central point is clear to the side.
    w.post->setActive(true);
    // Set separately because movePlayer() would spread the side points by 0.3 m and their lines
    // would pass the post. Both now lie on x = 0, straight behind it.
    w.find("PlayerSeeR")->transform().setPosition(ahead(10));
    w.find("PlayerSeeL")->transform().setPosition(ahead(10));
    // At 30 degrees the line is about 2.9 m to the right where it passes the post's depth, so it
    // is well clear.
    w.find("PlayerSee")->transform().setPosition(ahead(10, 30));
    w.runFrames(2);
    ASSERT_TRUE(w.her().seePlayer);
    ASSERT_FALSE(w.eye().seePlayerR);
    ASSERT_FALSE(w.eye().seePlayerL);

    w.find("PlayerSee")->transform().setPosition(ahead(10, 120));
    w.runFrames(2);
    EXPECT_FALSE(w.her().seePlayer);
    EXPECT_TRUE(w.eye().seePlayer);  // the eye's own flag keeps its value out of the cone
}

TEST(EnemyEye, ABlockerOnTheSightIgnoredLayerDoesNotBlockTheLines) {
    SightWorld w(ahead(100));
    w.runFrames(1);
    // Put on the ignored layer before the wall is switched on, so no frame sees it as an ordinary
    // blocker.
    w.wall->layer = 13;
    w.wall->setActive(true);
    w.movePlayer(ahead(10));
    w.runFrames(3);
    EXPECT_TRUE(w.her().seePlayer);
    // The same wall, back on layer 0, cuts the lines. This shows that the earlier sighting came
    // from the layer and not from a misplaced wall.
    w.wall->layer = 0;
    w.runFrames(2);
    EXPECT_FALSE(w.her().seePlayer);
}

// --- the two sensors ------------------------------------------------------------------------

struct SensorWorld : fixture::World {
    SensorWorld() {
        load(R"({ "objects": [
            { "name": "Player", "tag": "Player", "position": [0, 1, -20],
              "components": [ { "type": "CharacterController" } ] },
            { "name": "Crate", "position": [5, 1, -20], "components": [ { "type": "CharacterController" } ] },
            { "name": "Hexina", "position": [0, 1, 0], "components": [
                { "type": "CapsuleCollider", "enabled": false },
                { "type": "EnemyAIHexina", "enabled": false } ],
              "children": [ { "name": "HexinaTouch", "components": [
                { "type": "SphereCollider", "isTrigger": true, "radius": 1.5 },
                { "type": "PlayerNearHexina", "Hexina": "@Hexina" } ] } ] },
            { "name": "HexinaEye", "position": [0, 1.6, 0], "components": [
                { "type": "EnemyEye", "enabled": false, "myTransform": "@HexinaEye", "target": "@Player",
                  "targetR": "@Player", "targetL": "@Player", "hexina": "@Hexina", "cellardoor": "@Hexina" } ] },
            { "name": "HexinaCloseSensor", "position": [0, 1, 10], "components": [
                { "type": "SphereCollider", "isTrigger": true, "radius": 3 },
                { "type": "HexinaCloseSensor", "hexina": "@Hexina", "hexinaEye": "@HexinaEye" } ] } ] })");
        // Held from the start because the sensor switches itself off, after which find() no longer
        // returns it.
        sensor = find("HexinaCloseSensor");
    }
    engine::Ref<engine::GameObject> sensor;
    EnemyAIHexina& her() { return *find("Hexina")->get<EnemyAIHexina>(); }
    void place(const char* who, const Vec3& at) { find(who)->transform().setPosition(at); }
};

TEST(PlayerNearHexina, ThePlayerInHerTouchVolumeIsSeen) {
    SensorWorld w;
    w.runFrames(3);
    EXPECT_FALSE(w.her().seePlayer);
    w.place("Crate", Vec3(0.5f, 1, 0));  // not the player
    w.runFrames(3);
    EXPECT_FALSE(w.her().seePlayer);
    // Half a metre from the centre of a trigger with a 1.5 m radius, so well inside it.
    w.place("Player", Vec3(-0.5f, 1, 0));
    w.runFrames(3);
    EXPECT_TRUE(w.her().seePlayer);
    // It sets the flag every step of contact and never clears it.
    w.place("Player", Vec3(0, 1, -20));
    w.runFrames(3);
    EXPECT_TRUE(w.her().seePlayer);
    // Cleared by hand with the player 20 m away: with no contact, nothing raises the flag again.
    w.her().seePlayer = false;
    w.runFrames(3);
    EXPECT_FALSE(w.her().seePlayer);
}

TEST(HexinaCloseSensor, ThePlayerComingNearWakesHerEyeAndColliderOnce) {
    SensorWorld w;
    w.runFrames(2);
    // The crate stands at the very centre of the sensor and still neither wakes her nor uses the
    // sensor up.
    w.place("Crate", Vec3(0, 1, 10));
    w.runFrames(3);
    EXPECT_TRUE(w.sensor->activeSelf());
    EXPECT_FALSE(w.find("Hexina")->get<engine::Collider>()->enabled());

    w.place("Crate", Vec3(5, 1, -20));
    // One metre from the sensor's centre, inside its 3 m radius, but 9 m from Hexina and so
    // outside her touch volume.
    w.place("Player", Vec3(0, 1, 9));
    w.runFrames(3);
    // The sensor switches its own object off once it has fired, which is what limits it to a
    // single use.
    EXPECT_FALSE(w.sensor->activeSelf());
    EXPECT_TRUE(w.find("Hexina")->get<engine::Collider>()->enabled());
    EXPECT_TRUE(w.find("HexinaEye")->get<EnemyEye>()->enabled());
}

// Lines aimed at one point are cast once a frame: a point's line reuses what the line to an
// earlier point on the same spot met.
TEST(EnemyEye, LinesAimedAtOnePointAreCastOnceAFrame) {
    const Vec3 at = ahead(6);
    const Vec3 aside{0.3f, 0, 0};
    // The expected count is the number of distinct spots among the three points: two sharing a
    // spot save one line, and three sharing it save two.
    const struct {
        const char* what;
        Vec3 right, left;
        uint64_t linesAFrame;
    } aims[] = {
        {"three points apart", at + aside, at - aside, 3},
        {"the side points together", at + aside, at + aside, 2},
        {"a side point on the centre", at, at - aside, 2},
        {"all three on one point", at, at, 1},
    };
    for (const auto& aim : aims) {
        SCOPED_TRACE(aim.what);
        SightWorld w(at);
        w.find("PlayerSeeR")->transform().setPosition(aim.right);
        w.find("PlayerSeeL")->transform().setPosition(aim.left);
        // Lets start-up finish, so the count below covers steady frames alone.
        w.runFrames(2);
        const auto& physics = *w.engine.module<engine::PhysicsWorld>();
        // The counter runs on from earlier frames, so the test compares a difference. Over ten
        // frames, three separate points give 30 casts and one shared point gives 10.
        const uint64_t before = physics.rayCasts();
        w.runFrames(10);
        EXPECT_EQ(physics.rayCasts() - before, 10 * aim.linesAFrame);
    }
}

// A shared line is still judged for each point by its own name: with the three points on one
// spot and only the centre one solid, the line reaches the centre and is blocked for the sides.
TEST(EnemyEye, ASharedLineIsJudgedForEachPointByItsName) {
    SightWorld w(ahead(6));
    for (const char* side : {"PlayerSeeR", "PlayerSeeL"}) {
        auto enemyEyePoint = w.find(side);
        enemyEyePoint->transform().setPosition(ahead(6));
        // Without their spheres the side points can't be hit, so the shared line meets the
        // centre's sphere. That name matches PlayerSee and neither of the side points.
        enemyEyePoint->get<engine::SphereCollider>()->setEnabled(false);
    }
    w.runFrames(3);
    EXPECT_TRUE(w.eye().seePlayer);
    EXPECT_FALSE(w.eye().seePlayerR);
    EXPECT_FALSE(w.eye().seePlayerL);
    // The centre point alone is enough to raise her flag.
    EXPECT_TRUE(w.her().seePlayer);
}

}  // namespace
