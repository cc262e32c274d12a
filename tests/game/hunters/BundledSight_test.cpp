// The old woman's sight in the bundled game scene: her lines start at eye height, inside her own
// shapes, and must stop on the player's capsule when he stands in front of her.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "engine/physics/Physics.h"

#include "engine/content/Content.h"
#include "game/days/EndDay.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kEyePath = "HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye";

TEST(BundledSight, SheSeesThePlayerStandingInFrontOfHer) {
    fixture::World w;
    // Without the intro the first day, and her patrol, begin by 16 s.
    w.engine.settings().setInt("introOnOff", 1);
    w.engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    const auto err = w.engine.loadSceneNow("Scene");
    ASSERT_FALSE(err) << err->message;
    w.runSeconds(17);
    auto eyeObject = w.find(kEyePath);
    auto player = w.find("Player");
    ASSERT_TRUE(eyeObject && player);
    const EnemyEye& eye = *eyeObject->get<EnemyEye>();
    const EnemyAIHexina& her = *w.find("HexinaParent/Hexina")->get<EnemyAIHexina>();
    ASSERT_FALSE(eye.seePlayer);

    // Four metres ahead of her eye, standing on the floor as he starts.
    const auto& at = eyeObject->transform();
    engine::Vec3 spot = at.position() + engine::math::normalized(at.forward() * engine::Vec3(1, 0, 1)) * 4.0f;
    spot.y = player->transform().position().y;
    player->transform().setPosition(spot);
    w.runFrames(5);
    EXPECT_TRUE(eye.isActiveAndEnabled());  // woken by her close sensor
    EXPECT_TRUE(eye.seePlayer);
    EXPECT_TRUE(her.seePlayer);
    fixture::expectNoErrors(w);
}

// His three lines end at three points inside the player's capsule, on the first day and on a
// later one, when the end of the first has narrowed the capsule.
TEST(BundledSight, HisThreeLinesMeetThePlayerStandingInFrontOfHimOnEveryDay) {
    fixture::World w;
    w.engine.settings().setInt("introOnOff", 1);
    ASSERT_TRUE(fixture::loadBundled(w, "Scene"));
    w.runSeconds(17);
    auto eyeObject = fixture::byFullPath(w, "GranpaParent/Granpa/GranpaModel/GranpaEye");
    ASSERT_TRUE(eyeObject);
    const EnemyEyeGranpa& eye = *eyeObject->get<EnemyEyeGranpa>();
    EXPECT_NE(eye.targetR, eye.target);
    EXPECT_NE(eye.targetL, eye.target);
    EXPECT_NE(eye.targetL, eye.targetR);
    for (int day = 1; day <= 2; ++day) {
        if (day == 2) {
            auto dayEnd = w.find("GameController")->get<EndDay>();
            dayEnd->startRoutine(dayEnd->endDay());
            w.runSeconds(4.0);
        }
        auto player = w.find("Player");
        const auto& at = eyeObject->transform();
        const auto ahead = [&] {
            return at.position() + engine::math::normalized(at.forward() * engine::Vec3(1, 0, 1)) * 6.0f;
        };
        // Once he walks toward the middle of the map with nothing before him, so that the spot lies
        // on its ground in his clear view: nothing between his eye and where each of his three
        // points on the player would stand there (a door's band at hip height, say).
        const engine::Vec3 feet = player->transform().position();
        std::vector<engine::Vec3> points;
        for (const auto& t : {eye.target, eye.targetR, eye.targetL})
            points.push_back(t->transform().position() - feet);
        const auto clear = [&] {
            const engine::Vec3 a = ahead();
            if (std::abs(a.x) >= 17.0f || std::abs(a.z) >= 17.0f) return false;
            if (engine::physics::linecast(at.position(), a, ~(1 << 13))) return false;
            for (const engine::Vec3& p : points)
                if (engine::physics::linecast(at.position(), engine::Vec3(a.x, feet.y, a.z) + p, ~(1 << 13)))
                    return false;
            return true;
        };
        for (int i = 0; i < 6000 && !clear(); ++i) w.runFrames(1);
        ASSERT_TRUE(clear()) << "day " << day;
        engine::Vec3 spot = ahead();
        spot.y = player->transform().position().y;
        player->transform().setPosition(spot);
        w.runFrames(3);
        EXPECT_TRUE(eye.seePlayer) << "day " << day;
        EXPECT_TRUE(eye.seePlayerR) << "day " << day;
        EXPECT_TRUE(eye.seePlayerL) << "day " << day;
    }
    fixture::expectNoErrors(w);
}

}  // namespace
