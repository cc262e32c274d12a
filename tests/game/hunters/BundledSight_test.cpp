// The old woman's sight in the bundled game scene: her lines start at eye height, inside her own
// shapes, and must stop on the player's capsule when he stands in front of her.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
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

}  // namespace
