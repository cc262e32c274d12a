// The bundled game's hunter-side noise and hits: the falling props, the creaking board, the
// motion detector and the old man's body with its dropped gun, as the scene sets them up.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "game/days/CheckExitDoors.h"
#include "game/days/StartNewDay.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/granpaRestartReal.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledHuntersideWorld : fixture::World {
    BundledHuntersideWorld() {
        loaded = fixture::loadBundled(*this, "Scene");
        // Without the day flow: nothing but what the test lets go happens.
        if (loaded) find("GameController")->get<StartNewDay>()->setEnabled(false);
    }
    int sounds(const char* clip) const { return static_cast<int>(engine.trace().of("sound", clip).size()); }
    void playerAt(const engine::Vec3& p) {
        find("Player")->transform().setPosition(p);
        runSeconds(0.3);
    }
    bool loaded = false;
};

TEST(BundledHunterside, EachFallingPropLeavesItsHuntersMarkerOnItsOwnFloor) {
    struct Case {
        const char* prop;
        const char* marker;
        const char* sound;
    };
    const Case cases[] = {{"GranpaCup", "TempNavObjectsGranpa(Clone)", nullptr},
                          {"FallingPlate", "TempNavObjects(Clone)", "cupFallFloor"},
                          {"BabyToy", "TempNavObjects(Clone)", nullptr}};
    for (const auto& c : cases) {
        BundledHuntersideWorld w;
        ASSERT_TRUE(w.loaded);
        w.runSeconds(1.0);
        EXPECT_FALSE(w.find(c.marker)) << c.prop << ": on its stand until pushed";
        // The push the player's capsule gives a loose body.
        w.find(c.prop)->get<engine::Rigidbody>()->velocity = {2, 0, 0};
        w.runSeconds(1.5);
        auto marker = w.find(c.marker);
        ASSERT_TRUE(marker) << c.prop;
        EXPECT_LT(marker->transform().position().y, 0.5f) << c.prop;
        if (c.sound) {
            EXPECT_EQ(w.sounds(c.sound), 1) << c.prop;
        }
        fixture::expectNoErrors(w);
    }
}

TEST(BundledHunterside, TheCreakingBoardCallsHerWhereTheEscapesShowIt) {
    BundledHuntersideWorld w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(0.5);
    auto board = w.find("KnarrGolv");
    EXPECT_FALSE(board) << "shown by the escapes by difficulty";
    for (const auto& o : w.engine.objects())
        if (o->name == "KnarrGolv") o->setActive(true);
    board = w.find("KnarrGolv");
    ASSERT_TRUE(board);
    // Her brain is held, so that the flag shows rather than her going after the player she sees.
    auto her = w.find("Hexina")->get<EnemyAIHexina>();
    her->setEnabled(false);
    her->hexinaHearObject = false;
    w.playerAt(board->transform().position() + engine::Vec3(0, 1.0f, 0));
    EXPECT_EQ(w.sounds("floorCreak"), 1);
    EXPECT_TRUE(w.find("HexinaGranpaHearObj(Clone)"));
    EXPECT_TRUE(her->hexinaHearObject);
}

TEST(BundledHunterside, TheMotionDetectorSoundsAndDropsANoiseFromTheCeiling) {
    BundledHuntersideWorld w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(0.5);
    w.playerAt(w.find("MotionDetector")->transform().position() + engine::Vec3(0, 0.4f, 0));
    EXPECT_EQ(w.sounds("motionAlarm"), 1);
    EXPECT_TRUE(w.find("ShotgunNoise(Clone)"));
    w.runSeconds(2.0);
    EXPECT_TRUE(w.find("HexinaGranpaHearObj(Clone)")) << "the copy landed and called both hunters";
}

TEST(BundledHunterside, HisBodyDropsTheGunWhichCallsBothHuntersWhereItLands) {
    BundledHuntersideWorld w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(0.5);
    w.find("GameController")->get<granpaRestartReal>()->granpaHoldWeapon = true;
    engine::instantiate(engine::Ref<engine::GameObject>(w.engine.templateObject("GranpaRagdollShoot")),
                        engine::Vec3(-8, 1, -2), engine::Quat(1, 0, 0, 0));
    w.runSeconds(2.0);
    EXPECT_TRUE(w.find("Shotgun(Clone)"));
    EXPECT_TRUE(w.find("HexinaGranpaHearObj(Clone)"));
    EXPECT_TRUE(w.find("GranpaRagdollShoot(Clone)"));
    fixture::expectNoErrors(w);
}

// The door the hunters open: its zone lies at the floor, yet she opens it as she walks in and it
// shuts as she walks out; the old man passes it by.
TEST(BundledHunterside, TheHuntersDoorOpensForHerFromItsFloorAndNotForHim) {
    for (const char* hunter : {"HexinaParent/Hexina", "GranpaParent/Granpa"}) {
        SCOPED_TRACE(hunter);
        const bool her = std::string(hunter) == "HexinaParent/Hexina";
        BundledHuntersideWorld w;
        ASSERT_TRUE(w.loaded);
        w.find("HexinaParent/Hexina")->get<EnemyAIHexina>()->setEnabled(false);
        w.find("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->setEnabled(false);
        w.runSeconds(0.5);
        auto door = w.find("HunterDoor")->get<engine::Animation>();
        auto body = w.find(hunter);
        // In the doorway, then a metre and a half to its side, still at the zone's height.
        body->transform().setPosition({-13.5f, 0, -15.8f});
        w.runSeconds(0.3);
        EXPECT_EQ(door->isPlaying("HouseDoorOpen"), her);
        body->transform().setPosition({-16.0f, 0, -15.8f});
        w.runSeconds(0.3);
        EXPECT_EQ(door->isPlaying("HouseDoorClose"), her);
        fixture::expectNoErrors(w);
    }
}

}  // namespace

TEST(BundledHunterside, TheTrainRunsDownAHunterOnTheTrackOnlyInItsEscape) {
    for (const bool escape : {false, true}) {
        BundledHuntersideWorld w;
        ASSERT_TRUE(w.loaded);
        auto brain = w.find("HexinaParent/Hexina")->get<EnemyAIHexina>();
        brain->setEnabled(false);
        w.find("GameController")->get<CheckExitDoors>()->trainEscapeIsOn = escape;
        // Her body, on the track.
        w.find("HexinaParent/Hexina/HexinaModel/HexinaBones/hexina")
            ->transform()
            .setPosition(w.find("SubwayStation/Train/Subway_Train")->transform().position() -
                         engine::Vec3(0, 1, 0));
        w.runSeconds(0.2);
        EXPECT_EQ(brain->hitByGun, escape) << (escape ? "in the escape" : "any other time");
    }
}
