// The chase in the bundled game scene: she holds a player she reaches, a shot knocks her out and
// she comes back near the player's floor, and the room he wakes in hides him while it is locked.
#include <gtest/gtest.h>

#include "game/days/EndDay.h"
#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/player/FPSControllerNEW.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kHer = "HexinaParent/Hexina";
constexpr const char* kBundledPursuitEye = "HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye";

struct BundledDay : fixture::World {
    explicit BundledDay(int difficulty = 0, int hunters = 0) {
        engine.settings().setInt("introOnOff", 1);
        engine.settings().setInt("hexinagrampsboth", hunters);
        engine.settings().setInt("DifficultyData", difficulty);
        loaded = fixture::loadBundled(*this, "Scene");
        // Without the intro the first day, and her patrol, begin by 16 s.
        if (loaded) runSeconds(17);
    }
    bool loaded = false;
    EnemyAIHexina& her() { return *find(kHer)->get<EnemyAIHexina>(); }
    // Frame by frame until `done` holds, for `seconds` at most.
    template <class Done>
    bool runUntil(Done done, double seconds, float frameTime = 1.0f / 60.0f) {
        for (double t = 0; t < seconds && !done(); t += frameTime) runFrames(1, frameTime);
        return done();
    }
    // The player `metres` ahead of `eye` on the level, at his own height.
    void playerBefore(const char* eye, float metres) {
        auto player = find("Player");
        const auto& at = find(eye)->transform();
        engine::Vec3 spot =
            at.position() + engine::math::normalized(at.forward() * engine::Vec3(1, 0, 1)) * metres;
        spot.y = player->transform().position().y;
        player->transform().setPosition(spot);
    }
};

TEST(BundledPursuit, SheReachesThePlayerAndHoldsHimForTheCapture) {
    BundledDay w;
    ASSERT_TRUE(w.loaded);
    auto player = w.find("Player");
    w.playerBefore(kBundledPursuitEye, 5.0f);
    auto& her = w.her();
    ASSERT_TRUE(w.runUntil([&] { return her.playerGetCaught; }, 6.0, 0.02f));
    EXPECT_TRUE(her.hexinaIsFollow);
    EXPECT_TRUE(her.attackingPlayer);
    // The scene's strike form is the hold: the capture watcher gets the request and a narrower view.
    EXPECT_TRUE(player->get<playerCaught>()->hexinaTakePlayer);
    EXPECT_TRUE(player->get<playerCaught>()->startFOV);
    fixture::expectNoErrors(w);
}

// Her hold leaves the controller unmarked; a trap she drops on the man she holds, while the capture
// plays or as the day ends, must not bite (it looked up the hidden controls and logged).
TEST(BundledPursuit, ATrapDroppedOnTheManSheHoldsDoesNotBite) {
    BundledDay w;
    ASSERT_TRUE(w.loaded);
    auto player = w.find("Player");
    w.playerBefore(kBundledPursuitEye, 5.0f);
    auto& her = w.her();
    auto dayEnd = w.find("GameController")->get<EndDay>();
    auto dropOnHim = [&] {
        const engine::Vec3 above = player->transform().position() + engine::Vec3(0.3f, 0.2f, 0.0f);
        return engine::instantiate(her.bearTrap, above, engine::math::identity());
    };
    ASSERT_TRUE(w.runUntil([&] { return her.playerGetCaught; }, 6.0));
    w.runSeconds(0.3);
    ASSERT_TRUE(dropOnHim()) << "while she holds him";
    ASSERT_TRUE(w.runUntil([&] { return dayEnd->enDayStart; }, 10.0));
    ASSERT_TRUE(dropOnHim()) << "as the day begins to end";
    ASSERT_TRUE(w.runUntil([&] { return !dayEnd->enDayStart; }, 10.0));
    EXPECT_TRUE(w.runUntil([&] { return bool(w.find("Canvas/JoystickParent")); }, 20.0)) << "the morning";
    EXPECT_TRUE(w.engine.trace().of("sound", "beartrapSnap").empty());
    EXPECT_TRUE(w.engine.trace().of("show", "TrapCanvas/BloodStuck").empty());
    // The morning gives him his walk back, not a trap's.
    EXPECT_EQ(player->get<FPSControllerNEW>()->forwardSpeed, 6.0f);
    fixture::expectNoErrors(w);
}

TEST(BundledPursuit, AShotKnocksHerOutAndSheComesBackOnThePlayersFloor) {
    // Extreme: back 30 s later. The old man stays out of it, so that no capture of his ends the day.
    BundledDay w(3, 1);
    ASSERT_TRUE(w.loaded);
    auto hunter = w.find(kHer);
    auto model = w.find("HexinaParent/Hexina/HexinaModel");
    auto& her = w.her();
    her.hitByGun = true;
    w.runFrames(2, 0.02f);
    EXPECT_TRUE(w.find("HexinaRagdollShoot(Clone)"));
    EXPECT_FALSE(model->activeSelf());
    EXPECT_TRUE(w.find("HunterCanvas/HexinaGoneExtremeShotText"));

    // The player woke on the first floor: her first-floor points are 1 and 2.
    const auto& manager = *w.find("GameController")->get<hexinaRestartReal>();
    EXPECT_TRUE(manager.playerOnFirstFloor);
    w.runSeconds(31);
    EXPECT_TRUE(her.enabled());
    EXPECT_TRUE(model->activeSelf());
    const auto p1 = w.find("HexinaStartPos1")->transform().position();
    const auto p2 = w.find("HexinaStartPos2")->transform().position();
    const auto back = hunter->transform().position();
    // She may have taken a step or two since.
    EXPECT_LT(std::min(engine::math::distance(back, p1), engine::math::distance(back, p2)), 2.0f);
    fixture::expectNoErrors(w);
}

TEST(BundledPursuit, TheLockedStartRoomHidesThePlayerFromHer) {
    BundledDay w;
    ASSERT_TRUE(w.loaded);
    auto player = w.find("Player");
    player->transform().setPosition(w.find("PlayerSpawn")->transform().position());
    w.runFrames(2, 0.02f);
    EXPECT_TRUE(w.find(kBundledPursuitEye)->get<EnemyEye>()->notTouchPlayer);
    player->transform().setPosition(engine::Vec3(-6, 1.4f, 4));
    w.runFrames(2, 0.02f);
    EXPECT_FALSE(w.find(kBundledPursuitEye)->get<EnemyEye>()->notTouchPlayer);
    fixture::expectNoErrors(w);
}

}  // namespace
