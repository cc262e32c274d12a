// The old man's sight: any one of the three points on the player in his cone lets him see; the old
// woman needs the central one. His touch volume.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Json.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "support/Fixture.h"

namespace {

using engine::Json;
using engine::Vec3;

// The sight points are placed at this same height, so the angle given to a point is a purely
// horizontal one.
const Vec3 kGranpaSightEye{0, 1.6f, 0};

Json granpaSightVec(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}

// A point `metres` from the eyes, `degrees` to their right of straight ahead.
Vec3 around(float metres, float degrees) {
    // Zero degrees is +z, which is straight ahead for an eye loaded without a rotation. At 10 m,
    // 80 degrees gives an offset of about (9.85, 0, 1.74), still in front; 120 degrees gives about
    // (8.66, 0, -5), behind.
    const float a = degrees * engine::math::kDeg2Rad;
    return kGranpaSightEye + Vec3(std::sin(a), 0, std::cos(a)) * metres;
}

Json granpaSightPoint(const char* name, const Vec3& at) {
    return {{"name", name},
            {"position", granpaSightVec(at)},
            {"components", Json::array({{{"type", "SphereCollider"}, {"radius", 0.1}}})}};
}

// The two eye types take the same fields except for the reference to their hunter, which is
// "hexina" in one and "granpa" in the other; hence the key is a parameter too.
Json eye(const char* type, const char* name, const char* hunterField, const char* hunter) {
    return {{"name", name},
            {"position", granpaSightVec(kGranpaSightEye)},
            {"components", Json::array({{{"type", type},
                                         {"myTransform", std::string("@") + name},
                                         {"target", "@PlayerSee"},
                                         {"targetR", "@PlayerSeeR"},
                                         {"targetL", "@PlayerSeeL"},
                                         {hunterField, hunter},
                                         {"cellardoor", "@CellarDoor"}}})}};
}

// Both eyes in one place; the central point at `centre` degrees, the side points at `side`.
struct BothEyes : fixture::World {
    BothEyes(float centre, float side, bool stunned = false) {
        engine.settings().setInt("DifficultyData", 1);
        Json objects = Json::array();
        // Both hunters are loaded with their AI disabled, so that seePlayer can be read as the
        // eyes leave it.
        objects.push_back({{"name", "Hexina"},
                           {"components", Json::array({{{"type", "EnemyAIHexina"}, {"enabled", false}}})}});
        objects.push_back({{"name", "Granpa"},
                           {"components", Json::array({{{"type", "EnemyAIGrandpa"}, {"enabled", false}}})}});
        objects.push_back(eye("EnemyEye", "HexinaEye", "hexina", "@Hexina"));
        objects.push_back(eye("EnemyEyeGranpa", "GranpaEye", "granpa", "@Granpa"));
        objects.push_back(granpaSightPoint("PlayerSee", around(10, centre)));
        objects.push_back(granpaSightPoint("PlayerSeeR", around(10, side)));
        // One degree further on than the right point, so the two side points never coincide; both
        // lie on the same side of the eyes.
        objects.push_back(granpaSightPoint("PlayerSeeL", around(10, side + 1)));
        objects.push_back({{"name", "CellarDoor"}});
        load(Json{{"objects", objects}}.dump());
        // Set after loading, when the component exists, but before the first frame, so no look is
        // taken while he is still unstunned.
        find("Granpa")->get<EnemyAIGrandpa>()->getStunned = stunned;
        runFrames(2);
    }
    bool sheSees() { return find("Hexina")->get<EnemyAIHexina>()->seePlayer; }
    bool heSees() { return find("Granpa")->get<EnemyAIGrandpa>()->seePlayer; }
};

TEST(GranpaSight, ASidePointAloneInViewIsEnoughForHimNotForHer) {
    // The side points stand at 80 and 81 degrees, inside the view, and the central one at 100,
    // outside it. The two hunters must therefore disagree.
    BothEyes w(/*centre=*/100, /*side=*/80);
    EXPECT_TRUE(w.heSees());
    EXPECT_FALSE(w.sheSees());
}

TEST(GranpaSight, BothSeeTheCentreAndNeitherSeesBehind) {
    {
        BothEyes w(10, 15);
        EXPECT_TRUE(w.heSees());
        EXPECT_TRUE(w.sheSees());
    }
    {
        // The points are now at 120, 130 and 131 degrees, so his wider choice of points gains him
        // nothing.
        BothEyes w(120, 130);
        EXPECT_FALSE(w.heSees());
        EXPECT_FALSE(w.sheSees());
    }
}

TEST(GranpaSight, StunnedHisEyeWritesNothing) {
    // The same angles let him see in the test above, so the stun alone makes the difference here.
    BothEyes w(10, 15, /*stunned=*/true);
    EXPECT_FALSE(w.heSees());
}

TEST(GranpaSight, HisEyeTakesTheSightValuesAndTheDarkZones) {
    BothEyes w(10, 15);
    auto& eye = *w.find("GranpaEye")->get<EnemyEyeGranpa>();
    EXPECT_FLOAT_EQ(eye.seeRange, 550.0f);
    EXPECT_EQ(eye.layerMask, 1024);
    // Called directly, with no frame run in between, so the values read next are exactly what the
    // call wrote.
    eye.PlayerhideShadow();
    EXPECT_FLOAT_EQ(eye.seeRange, 65.0f);
    EXPECT_FLOAT_EQ(eye.SeeAngle, 45.0f);
    eye.PlayerUnhideShadow();
    EXPECT_FLOAT_EQ(eye.SeeAngle, 90.0f);
}

TEST(GranpaSight, ThePlayerInHisTouchVolumeIsSeen) {
    // There is no eye in this scene, so the flag can't come from sight. The player stands 1 m from
    // the centre of a trigger of radius 2, inside it from the start.
    fixture::World w;
    w.load(R"({ "objects": [
        { "name": "Granpa", "components": [ { "type": "EnemyAIGrandpa", "enabled": false } ] },
        { "name": "Near", "components": [
            { "type": "SphereCollider", "isTrigger": true, "radius": 2 },
            { "type": "PlayerNearGranpa", "Granpa": "@Granpa" } ] },
        { "name": "Player", "tag": "Player", "position": [0, 0, 1], "components": [
            { "type": "CharacterController", "height": 2, "radius": 0.4 } ] } ] })");
    w.runFrames(3, 0.02f);
    EXPECT_TRUE(w.find("Granpa")->get<EnemyAIGrandpa>()->seePlayer);
}

}  // namespace
