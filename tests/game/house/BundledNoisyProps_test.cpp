// The store room in the devices yard as the bundled game scene has it: the props on its shelf and
// walls come down as the player brushes past and call the old woman where they land, the bucket
// outside calls both hunters once, the rotten board over the hatch gives way under the player
// only, the clock is re-tagged, and the doors and the porch swap the ambience layers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/HandObjectFallsOnes.h"
#include "game/house/KartongMakeSound.h"
#include "game/house/PlanksMakesSound.h"
#include "game/house/objectSoundAndDestroys.h"
#include "game/house/objectsFallFloorTavla.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kBundledNoisyPropsOwnMarker = "TempNavObjects(Clone)";
constexpr const char* kBundledNoisyPropsSharedMarker = "HexinaGranpaHearObj(Clone)";
// Standing on the store room's boards (their top at 0.25).
constexpr float kOnBoards = 1.6f;

// Practice with the intro off: no hunters about, the controls at 16 s; or the same on normal.
struct StoreRoom : fixture::World {
    explicit StoreRoom(bool withHunters = false) {
        fixture::practiceWithoutIntro(*this);
        if (withHunters) engine.settings().setInt(game::keys::kDifficulty, 1);
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runSeconds(16.5);
    }
    void playerAt(float x, float y, float z) {
        find("Player")->transform().setPosition(engine::Vec3(x, y, z));
        runFrames(3);
    }
    size_t sounds(const std::string& clip) const { return engine.trace().of("sound", clip).size(); }
    float volume(const char* holder) const {
        return static_cast<float>(find(holder)->get<engine::AudioSource>()->volume);
    }
    bool kinematic(const engine::Ref<engine::GameObject>& o) const {
        return o->get<engine::Rigidbody>()->isKinematic;
    }
    bool loaded = false;
};

// The members whose fallen prop the player walks through once its noise has settled.
bool boxSettled(const engine::GameObject& noise) {
    return noise.get<KartongMakeSound>()->haveMakedSound;
}
bool planksSettled(const engine::GameObject& noise) {
    return noise.get<PlanksMakesSound>()->haveMakedSound;
}
bool jugSettled(const engine::GameObject& noise) {
    return noise.get<objectSoundAndDestroys>()->haveMakedSound;
}

// A prop that the player knocks down by walking up to it, and what becomes of it afterwards.
struct KnockCase {
    const char* prop;
    float x, z;  // where the player stands to knock it
    const char* clip;
    float settledAfter;    // s after the landing: it lies still as "<name>(Clone)"; 0: never renamed
    float destroyedAfter;  // s after the landing: it is gone; 0: it stays
    bool (*passThrough)(const engine::GameObject& noise) = nullptr;  // set 2 s after the landing
};

const std::vector<KnockCase> kKnocks = {
    {"CardboardBox", -33.2f, -10.6f, "cardboardFall", 0, 0, boxSettled},
    {"CardboardCrate", -32.2f, -10.6f, "cardboardFall", 5, 0},
    {"GlassJar", -31.2f, -10.6f, "cupFallFloor", 3, 13},
    {"TinPot", -30.2f, -10.6f, "tinFall", 5, 0},
    {"Candlestick", -29.2f, -10.6f, "candlestickFall", 3, 0},
    {"ClayJug", -28.2f, -10.6f, "propFallFloor", 0, 10, jugSettled},
    {"Planks", -27.0f, -11.2f, "plankFall", 0, 0, planksSettled},
};

}  // namespace

TEST(BundledNoisyProps, EachShelfPropFallsWhenBrushedLandsOnTheBoardsWithItsSoundAndLeavesHerMarker) {
    for (const auto& c : kKnocks) {
        SCOPED_TRACE(c.prop);
        StoreRoom w;
        ASSERT_TRUE(w.loaded);
        auto prop = w.find(std::string("StoreRoom/") + c.prop);
        ASSERT_TRUE(prop);
        EXPECT_TRUE(w.kinematic(prop));
        w.playerAt(-30, kOnBoards, -9.5f);
        EXPECT_TRUE(w.kinematic(prop)) << "the middle of the room knocks nothing";

        w.playerAt(c.x, kOnBoards, c.z);
        EXPECT_FALSE(w.kinematic(prop)) << "brushed, it falls";
        w.playerAt(-30, kOnBoards, -9.5f);
        w.runSeconds(1.2);
        EXPECT_EQ(w.sounds(c.clip), 1u);
        auto marker = w.find(kBundledNoisyPropsOwnMarker);
        ASSERT_TRUE(marker) << "the old woman is sent to it";
        EXPECT_NEAR(marker->transform().position().x, prop->transform().position().x, 0.3f)
            << "where it landed";
        EXPECT_LT(prop->transform().position().y, 0.6f) << "it lies on the boards";

        // About 0.8 s have passed since the landing.
        double since = 0.8;
        auto* landing = prop->transform().find("LandingNoise");
        ASSERT_NE(landing, nullptr);
        engine::Ref<engine::GameObject> noise(&landing->gameObject());
        if (c.passThrough) {
            EXPECT_FALSE(c.passThrough(*noise)) << "until the noise settles he bumps into it";
            w.runSeconds(2);
            since += 2;
            EXPECT_TRUE(c.passThrough(*noise));
        }
        if (c.settledAfter > 0) {
            EXPECT_FALSE(w.kinematic(prop));
            w.runSeconds(c.settledAfter + 0.2);
            since += c.settledAfter + 0.2;
            ASSERT_TRUE(prop);
            EXPECT_EQ(prop->name, std::string(c.prop) + "(Clone)");
            EXPECT_TRUE(w.kinematic(prop));
            for (const auto& col : prop->getAll<engine::Collider>()) EXPECT_FALSE(col->enabled());
        } else {
            EXPECT_EQ(prop->name, c.prop);
        }
        if (c.destroyedAfter > 0) {
            w.runSeconds(c.destroyedAfter - 0.4 - since);
            EXPECT_TRUE(prop) << "not yet";
            w.runSeconds(0.9);
            EXPECT_FALSE(prop) << "it is cleared away";
        }
        EXPECT_EQ(w.sounds(c.clip), 1u) << "it sounds once";
        fixture::expectNoLogs(w);
    }
}

TEST(BundledNoisyProps, ThePaintingIsPulledDownOnceAndItsLandingDrawsOneOfItsSounds) {
    StoreRoom w;
    ASSERT_TRUE(w.loaded);
    auto painting = w.find("StoreRoom/StorePainting");
    ASSERT_TRUE(painting);
    w.playerAt(-33.0f, kOnBoards, -8.0f);
    EXPECT_FALSE(w.kinematic(painting));
    EXPECT_EQ(w.sounds("paintingPull"), 1u);
    w.playerAt(-30, kOnBoards, -9.5f);
    w.runSeconds(1.5);
    EXPECT_EQ(w.sounds("paintingFall1") + w.sounds("paintingFall2"), 1u);
    EXPECT_TRUE(w.find(kBundledNoisyPropsOwnMarker));
    w.playerAt(-33.0f, kOnBoards, -8.0f);
    EXPECT_EQ(w.sounds("paintingPull"), 1u) << "a second pass pulls nothing";
    w.playerAt(-30, kOnBoards, -9.5f);
    w.runSeconds(6);
    EXPECT_TRUE(w.kinematic(painting)) << "it lies where it fell";
    EXPECT_EQ(painting->name, "StorePainting(Clone)");
    w.runSeconds(24);
    EXPECT_FALSE(painting) << "gone half a minute after the pull";
    fixture::expectNoLogs(w);
}

TEST(BundledNoisyProps, ComingInByTheFrontDoorDropsTheArrowAndKnocksTheBucketThatCallsBothOnce) {
    StoreRoom w;
    ASSERT_TRUE(w.loaded);
    auto arrow = w.find("StoreRoom/Arrow");
    auto bucket = w.find("StoreRoom/TinBucket");
    ASSERT_TRUE(arrow && bucket);
    w.playerAt(-30, 1.4f, -4.5f);
    EXPECT_TRUE(w.kinematic(arrow) && w.kinematic(bucket)) << "the yard knocks nothing";
    w.playerAt(-30, 1.4f, -6.2f);
    EXPECT_FALSE(w.kinematic(bucket)) << "he brushes the bucket in the doorway";
    EXPECT_TRUE(w.kinematic(arrow));
    w.playerAt(-30, kOnBoards, -8.0f);
    EXPECT_FALSE(w.kinematic(arrow)) << "inside, the quiver lets the arrow go";
    w.playerAt(-30, kOnBoards, -9.5f);
    w.runSeconds(1.5);
    EXPECT_EQ(w.sounds("arrowFall"), 1u);
    EXPECT_TRUE(w.find(kBundledNoisyPropsOwnMarker));
    EXPECT_TRUE(w.find(kBundledNoisyPropsSharedMarker)) << "the bucket on the yard calls them both";
    auto* landing = bucket->transform().find("BucketLanding");
    ASSERT_NE(landing, nullptr);
    EXPECT_TRUE(landing->gameObject().get<HandObjectFallsOnes>()->noicePlayed);
    EXPECT_LT(bucket->transform().position().y, 0.5f);
    fixture::expectNoLogs(w);
}

TEST(BundledNoisyProps, WithTheHuntersInTheHouseTheShelfCallsHerAndTheBucketBoth) {
    StoreRoom w(/*withHunters=*/true);
    ASSERT_TRUE(w.loaded);
    auto hexina = w.find("HexinaParent/Hexina")->get<EnemyAIHexina>();
    auto granpa = w.find("GranpaParent/Granpa")->get<EnemyAIGrandpa>();
    ASSERT_TRUE(hexina && granpa);
    EXPECT_FALSE(hexina->hexinaHearObject);
    w.playerAt(-32.2f, kOnBoards, -10.6f);  // the crate
    w.playerAt(-30, kOnBoards, -9.5f);
    w.runSeconds(1.2);
    EXPECT_TRUE(hexina->hexinaHearObject);
    EXPECT_FALSE(granpa->hexinaHearObject) << "the shelf is hers alone";

    w.playerAt(-30, 1.4f, -6.2f);  // the bucket
    w.playerAt(-30, 1.4f, -4.5f);
    w.runSeconds(1.2);
    EXPECT_TRUE(granpa->hexinaHearObject);
    EXPECT_TRUE(w.find(kBundledNoisyPropsSharedMarker));
    fixture::expectNoLogs(w);
}

TEST(BundledNoisyProps, TheRottenBoardHoldsWhatFallsOnItButNotThePlayer) {
    StoreRoom w;
    ASSERT_TRUE(w.loaded);
    auto player = w.find("Player");
    w.playerAt(-28.5f, kOnBoards, -8.5f);
    w.runSeconds(0.5);
    const float onBoards = player->transform().position().y;
    w.playerAt(-26.75f, kOnBoards, -8.5f);
    w.runSeconds(1);
    EXPECT_LT(player->transform().position().y, onBoards - 0.2f) << "he steps through it into the hatch";
    // The hatch is a step deep: he walks out of it again, west with the pad.
    char walkOut[64];
    std::snprintf(walkOut, sizeof walkOut, "%.3f joystick Joystick -1 0 for 0.3\n",
                  w.engine.time().unscaledTime() + 0.05);
    ASSERT_FALSE(engine::startInputScript(w.engine, walkOut, "walk out"));
    w.runSeconds(1);
    EXPECT_NEAR(player->transform().position().y, onBoards, 0.05f);
    EXPECT_LT(player->transform().position().x, -27.9f);

    // A box come down onto the board lies on it.
    w.playerAt(-30, kOnBoards, -9.5f);
    auto box = w.find("StoreRoom/CardboardBox");
    box->transform().setPosition(engine::Vec3(-26.75f, 1.0f, -8.5f));
    box->get<engine::Rigidbody>()->isKinematic = false;
    w.runSeconds(1.5);
    EXPECT_GT(box->transform().position().y, 0.4f) << "held by the board";
    EXPECT_LT(box->transform().position().y, 0.6f);
    fixture::expectNoLogs(w);
}

TEST(BundledNoisyProps, TheClockIsKnownAsTheBackyardsAMomentIntoTheGameAndTicksOn) {
    fixture::World w;
    fixture::practiceWithoutIntro(w);
    ASSERT_TRUE(fixture::loadBundled(w, "Scene"));
    auto clock = w.find("StoreRoom/StoreClock");
    ASSERT_TRUE(clock);
    w.runSeconds(1.8);
    EXPECT_NE(clock->tag, "backyardclock");
    EXPECT_TRUE(w.find("StoreRoom/StoreClock/ClockRetag"));
    w.runSeconds(0.4);
    EXPECT_EQ(clock->tag, "backyardclock");
    EXPECT_FALSE(w.find("StoreRoom/StoreClock/ClockRetag")) << "it switched itself off";
    w.runSeconds(2);
    size_t ticks = 0;
    for (const auto& e : w.engine.trace().of("sound", "clockTick"))
        if (e.detail == "StoreRoom/StoreClock") ++ticks;
    EXPECT_GE(ticks, 2u);
}

TEST(BundledNoisyProps, TheDoorsAndThePorchSwapTheAmbienceAndThePorchStepThudsEachTimeHeLeavesIt) {
    StoreRoom w;
    ASSERT_TRUE(w.loaded);
    auto settle = [&] { w.runSeconds(1.5); };
    // Out of the front door: the outdoor layer.
    w.playerAt(-30, kOnBoards, -7.5f);
    w.playerAt(-30, 1.4f, -6.3f);
    settle();
    EXPECT_EQ(w.volume("AmbienceOutside"), 0.35f);
    EXPECT_EQ(w.volume("AmbienceInside"), 0.0f);
    // In again: the indoor layer.
    w.playerAt(-30, kOnBoards, -7.5f);
    settle();
    EXPECT_EQ(w.volume("AmbienceInside"), 0.35f);
    EXPECT_EQ(w.volume("AmbienceOutside"), 0.0f);

    // Out on the porch: the outdoor layer, and the pot comes off the sill onto the porch boards.
    auto pot = w.find("StoreRoom/FlowerPot");
    EXPECT_TRUE(w.kinematic(pot));
    w.playerAt(-35.3f, kOnBoards, -9.75f);
    EXPECT_FALSE(w.kinematic(pot));
    settle();
    EXPECT_EQ(w.volume("AmbienceOutside"), 0.35f);
    EXPECT_EQ(w.volume("AmbienceInside"), 0.0f);
    auto marker = w.find(kBundledNoisyPropsOwnMarker);
    ASSERT_TRUE(marker);
    EXPECT_LT(marker->transform().position().x, -34.2f) << "the pot on the porch calls her there";
    EXPECT_TRUE(w.kinematic(pot)) << "it lies where it landed";
    // Back in by the porch door: the indoor layer.
    w.playerAt(-33.5f, kOnBoards, -9.75f);
    settle();
    EXPECT_EQ(w.volume("AmbienceInside"), 0.35f);
    EXPECT_EQ(w.volume("AmbienceOutside"), 0.0f);
    w.runSeconds(4);
    EXPECT_FALSE(pot) << "gone five seconds after its landing";

    // Off the porch's open end, twice: the outdoor layer, and each time a thud below.
    EXPECT_FALSE(w.find("StoreRoom/PorchLandingThud"));
    for (size_t time = 1; time <= 2; ++time) {
        w.playerAt(-35.3f, kOnBoards, -9.75f);
        w.playerAt(-36.2f, kOnBoards, -9.75f);
        EXPECT_TRUE(w.find("StoreRoom/PorchLandingThud")) << time;
        w.playerAt(-37.4f, 1.4f, -9.75f);
        EXPECT_EQ(w.sounds("playerLandBR"), time);
        EXPECT_FALSE(w.find("StoreRoom/PorchLandingThud")) << "it sounds once a time";
        settle();
        EXPECT_EQ(w.volume("AmbienceOutside"), 0.35f);
        EXPECT_EQ(w.volume("AmbienceInside"), 0.0f);
    }
    fixture::expectNoLogs(w);
}
