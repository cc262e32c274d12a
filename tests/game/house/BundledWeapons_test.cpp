// The weapons as the bundled game scene sets them up, played with the bundled input script.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/InputScript.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/checkShotgun.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/items/InventorySystem.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// The game scene with the intro off: the player has his controls from 16 s on.
struct BundledWeaponsGame : fixture::World {
    explicit BundledWeaponsGame(bool practice = false, int hunters = 0) {
        engine.settings().setInt(game::keys::kHunters, hunters);
        engine.settings().setInt("introOnOff", 1);
        if (practice) engine.settings().setInt("DifficultyData", 4);
        fixture::loadBundled(*this, "Scene");
    }
    InventorySystem& hand() { return *find("GameController")->get<InventorySystem>(); }
    int sounds(const std::string& clip) const {
        return static_cast<int>(engine.trace().of("sound", clip).size());
    }
    // A stone fired from `from` straight at `to`.
    void throwStone(const engine::Vec3& from, const engine::Vec3& to) {
        engine::instantiate(engine::Ref<engine::GameObject>(engine.templateObject("StoneShoot")), from,
                            engine::math::lookRotation(to - from));
    }
};

TEST(BundledWeapons, TheScriptedPlayerTakesTheShotgunAndBlowsUpTheGasCan) {
    // The old woman alone, as the main road picks her: with both, the old man sees him at the gun
    // cabinet through the house's open east side and is after him before the shot.
    BundledWeaponsGame w(false, game::keys::kHuntersOnlyHexina);
    ASSERT_FALSE(engine::startInputScript(w.engine, fixture::bundledScript("shotgun.txt"), "shotgun.txt"));
    // Out of the room he wakes in, and up to the gun cabinet.
    w.runSeconds(33.0);
    const float shells = w.find("GameController")->get<checkShotgun>()->HowMuchAmmo;
    ASSERT_GE(shells, 1.0f) << "the gun starts with one or two";
    EXPECT_FALSE(w.hand().handshotgun);
    w.runSeconds(3);
    EXPECT_TRUE(w.hand().handshotgun);
    EXPECT_TRUE(w.find("ItemCanvas/ShootButtonHolder/ShootGunButtonHolder/ShotgunButton"));
    EXPECT_FALSE(w.find("Shotgun")) << "taken off the cabinet";
    const engine::Vec3 crate = w.find("Crate")->transform().position();
    w.runSeconds(1);
    EXPECT_EQ(w.sounds("shotgunShot"), 1);
    EXPECT_EQ(w.find("GameController")->get<checkShotgun>()->HowMuchAmmo, shells - 1);
    EXPECT_TRUE(w.find("GasCan/GasCanExplosion"));
    EXPECT_FALSE(w.find("GasCan")->get<engine::Renderer>()->enabled());
    EXPECT_EQ(w.sounds("gascanExplosion"), 1);
    w.runSeconds(1);
    EXPECT_GT(engine::math::distance(w.find("Crate")->transform().position(), crate), 0.5f)
        << "thrown by the blast";
    // The shot's noise has dropped at the player's feet and called both hunters there.
    auto marker = w.find("HexinaGranpaHearObj(Clone)");
    ASSERT_TRUE(marker);
    EXPECT_LT(std::abs(marker->transform().position().x - w.find("Player")->transform().position().x), 1.0f);
    EXPECT_TRUE(w.find("HexinaParent/Hexina")->get<EnemyAIHexina>()->hexinaHearObject);
    EXPECT_TRUE(w.find("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->hexinaHearObject);
    fixture::expectNoLogs(w);
}

TEST(BundledWeapons, AStoneFromTheSlingshotStopsAtTheFirstWallItMeets) {
    // In practice: no hunter comes by while he walks round.
    BundledWeaponsGame w(true);
    w.runSeconds(16.5);
    // Out of the room he wakes in, and round it to face the key board a few steps ahead.
    ASSERT_FALSE(engine::startInputScript(
        w.engine,
        fixture::outOfTheStartRoom(16.5) + fixture::roundToTheShedKey(16.5 + fixture::kOutOfTheStartRoom)));
    w.runSeconds(fixture::kOutOfTheStartRoom + fixture::kRoundToTheShedKey + 0.5);
    w.hand().handslingshot = true;
    auto sling = w.find("GameController")->get<CheckSlingshot>();
    sling->HowMuchStones = 1;
    fixture::belowShown(w, "ItemCanvas/ShootButtonHolder/SlingshotButton")->setActive(true);
    w.runFrames(1);  // the button's start hooks up its click
    fixture::belowShown(w, "ItemCanvas/ShootButtonHolder/SlingshotButton")
        ->get<engine::Button>()
        ->onClick.invoke();
    w.runFrames(1);
    EXPECT_EQ(sling->HowMuchStones, 0.0f);
    EXPECT_EQ(w.sounds("slingshotShot"), 1);
    ASSERT_TRUE(w.find("StoneShoot(Clone)"));
    // The player faces the key board a few steps ahead.
    w.runSeconds(1);
    EXPECT_FALSE(w.find("StoneShoot(Clone)"));
    auto impact = w.find("StoneImpact(Clone)");
    ASSERT_TRUE(impact);
    EXPECT_NEAR(impact->transform().position().z, 7.25f, 0.15f);
    fixture::expectNoLogs(w);
}

TEST(BundledWeapons, AStoneOnEitherHuntersHeadKnocksThemOut) {
    const struct {
        const char* head;
        const char* hunter;
        bool moveOut;  // his start point puts his head in the loft's floor
    } cases[] = {{"HexinaParent/Hexina/HexinaModel/HexinaBones/Bip01 Head", "HexinaParent/Hexina", false},
                 {"GranpaParent/Granpa/GranpaBones/granpaHead", "GranpaParent/Granpa", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        BundledWeaponsGame w;
        w.runSeconds(16.5);
        if (c.moveOut) fixture::belowShown(w, c.hunter)->transform().setPosition({2, 0, -8});
        auto head = fixture::belowShown(w, c.head);
        ASSERT_TRUE(head);
        const engine::Vec3 to = head->transform().position();
        w.throwStone(to + engine::Vec3(0, 0.3f, -1), to);
        w.runSeconds(0.2);
        const auto* hunter = fixture::belowShown(w, c.hunter)->get<game::HunterBlackboard>().get();
        EXPECT_TRUE(hunter->hitByGun);
        EXPECT_FALSE(hunter->getStunned);
        fixture::expectNoLogs(w);
    }
}

}  // namespace
