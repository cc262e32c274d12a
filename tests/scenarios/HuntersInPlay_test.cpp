// The hunters and the ghost as a player meets them in the bundled game, from a fresh settings file:
// her steps are heard, the ghost comes back on later days, the old man asleep on his sofa lets a
// player be, his exact shot meets a player who stands in his way, and after a knock-out he gets up
// whole: his steps, his shot and his message as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BundledGame.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"

namespace {

using scenario::BundledGame;

constexpr const char* kHerModel = "HexinaParent/Hexina/HexinaModel";
constexpr const char* kHisModel = "GranpaParent/Granpa/GranpaModel";

// The game scene straight away, the intro off: the first morning hands over the controls at 16 s.
struct InPlay : BundledGame {
    explicit InPlay(int difficulty = 0, int ghost = 0, uint64_t seed = 1, int hunters = 0)
        : BundledGame(seed) {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kHunters, hunters);
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
        engine.settings().setInt(game::keys::kDuskmaidOnOff, ghost);
        started = start("Scene");
    }
    // Input from now on, each event `after` seconds from now, in the runner's script format; it
    // takes the place of any script still playing.
    void input(const std::vector<std::pair<double, std::string>>& events) {
        std::string text;
        for (const auto& [after, event] : events) {
            char time[32];
            std::snprintf(time, sizeof time, "%.3f ", now() + after);
            text += time + event + "\n";
        }
        script(text);
    }
    bool morning(size_t n, double seconds = 60.0) {
        return runUntil([&] { return mornings() >= n; }, seconds);
    }
    // Stands the player `metres` ahead of the hunter, facing him, once the hunter walks toward the
    // middle of the map so that the spot lies on its ground; false when he never does in a minute.
    bool standInViewOf(const engine::GameObject& hunter, float metres) {
        const auto& h = hunter.transform();
        const auto spot = [&] { return h.position() + h.forward() * metres; };
        const bool found =
            runUntil([&] { return std::abs(spot().x) < 17.0f && std::abs(spot().z) < 17.0f; }, 60.0);
        if (found) fixture::standAndLook(*this, spot().x, spot().z, h.position() + engine::Vec3(0, 1.6f, 0));
        return found;
    }
    // Out of the room he wakes in, round it and out to the gun cabinet, as the bundled shotgun
    // script walks him, and the shotgun taken: false when its button never shows.
    bool takeTheShotgun() {
        const double out = now() + fixture::kOutOfTheStartRoom;
        char round[256];
        std::snprintf(round, sizeof round,
                      "%.3f swipe SwipeArea 720 0 over 0.5\n%.3f joystick Joystick 1 0 for 0.7\n"
                      "%.3f joystick Joystick 0 1 for 0.5867\n%.3f joystick Joystick 1 0 for 0.6333\n"
                      "%.3f press PickUpButton\n",
                      out + 0.4, out + 1.2, out + 2.2, out + 3.2, out + 4.4);
        return script(fixture::outOfTheStartRoom(now()) + round) &&
               runUntil(
                   [&] {
                       return fixture::shown(
                           *this, "ItemCanvas/ShootButtonHolder/ShootGunButtonHolder/ShotgunButton");
                   },
                   fixture::kOutOfTheStartRoom + 6.0);
    }
    size_t soundsFrom(const std::string& path) const {
        size_t n = 0;
        for (const auto& e : engine.trace().of("sound"))
            if (e.detail == path) ++n;
        return n;
    }
    bool started = false;
};

}  // namespace

TEST(HuntersInPlay, HerStepsAreHeardWhileSheWalksAndNotInPractice) {
    for (const int difficulty : {0, 4}) {
        InPlay g(difficulty, 1);
        ASSERT_TRUE(g.started);
        ASSERT_TRUE(g.morning(1));
        // He keeps to the room he wakes in; she walks her rounds.
        g.runSeconds(60.0);
        const size_t steps = g.soundsFrom(kHerModel);
        if (difficulty == 4) {
            EXPECT_EQ(steps, 0u) << "practice";
        } else {
            EXPECT_GT(steps, 40u);
            EXPECT_GT(g.count("sound", "hexinaStepFloor1") + g.count("sound", "hexinaStepFloor2"), 0u);
        }
        g.expectNoLogs();
    }
}

// He lies down on his sofa on his own rounds; a player who then walks up to the sofa, in his view
// and within his touch, is let be until he wakes, and caught soon after.
TEST(HuntersInPlay, AsleepOnHisSofaHeNeitherFollowsNorStrikesAPlayerInFrontOfIt) {
    // On this seed his rounds take him to the sofa within the first two minutes; the old man alone,
    // lest she come to the player by the sofa while he sleeps.
    InPlay g(0, 1, 7, 2);
    ASSERT_TRUE(g.started);
    auto him = g.at("GranpaParent/Granpa")->get<EnemyAIGrandpa>();
    // The player keeps to the room he wakes in meanwhile.
    ASSERT_TRUE(g.runUntil([&] { return him->granpaSleeping; }, 240.0));
    ASSERT_EQ(g.count("capture"), 0u);
    EXPECT_TRUE(fixture::shown(g, "GranpaParent/SleepingGranpa"));
    EXPECT_FALSE(fixture::shown(g, kHisModel)) << "his standing body shows beside the sleeper";
    const engine::Vec3 lying = g.at("GranpaParent/Granpa")->transform().position();
    fixture::standAndLook(g, 15.0f, -14.2f, g.at("GranpaParent/SleepingGranpa")->transform().position());
    bool followed = false;
    ASSERT_TRUE(g.runUntil([&] { return !him->granpaSleeping; }, 70.0,
                           [&] { followed = followed || him->hexinaIsFollow; }));
    EXPECT_FALSE(followed);
    EXPECT_EQ(g.count("capture"), 0u);
    EXPECT_LT(engine::math::distance(g.at("GranpaParent/Granpa")->transform().position(), lying), 0.1f);
    // Awake, he has the player in front of him.
    EXPECT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 10.0));
    g.expectNoLogs();
}

// The player steps into his view 10 m ahead of him and stands: he follows, aims and fires from the
// middle of his range, where every shot aims straight at the player, and it meets him.
TEST(HuntersInPlay, HisExactShotAtAStandingPlayerInTheMiddleOfHisRangeHits) {
    // The old man alone: she would come to the player on some mornings before he fires.
    InPlay g(0, 1, 1, 2);
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.morning(1));
    auto him = g.at("GranpaParent/Granpa");
    ASSERT_TRUE(g.standInViewOf(*him, 10.0f));
    auto brain = him->get<EnemyAIGrandpa>();
    float fired = -1.0f;
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0,
                           [&] {
                               if (fired < 0 && brain->granpaWillShoot) fired = brain->distance;
                           }));
    EXPECT_EQ(g.engine.trace().of("capture").front().name, "playerIsShot");
    EXPECT_GT(fired, 4.5f);
    EXPECT_LT(fired, 7.5f);
    g.expectNoLogs();
}

// The player takes the shotgun from the cabinet, walks up behind the old man and fires: the old man
// falls, his message shows for 5 s, and he gets up again later, walking with his steps heard. Unarmed
// then, he takes the player; armed again the next day, he fires once more.
// (Seed 6: on the others his round brings him through the house's open east side while the player
// walks out to the gun cabinet, and he is after him before the gun is in his hands.)
TEST(HuntersInPlay, AfterAKnockOutAndRespawnTheOldManStepsAndFiresAgain) {
    InPlay g(3, 1, 6);
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.morning(1));
    ASSERT_TRUE(g.takeTheShotgun());
    g.runSeconds(1.5);
    auto him = g.at("GranpaParent/Granpa");
    auto brain = him->get<EnemyAIGrandpa>();
    const engine::Vec3 behind = him->transform().position() - him->transform().forward() * 3.0f;
    fixture::standAndLook(g, behind.x, behind.z, him->transform().position() + engine::Vec3(0, 1.6f, 0));
    g.input({{0.0, "press ShotgunButton"}});
    const char* message = "GranpaCanvas/GranpaGoneExtremeShotText";
    ASSERT_TRUE(g.runUntil([&] { return g.count("show", message) > 0; }, 1.0));
    ASSERT_EQ(g.count("capture"), 0u);
    const double down = g.now();
    EXPECT_FALSE(fixture::shown(g, kHisModel));
    ASSERT_TRUE(g.runUntil([&] { return g.count("hide", message) > 0; }, 6.0)) << "the message stays";
    EXPECT_NEAR(g.first("hide", message) - g.first("show", message), 5.0, 0.1);

    // He gets up 15 s and a 15 s count later on Extreme, or at once when a capture ends the day
    // first: the shot's noise has called the old woman to the player.
    ASSERT_TRUE(g.runUntil([&] { return brain->enabled(); }, 40.0));
    EXPECT_TRUE(g.now() - down > 25.0 || g.count("capture") > 0);
    EXPECT_TRUE(fixture::shown(g, kHisModel));
    const size_t steps = g.soundsFrom(kHisModel);
    EXPECT_TRUE(g.runUntil([&] { return g.soundsFrom(kHisModel) > steps; }, 40.0)) << "he walks unheard";

    // The day's end gives him a gun again; on a later morning he aims at the player before him.
    // She may come to the player first and end that day before he aims: then the next morning.
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 60.0));
    bool aimed = false;
    for (int day = 2; day <= 4 && !aimed; ++day) {
        const size_t captures = g.count("capture");
        ASSERT_TRUE(g.morning(day));
        EXPECT_TRUE(fixture::shown(g, kHisModel));
        ASSERT_TRUE(g.standInViewOf(*him, 10.0f));
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > captures; }, 15.0,
                               [&] { aimed = aimed || brain->granpaWillShoot; }));
    }
    EXPECT_TRUE(aimed);
    g.expectNoLogs();
}

// Armed, he fires at her from 10 m before he has first come near her: the shot passes over the
// sensor round her feet that wakes her eye when he does, and past her touch, and knocks her out;
// the sensor is still to wake her. Standing at her middle, and crouched at her chest, where the
// shot runs low.
// (The old man left out of the day, so that only she plays; with seed 2 his way to the gun keeps
// him beyond her sensor.)
TEST(HuntersInPlay, AShotFromBeyondTheDistanceThatWakesHerEyeKnocksHerOut) {
    struct Case {
        const char* name;
        bool crouched;
        float aim;  // over her feet
    };
    for (const Case& c :
         {Case{"standing, at her middle", false, 1.0f}, Case{"crouched, at her chest", true, 1.3f}}) {
        SCOPED_TRACE(c.name);
        InPlay g(3, 1, 2, game::keys::kHuntersOnlyHexina);
        ASSERT_TRUE(g.started);
        ASSERT_TRUE(g.morning(1));
        ASSERT_TRUE(g.takeTheShotgun());
        auto her = g.at("HexinaParent/Hexina");
        auto eye = g.at("HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye")->get<EnemyEye>();
        ASSERT_FALSE(eye->enabled()) << "he came near her on his way to the gun";
        // 10 m before her, on the house floor, where nothing solid stands between.
        const auto middle = [&] { return her->transform().position() + engine::Vec3(0, 1, 0); };
        const auto clear = [&] {
            const engine::Vec3 from =
                middle() + her->transform().forward() * 10.0f + engine::Vec3(0, 1.7f, 0);
            const engine::Vec3 way = middle() - from;
            if (std::abs(from.x) >= 17.0f || std::abs(from.z) >= 17.0f) return false;
            return !engine::physics::raycast(
                from, engine::math::normalized(way), engine::math::magnitude(way),
                engine::physics::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
        };
        ASSERT_TRUE(g.runUntil(clear, 60.0));
        ASSERT_TRUE(g.standInViewOf(*her, 10.0f));
        if (c.crouched) {
            ASSERT_TRUE(g.press("Canvas/PlayerHukarSigButton", 0.4));
        }
        const auto aimed = [&] { return her->transform().position() + engine::Vec3(0, c.aim, 0); };
        auto& view = g.find("Player/Head/Main Camera")->transform();
        view.setRotation(engine::math::lookRotation(aimed() - view.position()));
        g.input({{0.0, "press ShotgunButton"}});
        ASSERT_TRUE(g.runUntil([&] { return g.find("ShotImpact(Clone)") != nullptr; }, 1.0)) << "no shot";
        const engine::Vec3 hit = g.find("ShotImpact(Clone)")->transform().position();
        EXPECT_LT(engine::math::magnitude(hit - middle()), 1.05f) << "the shot stops short of her";
        EXPECT_FALSE(eye->enabled()) << "his shot is not his coming near";
        // She falls where she stood: her knock-out, with its message.
        const engine::Vec3 stood = her->transform().position();
        ASSERT_TRUE(g.runUntil([&] { return g.find("HexinaRagdollShoot(Clone)") != nullptr; }, 1.0))
            << "the shot does not knock her out";
        EXPECT_TRUE(her->get<EnemyAIHexina>()->hitByGun);
        EXPECT_FALSE(g.at(kHerModel)->activeSelf()) << "she still stands";
        EXPECT_TRUE(g.onScreen("HunterCanvas/HexinaGoneExtremeShotText")) << "no knock-out message";
        EXPECT_LT(
            engine::math::magnitude(g.find("HexinaRagdollShoot(Clone)")->transform().position() - stood),
            0.5f);
        g.expectNoLogs();
    }
}
