// An eye's lines that aim at one point are cast once a frame, and what they see is as if each had
// been cast.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "support/Fixture.h"

namespace {

using engine::Json;
using engine::Vec3;

Json vec(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}

struct Aim {
    const char* what;
    Vec3 centre, right, left;  // where the three points stand
    int linesAFrame;
};

// The player 6 m ahead of her eye, his three points each on its own small sphere.
struct LinesWorld : fixture::World {
    explicit LinesWorld(const Aim& aim) {
        Json objects = Json::array();
        objects.push_back({{"name", "Hexina"},
                           {"components", Json::array({{{"type", "EnemyAIHexina"}, {"enabled", false}}})}});
        objects.push_back({{"name", "HexinaEye"},
                           {"position", {0, 1.6, 0}},
                           {"components", Json::array({{{"type", "EnemyEye"},
                                                        {"myTransform", "@HexinaEye"},
                                                        {"target", "@PlayerSee"},
                                                        {"targetR", "@PlayerSeeR"},
                                                        {"targetL", "@PlayerSeeL"},
                                                        {"hexina", "@Hexina"},
                                                        {"cellardoor", "@CellarDoor"}}})}});
        auto point = [&](const char* name, const Vec3& at) {
            objects.push_back({{"name", name},
                               {"position", vec(at)},
                               {"components", Json::array({{{"type", "SphereCollider"}, {"radius", 0.1}}})}});
        };
        point("PlayerSee", aim.centre);
        point("PlayerSeeR", aim.right);
        point("PlayerSeeL", aim.left);
        objects.push_back({{"name", "CellarDoor"}});
        engine.settings().setInt("DifficultyData", 1);
        load(Json{{"objects", objects}}.dump());
    }
    EnemyEye& eye() { return *find("HexinaEye")->get<EnemyEye>(); }
    uint64_t rays() { return engine.module<engine::PhysicsWorld>()->rayCasts(); }
};

}  // namespace

TEST(SightLines, LinesAimedAtOnePointAreCastOnceAFrame) {
    const Vec3 at{0, 1.6f, 6};
    const Vec3 aside{0.3f, 0, 0};
    const Aim aims[] = {
        {"three points apart", at, at + aside, at - aside, 3},
        {"the side points together", at, at + aside, at + aside, 2},
        {"a side point on the centre", at, at, at - aside, 2},
        {"all three on one point", at, at, at, 1},
    };
    for (const Aim& aim : aims) {
        SCOPED_TRACE(aim.what);
        LinesWorld w(aim);
        w.runFrames(2);
        const uint64_t before = w.rays();
        w.runFrames(10);
        EXPECT_EQ(w.rays() - before, static_cast<uint64_t>(10 * aim.linesAFrame));
    }
}

// Points on one spot share one line, and each still tests what it met against its own name:
// with only the centre point solid, the line reaches the centre and is blocked for the sides.
TEST(SightLines, ASharedLineIsJudgedForEachPointByItsName) {
    const Vec3 at{0, 1.6f, 6};
    LinesWorld w({"all three on one point", at, at, at, 1});
    for (const char* side : {"PlayerSeeR", "PlayerSeeL"})
        w.find(side)->get<engine::SphereCollider>()->setEnabled(false);
    w.runFrames(3);
    const EnemyEye& eye = w.eye();
    EXPECT_TRUE(eye.seePlayer);
    EXPECT_FALSE(eye.seePlayerR);
    EXPECT_FALSE(eye.seePlayerL);
    EXPECT_TRUE(w.find("Hexina")->get<EnemyAIHexina>()->seePlayer);
}
