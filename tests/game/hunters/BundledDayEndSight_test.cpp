// The end of a day in the bundled game gives both hunters their full sight back, whatever a dark
// zone left narrowed.
#include <gtest/gtest.h>

#include "game/days/EndDay.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

TEST(BundledDayEndSight, BothHuntersSeeInFullAgainAfterTheDayEnds) {
    fixture::World w;
    w.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    ASSERT_TRUE(fixture::loadBundled(w, "Scene"));
    w.runSeconds(17.0);
    auto herEye =
        fixture::byFullPath(w, "HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye")->get<EnemyEye>();
    auto hisEye = fixture::byFullPath(w, "GranpaParent/Granpa/GranpaModel/GranpaEye")->get<EnemyEyeGranpa>();
    const float range = hisEye->seeRange, angle = hisEye->SeeAngle;
    // What a dark zone does while the player stands in it.
    herEye->PlayerhideShadow();
    hisEye->PlayerhideShadow();
    ASSERT_LT(hisEye->SeeAngle, angle);
    auto dayEnd = w.find("GameController")->get<EndDay>();
    dayEnd->startRoutine(dayEnd->endDay());
    w.runSeconds(3.6);
    EXPECT_EQ(herEye->SeeAngle, angle);
    EXPECT_EQ(herEye->seeRange, range);
    EXPECT_EQ(hisEye->SeeAngle, angle) << "his sight stays narrowed";
    EXPECT_EQ(hisEye->seeRange, range);
    fixture::expectNoErrors(w);
}
