// The ghost's cradle farewell as a player earns it: content/scripts/cradle.txt from the first
// morning, the teddy found on the gravel and carried past the moat to the cradle in the nursery.
// Each step left out, or the ghost switched off, gives what the rules say: no farewell, or a
// farewell without its message.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RouteScript.h"
#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/shared/SettingsKeys.h"

namespace {

using scenario::BundledGame;
namespace keys = game::keys;

constexpr const char* kGhost = "DuskmaidParent/Duskmaid";
constexpr const char* kGoneText = "ItemCanvas/Messages/DuskmaidGoneText";
constexpr double kEnd = 80.0;  // the script's last look at the key, and a little more

std::string cradleScript() {
    return scenario::bundledFile("scripts/cradle.txt");
}

engine::Ref<EnemyAIDuskmaid> ghost(const BundledGame& g) {
    return g.at(kGhost)->get<EnemyAIDuskmaid>();
}

TEST(CradleRoute, TheTeddyInTheCradleEndsTheGhostsHuntAndLeavesHerKey) {
    BundledGame g;
    scenario::playRoute(g, cradleScript(), {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    // The nursery's head and figure wait for him to come in.
    g.runTo(50.0);
    EXPECT_FALSE(g.find("Nursery/DuskmaidHead"));
    EXPECT_FALSE(g.find("Nursery/ApparitionHolder/DuskmaidApparition"));
    g.runTo(57.0);
    EXPECT_TRUE(g.find("Nursery/DuskmaidHead"));
    EXPECT_TRUE(g.find("Nursery/ApparitionHolder/DuskmaidApparition"));
    g.runTo(kEnd);
    EXPECT_FALSE(g.at("Nursery/ApparitionHolder/DuskmaidApparition")) << "gone 15 s after he came in";

    // He took the teddy, and its copy went into the cradle and faded away.
    EXPECT_EQ(g.count("sound", "teddyPickUp"), 1u);
    EXPECT_FALSE(g.find("Teddy"));
    EXPECT_FALSE(g.find("Teddy(Clone)"));
    // She came to the cradle in her smoke, faded in and out and is gone, with her message after.
    const double smoke = g.first("sound", "ghostSmoke");
    const double gone = g.first("show", kGoneText);
    ASSERT_GT(smoke, 0.0);
    EXPECT_GT(gone, smoke);
    EXPECT_GT(g.first("hide", kGoneText), gone);
    EXPECT_TRUE(ghost(g)->duskmaidIsGone);
    EXPECT_FALSE(g.at(kGhost)->activeInHierarchy());
    EXPECT_TRUE(g.find("Player")->get<playerCaught>()->teddyInVagga);
    // The key she left is the one the first morning's layout chose: on a fresh install the safe key.
    EXPECT_TRUE(g.find("Nursery/DuskmaidKey/SafeKeyDuskmaid"));
    EXPECT_FALSE(g.find("Nursery/DuskmaidKey/PadlockKeyDuskmaid"));
    EXPECT_GT(g.first("show", "ItemCanvas/Labels/safekeyText"), gone);
    // The farewell stores no ending variant: the end cut-scene still plays its first.
    EXPECT_EQ(scenario::written(g, keys::kTeddyInPlace), 0u);
    EXPECT_EQ(g.summary(), "1 day played, 0 captures, still playing (stopped in \"Scene\")");
    g.expectNoLogs();

    // Gone for the rest of the game: she never comes back to gaze at him.
    g.runSeconds(90.0);
    EXPECT_FALSE(g.at(kGhost)->activeInHierarchy());
    EXPECT_EQ(g.count("capture"), 0u);
}

// The ghost switched off on the menu: the teddy still brings her to the cradle and she still leaves
// her key, but no message says she is gone.
TEST(CradleRoute, WithTheGhostOffTheFarewellStillPlaysWithoutItsMessage) {
    BundledGame g;
    scenario::playRoute(g, cradleScript(),
                        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}, {keys::kDuskmaidOnOff, 1}});
    g.runTo(kEnd);
    EXPECT_GT(g.first("sound", "ghostSmoke"), 0.0);
    EXPECT_TRUE(ghost(g)->duskmaidIsGone);
    EXPECT_TRUE(g.find("Nursery/DuskmaidKey/SafeKeyDuskmaid"));
    EXPECT_EQ(g.count("show", kGoneText), 0u);
    EXPECT_EQ(g.summary(), "1 day played, 0 captures, still playing (stopped in \"Scene\")");
}

// At the cradle with the teddy still in his hand he looks down into it and presses: the old crib rocks
// and creaks, once; its trigger does not stand in the way of his look.
TEST(CradleRoute, TheCribIsExaminedOnce) {
    BundledGame g;
    const std::string look =
        "57.2  swipe    SwipeArea 0 -520 over 0.5\n"
        "58.0  press    PickUpButton\n"
        "58.6  press    PickUpButton\n";
    scenario::playRoute(
        g, scenario::withoutLines(cradleScript(), {"57.2", "72.0", "72.5", "73.2", "74.0"}) + look,
        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    g.runTo(59.0);
    EXPECT_EQ(g.count("show", "ItemCanvas/Hints/OldCribText"), 1u);
    EXPECT_EQ(g.count("sound", "cradleCreak"), 1u);
    EXPECT_EQ(g.count("sound", "ghostSmoke"), 0u) << "looking is not laying the teddy in";
}

// Leave out one step and the cradle gives nothing.
struct CradleRouteLeftOut {
    const char* name;
    std::set<std::string> lines;  // the script's lines left out, by time
};

class CradleStepLeftOut : public testing::TestWithParam<CradleRouteLeftOut> {};

TEST_P(CradleStepLeftOut, GivesNoFarewell) {
    BundledGame g;
    scenario::playRoute(g, scenario::withoutLines(cradleScript(), GetParam().lines),
                        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    g.runTo(kEnd);
    EXPECT_EQ(g.count("sound", "ghostSmoke"), 0u);
    EXPECT_EQ(g.count("show", kGoneText), 0u);
    EXPECT_FALSE(ghost(g)->teddyInVagga);
    EXPECT_FALSE(ghost(g)->duskmaidIsGone);
    EXPECT_FALSE(g.find("Nursery/DuskmaidKey/SafeKeyDuskmaid"));
    EXPECT_EQ(g.count("show", "ItemCanvas/Labels/safekeyText"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bundled, CradleStepLeftOut,
                         testing::Values(
                             // He walks past the teddy: at the cradle his hand is empty.
                             CradleRouteLeftOut{"TheTeddyNeverTaken", {"34.6"}},
                             // He drops it on the moat's gravel ring, short of the nursery.
                             CradleRouteLeftOut{"DroppedShortOfTheCradle", {"55.2"}}),
                         [](const testing::TestParamInfo<CradleRouteLeftOut>& info) {
                             return info.param.name;
                         });

}  // namespace
