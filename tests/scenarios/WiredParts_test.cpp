// Parts a player reaches in the bundled game that hang on the scene's wiring, each played through
// input from the first morning: the crow at its nest, the ticket robot under the shotgun, the nest
// spider's bite and death, the two-door wardrobe that shuts him in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "BundledGame.h"
#include "Steer.h"
#include "WayOut.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/checkShotgun.h"
#include "game/hunters/AIfollow.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/hunters/spiderControll.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/checkMapFloor.h"
#include "game/shared/Noise.h"
#include "game/shared/SettingsKeys.h"

namespace {

using engine::Vec3;
using scenario::BundledGame;
using scenario::StepTo;
using scenario::walkAlong;
using scenario::walkTo;

// Practice with the ghost off and the intro skipped, up to the first morning's controls, and out
// of the start room: he stands south of its door, facing south.
struct OutOfTheRoom : BundledGame {
    explicit OutOfTheRoom(uint64_t seed = 1) : BundledGame(seed) {
        engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
        ok = toFirstMorning(0.2) && scenario::leaveTheStartRoom(*this);
    }
    Vec3 player() const { return find("Player")->transform().position(); }
    bool ok = false;
};

// From the start room's door east round onto the gravel and up to the gun cabinet's south side,
// where he takes the shotgun off its top and the shell beside it.
bool takeTheShotgun(OutOfTheRoom& g) {
    if (!walkAlong(g, {{3.5f, -3.0f}, {6.5f, -0.5f}, {8.0f, 2.1f}}, 0.2f)) return false;
    if (!scenario::lookAt(g, g.find("Shotgun")->transform().position())) return false;
    g.press("PickUpButton", 0.5);
    return g.onScreen("ItemCanvas/ShootButtonHolder/ShootGunButtonHolder/ShotgunButton");
}

// West along the house's south half and the west path into the devices yard, up its west side,
// and out along the creature path into the creatures' grounds.
bool toTheCreatures(OutOfTheRoom& g) {
    return walkAlong(g, {{3.5f, -3.0f},
                         {0.0f, -5.0f},
                         {-6.0f, -5.2f},
                         {-22.5f, -5.0f},
                         {-33.0f, -4.6f},
                         {-40.6f, -4.6f},
                         {-40.6f, -0.5f},
                         {-49.0f, -0.5f}});
}

}  // namespace

// Reaching into the nest, the crow turns on him: its attack, its cry and the blood across his view,
// the press used up. Then the shotgun's shot at the nest kills it for good and leaves its feathers,
// and reaching in again brings nothing.
TEST(WiredParts, TheCrowDefendsItsNestAndTheShotgunLeavesItsFeathers) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(takeTheShotgun(g));
    ASSERT_TRUE(toTheCreatures(g));
    // Through the path's mouth first, clear of its north wall's corner.
    ASSERT_TRUE(walkAlong(g, {{-51.5f, 0.0f}, {-53.0f, 6.0f}, {-55.0f, 8.2f}}, 0.2f))
        << g.player().x << " " << g.player().z;
    auto crow = g.find("CrowParent")->get<CrowControl>();
    auto doors = g.find("DoorHolder")->get<OpenDoorsSystem>();
    // The nest's near face, low, clear of the arrow trigger round the crow; from 3 m off, so that the
    // shot's ray, which meets the player too, clears his own capsule.
    ASSERT_TRUE(scenario::lookAt(g, Vec3(-55.0f, 1.4f, 11.55f)));
    ASSERT_TRUE(g.onScreen("DoorCanvas/OpenDoorButton"));
    bool attacked = false;
    ASSERT_TRUE(
        g.input("press DoorCanvas/OpenDoorButton", 0.8, [&] { attacked = attacked || crow->isAttacking; }));
    EXPECT_TRUE(attacked);
    EXPECT_FALSE(doors->openTheDoor) << "the press is used up";
    EXPECT_GT(g.count("sound", "crowAttack"), 0u);
    EXPECT_GT(g.first("show", "CrowCanvas/CrowAttackBlood"), 0.0);
    g.runSeconds(1.5);
    EXPECT_FALSE(crow->isAttacking);
    EXPECT_FALSE(crow->playerSteal);
    EXPECT_FALSE(g.onScreen("CrowCanvas/CrowAttackBlood"));

    // The shot.
    ASSERT_TRUE(g.press("ShotgunButton", 1.0));
    EXPECT_FALSE(g.onScreen("CrowParent"));
    EXPECT_TRUE(g.controller()->get<FireplaceTimer>()->crowDead);
    EXPECT_TRUE(g.onScreen("CrowFeathers"));
    EXPECT_GT(g.first("sight", "CrowFeathers"), 0.0);

    // A dead crow defends nothing: looking into the bare nest offers no reach into it.
    bool reach = false;
    g.runUntil([] { return false; }, 1.5, [&] { reach = reach || g.onScreen("DoorCanvas/OpenDoorButton"); });
    EXPECT_FALSE(reach) << "a dead crow's nest still offers its reach";
    g.expectNoLogs();
}

namespace {

// From the gun cabinet round the garden wall to the gravel north of the station, 5 m from the
// robot's post; and back.
bool cabinetToStation(OutOfTheRoom& g) {
    return walkAlong(g, {{6.5f, -0.5f}, {6.5f, -6.0f}, {12.0f, -10.5f}}, 0.3f);
}
bool stationToCabinet(OutOfTheRoom& g) {
    return walkAlong(g, {{6.5f, -6.0f}, {6.5f, -0.5f}, {8.6f, 2.1f}}, 0.2f);
}

// From the station back round the garden wall, in through the house's open east side and down its
// south half into the south yard, to the first layout's shell on the hiding grounds; and back.
bool stationToLayoutShell(OutOfTheRoom& g) {
    return walkAlong(g,
                     {{6.5f, -6.0f},
                      {6.5f, -0.5f},
                      {3.5f, -3.0f},
                      {2.8f, -5.0f},
                      {2.8f, -34.0f},
                      {-5.0f, -34.0f},
                      {-5.0f, -43.0f}},
                     0.3f);
}
bool layoutShellToStation(OutOfTheRoom& g) {
    return walkAlong(g,
                     {{-5.0f, -34.0f},
                      {2.8f, -34.0f},
                      {2.8f, -5.0f},
                      {3.5f, -3.0f},
                      {6.5f, -0.5f},
                      {6.5f, -6.0f},
                      {12.0f, -10.5f}},
                     0.3f);
}

// With the shotgun in hand, the shell `name` taken off where it lies.
bool takeShell(OutOfTheRoom& g, const char* name) {
    auto shell = g.find(name);
    return shell && scenario::lookAt(g, shell->transform().position()) && g.press("PickUpButton", 0.5) &&
           !g.find(name);
}

}  // namespace

// The shotgun's shots harm the ticket robot as the slingshot's stones do: the third brings it down.
// The gun comes with one or two shells and holds two; in practice the shells to load lie on its
// cabinet and in the layout's place (the first layout's on the hiding grounds), each taken with
// the gun in hand once it has room, as a player must.
TEST(WiredParts, ThreeShotgunShotsBringTheTicketRobotDown) {
    // On these seeds the gun comes with one shell and with two.
    for (const auto& [seed, loaded] : {std::pair<uint64_t, float>{3, 1.0f}, {2, 2.0f}}) {
        SCOPED_TRACE(seed);
        OutOfTheRoom g(seed);
        ASSERT_TRUE(g.ok);
        ASSERT_TRUE(takeTheShotgun(g));
        auto shells = g.controller()->get<checkShotgun>();
        ASSERT_EQ(shells->HowMuchAmmo, loaded);
        auto robot = g.find("SubwayRobotParent")->get<TicketRobotScript>();
        // It sees him coming and rolls up to him: he waits till it stands, then aims.
        const auto shoot = [&] {
            auto agent = g.find("SubwayRobotParent")->get<engine::NavMeshAgent>();
            ASSERT_TRUE(g.runUntil([&] { return glm::length(agent->velocity) < 0.05f; }, 20.0));
            ASSERT_TRUE(
                scenario::lookAt(g, g.find("SubwayRobotParent")->transform().position() + Vec3(0, 1.2f, 0)));
            ASSERT_TRUE(g.press("ShotgunButton", 1.8));
        };
        if (loaded == 1.0f) {
            ASSERT_TRUE(walkTo(g, {8.6f, 2.1f}, 0.2f));
            ASSERT_TRUE(takeShell(g, "ShotgunShell"));
        }
        ASSERT_EQ(shells->HowMuchAmmo, 2.0f);
        ASSERT_TRUE(cabinetToStation(g));
        shoot();
        EXPECT_TRUE(g.onScreen("SubwayRobotParent/Smoke1"));
        EXPECT_FALSE(robot->RobotDead);
        if (loaded == 2.0f) {
            // The cabinet's shell, now that the gun has room for it.
            ASSERT_TRUE(stationToCabinet(g));
            ASSERT_TRUE(takeShell(g, "ShotgunShell"));
            ASSERT_TRUE(cabinetToStation(g));
        }
        shoot();
        EXPECT_TRUE(g.onScreen("SubwayRobotParent/Smoke2"));
        EXPECT_FALSE(robot->RobotDead);
        if (loaded == 1.0f) {
            ASSERT_EQ(shells->HowMuchAmmo, 0.0f);
            ASSERT_TRUE(stationToLayoutShell(g)) << g.player().x << " " << g.player().z;
            ASSERT_TRUE(takeShell(g, "ItemLayouts/ObjectsPlace1/LayoutShell"));
            ASSERT_TRUE(layoutShellToStation(g)) << g.player().x << " " << g.player().z;
        }
        shoot();
        EXPECT_TRUE(robot->RobotDead);
        EXPECT_TRUE(g.onScreen("SubwayRobotParent/Smoke3"));
        EXPECT_EQ(shells->HowMuchAmmo, 0.0f);
        g.expectNoLogs();
    }
}

// Shut in the two-door wardrobe he stays in, whichever way he pushes the pad, and the chaser counts
// him hidden all the while; its button opens both leaves and he walks out of its front.
TEST(WiredParts, APlayerShutInTheTwoDoorWardrobeStaysInside) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    // Clear of the jug's stand, down across the south yard to the wardrobe's open front, and in.
    ASSERT_TRUE(walkAlong(g, {{2.8f, -5.0f}, {2.8f, -34.0f}, {2.0f, -36.0f}}));
    ASSERT_TRUE(walkTo(g, {2.0f, -39.3f}, 0.3f, 10.0));
    auto left = g.find("Wardrobe2/GarderobV");
    ASSERT_EQ(left->tag, "garderobDoorV") << "the leaves did not shut behind him";
    g.runSeconds(0.6);
    auto chaser = g.find("Chaser")->get<AIfollow>();
    const auto inside = [&] {
        const Vec3 p = g.player();
        return p.x > 1.25f && p.x < 2.75f && p.z > -39.95f && p.z < -38.0f;
    };
    bool stayed = true, hidden = true;
    const auto watch = [&] {
        stayed = stayed && inside();
        hidden = hidden && chaser->playerHiding;
    };
    // Back against the leaves at his backward speed, which the wardrobe leaves as it was, then on
    // into its back wall and its sides; forward and sideways he goes at a crawl, so for longer.
    for (const char* pad : {"0 -1 for 1.0", "0 1 for 3.0", "1 0 for 2.0", "-1 0 for 2.0", "0.7 -0.7 for 1.0",
                            "-0.7 0.7 for 3.0"})
        ASSERT_TRUE(g.timed(std::string("joystick Joystick ") + pad, 0.2, watch));
    EXPECT_TRUE(stayed) << "out at " << g.player().x << " " << g.player().z;
    EXPECT_TRUE(hidden);
    ASSERT_TRUE(g.press("WardrobeDoorButton", 0.8));
    EXPECT_FALSE(chaser->playerHiding);
    // Back out of the open front.
    ASSERT_TRUE(walkTo(g, {2.0f, -36.0f}, 0.3f, 5.0));
    g.expectNoLogs();
}

namespace {

// The slingshot off the gravel by the pond, from its west side, and the three stones off the
// gallery's shelf, facing east from beside its table.
bool takeTheSlingshotAndStones(OutOfTheRoom& g) {
    if (!walkAlong(g, {{3.5f, -3.0f}, {6.5f, -0.5f}, {6.5f, 5.0f}, {9.3f, 6.0f}}, 0.2f)) return false;
    if (!scenario::lookAt(g, g.find("Slingshot")->transform().position())) return false;
    if (!g.press("PickUpButton", 0.5)) return false;
    if (!walkAlong(g, {{6.5f, 5.0f}, {6.5f, -6.0f}, {7.8f, -12.0f}, {8.4f, -19.5f}, {8.9f, -20.9f}}, 0.25f))
        return false;
    for (const char* stone : {"GalleryStone1", "GalleryStone2", "GalleryStone3"}) {
        auto it = g.find(std::string("Gallery/StoneShelf/") + stone);
        if (!it || !scenario::lookAt(g, it->transform().position()) || !g.press("PickUpButton", 0.5))
            return false;
    }
    return g.controller()->get<CheckSlingshot>()->HowMuchStones == 3.0f;
}

// Into the nest spider's hunting ground, to where it reaches him: bitten, with its attack and the
// crouch button gone.
bool bittenByTheNestSpider(OutOfTheRoom& g, spiderControll& spider) {
    if (!toTheCreatures(g) || !spider.spiderInNest) return false;
    if (!walkAlong(g, {{-70.0f, 1.5f}, {-80.0f, 6.0f}}, 0.3f)) return false;
    if (!g.runUntil([&] { return spider.SpiderBitePlayer; }, 10.0)) {
        ADD_FAILURE() << "never bitten";
        return false;
    }
    EXPECT_EQ(g.count("sound", "spiderAttack"), 1u);
    EXPECT_FALSE(g.onScreen("Canvas/PlayerHukarSigButton"));
    return true;
}

// Nothing the bite set holds him once it is over: he walks at his standing speeds and the crouch
// button is back.
void expectFreeAfterTheBite(OutOfTheRoom& g) {
    auto controller = g.find("Player")->get<FPSControllerNEW>();
    EXPECT_EQ(controller->forwardSpeed, 6.0f);
    EXPECT_EQ(controller->backwardSpeed, 4.0f);
    EXPECT_EQ(controller->sidestepSpeed, 6.0f);
    EXPECT_FALSE(controller->playerCaught);
    EXPECT_TRUE(g.onScreen("Canvas/PlayerHukarSigButton"));
}

}  // namespace

// The nest spider comes out after a player who stands in its hunting ground and bites him when it
// reaches him. Waiting by him after the bite, it dies to a stone from the slingshot, once, stays
// where it died, and its objects go a while later; its death lets him go, and a second stone at
// the body kills nothing more.
TEST(WiredParts, TheNestSpiderBitesAPlayerInItsGroundAndDiesToAStone) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(takeTheSlingshotAndStones(g));
    // Back north past the crate, round the house's east wall stretch and west through the house.
    ASSERT_TRUE(walkAlong(g, {{8.0f, -13.0f}, {6.5f, -8.0f}, {4.0f, -8.0f}, {2.5f, -6.0f}}));
    auto spider = g.find("SpiderNestParent/NestSpider")->get<spiderControll>();
    ASSERT_TRUE(bittenByTheNestSpider(g, *spider));

    // The bite holds him where he stands (his speeds 0); a second later the spider waits a couple of
    // metres off him, and he shoots it there.
    const auto body = g.find("SpiderNestParent/NestSpider");
    const auto spiderAt = [&] { return body->transform().position(); };
    g.runSeconds(1.2);
    EXPECT_EQ(g.find("Player")->get<FPSControllerNEW>()->forwardSpeed, 0.0f);
    ASSERT_TRUE(scenario::lookAt(g, spiderAt() + Vec3(0, 0.3f, 0)));
    ASSERT_TRUE(g.press("SlingshotButton", 1.0));
    EXPECT_TRUE(spider->spiderDead);
    EXPECT_FALSE(spider->SpiderBitePlayer);
    EXPECT_EQ(g.count("sound", "spiderDie"), 1u);
    expectFreeAfterTheBite(g);
    const Vec3 diedAt = spiderAt();
    ASSERT_TRUE(g.press("SlingshotButton", 1.0));
    EXPECT_EQ(g.controller()->get<CheckSlingshot>()->HowMuchStones, 1.0f) << "the second stone not fired";
    EXPECT_EQ(g.count("sound", "spiderDie"), 1u) << "a dead spider died again";
    // Past the bite's sequence, which would have put a live spider back at its start.
    g.runSeconds(5.5);
    EXPECT_LT(engine::math::distance(spiderAt(), diedAt), 0.01f) << "a dead spider moves";
    EXPECT_TRUE(g.runUntil([&] { return !g.onScreen("SpiderNestParent"); }, 4.0));
    ASSERT_TRUE(walkTo(g, {-80.0f, -3.0f}, 0.4f, 5.0)) << "held after the spider died";
    g.expectNoLogs();
}

// In practice no hunter comes for a bitten player: when the bite's sequence has put the spider
// back at its start, he is free and walks out of its ground, and no capture or day's end comes.
TEST(WiredParts, ThePlayerIsFreeAgainAfterTheNestSpidersBite) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    auto spider = g.find("SpiderNestParent/NestSpider")->get<spiderControll>();
    ASSERT_TRUE(bittenByTheNestSpider(g, *spider));
    const double bitten = g.now();
    ASSERT_TRUE(g.runUntil([&] { return !spider->SpiderBitePlayer; }, 9.0));
    EXPECT_GT(g.now() - bitten, 7.5) << "the bite's sequence ended early";
    expectFreeAfterTheBite(g);
    EXPECT_FALSE(game::hunterBelow(g.find("HexinaParent"))->playerGetCaught)
        << "the bite's hold on her stays";
    ASSERT_TRUE(walkTo(g, {-80.0f, -3.0f}, 0.4f, 5.0))
        << "still held at " << g.player().x << " " << g.player().z;
    g.runSeconds(12.0);
    EXPECT_EQ(g.count("sound", "spiderAttack"), 1u) << "bitten again out of its ground";
    EXPECT_EQ(g.count("capture"), 0u);
    EXPECT_EQ(g.mornings(), 1u);
    g.expectNoLogs();
}

// The pepper spray's button sprays with its own hiss and cloud for the second a spray lasts.
TEST(WiredParts, ThePepperSprayHissesAndShowsItsCloud) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(g.onScreen("CarCanvas/SprayButtonHolder/SprayButton"));
    bool clouded = false;
    ASSERT_TRUE(g.input("press SprayButton", 0.5, [&] { clouded = clouded || g.onScreen("SprayCloud"); }));
    EXPECT_TRUE(clouded);
    EXPECT_TRUE(g.find("SprayCloud")->get<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(g.count("sound", "pepperSpray"), 1u);
    EXPECT_EQ(g.count("sound", "carCrash"), 0u);
    g.runSeconds(0.7);
    EXPECT_FALSE(g.onScreen("SprayCloud"));
    EXPECT_FALSE(g.onScreen("SpraySound"));
    g.expectNoLogs();
}

// The menu's two quality toggles are one choice: a tap on one ticks it and unticks the other, and
// the choice is stored.
TEST(WiredParts, TheMenusQualityTogglesAreOneChoice) {
    BundledGame g;
    ASSERT_TRUE(
        g.script("1.0 press AcceptGdprButton\n"
                 "1.5 press Canvas/OptionsPanel/Quality/LowQualityToggle\n"));
    ASSERT_TRUE(g.start("Menu"));
    const auto ticked = [&](const char* which) {
        return g.find(std::string("Canvas/OptionsPanel/Quality/") + which)->get<engine::Toggle>()->isOn();
    };
    g.runTo(1.2);
    EXPECT_TRUE(ticked("HighQualityToggle"));
    EXPECT_FALSE(ticked("LowQualityToggle"));
    g.runTo(2.0);
    EXPECT_TRUE(ticked("LowQualityToggle"));
    EXPECT_FALSE(ticked("HighQualityToggle")) << "both ticked after Low";
    EXPECT_EQ(g.engine.settings().getInt(game::keys::kGraphSettings), 1);
    ASSERT_TRUE(g.press("Canvas/OptionsPanel/Quality/HighQualityToggle", 0.3));
    EXPECT_TRUE(ticked("HighQualityToggle"));
    EXPECT_FALSE(ticked("LowQualityToggle")) << "both ticked after High";
    EXPECT_EQ(g.engine.settings().getInt(game::keys::kGraphSettings), 0);
    g.expectNoLogs();
}

// Down the cellar stair to the iron maiden: walking up to its front swings both leaves open, its
// lever slams them shut with its sound and a puff of dust, and they stand there solid; walking up
// again opens them again.
TEST(WiredParts, TheIronMaidensDoorsShutAtTheLeverAndOpenAgain) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(walkAlong(
        g,
        {{2.8f, -5.0f}, {2.8f, -34.0f}, {-2.0f, -34.0f}, {-2.0f, -19.0f}, {-5.0f, -15.4f}, {-8.0f, -15.4f}}));
    const auto swung = [&](const char* leaf) {
        return g.at(std::string("IronMaiden/") + leaf)->transform().localEulerAngles().y;
    };
    g.runSeconds(1.6);
    EXPECT_NEAR(std::abs(engine::math::deltaAngle(0.0f, swung("HDoorLeaf"))), 100.0f, 1.0f) << "not opened";
    EXPECT_NEAR(std::abs(engine::math::deltaAngle(0.0f, swung("VDoorLeaf"))), 100.0f, 1.0f);
    ASSERT_TRUE(walkAlong(g, {{-6.3f, -15.4f}, {-6.3f, -16.2f}}, 0.2f));
    ASSERT_TRUE(g.onScreen("IronMaidenLever/SpakCollider/SpakButton"));
    const size_t sounds = g.count("sound", "maidenDoor");
    bool dust = false;
    ASSERT_TRUE(g.input("press SpakButton", 1.7, [&] { dust = dust || g.onScreen("IronMaiden/HDoorDust"); }));
    EXPECT_TRUE(dust);
    EXPECT_EQ(g.count("sound", "maidenDoor"), sounds + 1);
    for (const char* leaf : {"HDoorLeaf", "VDoorLeaf"}) {
        EXPECT_NEAR(engine::math::deltaAngle(0.0f, swung(leaf)), 0.0f, 1.0f) << leaf << " not shut";
        EXPECT_TRUE(g.onScreen(std::string("IronMaiden/") + leaf)) << leaf << " gone";
    }
    g.runSeconds(1.0);
    EXPECT_FALSE(g.onScreen("IronMaiden/HDoorDust"));
    EXPECT_FALSE(g.onScreen("IronMaiden/VDoorDust"));
    ASSERT_TRUE(walkAlong(g, {{-6.3f, -15.4f}, {-8.0f, -15.4f}}, 0.2f));
    g.runSeconds(1.6);
    EXPECT_NEAR(std::abs(engine::math::deltaAngle(0.0f, swung("HDoorLeaf"))), 100.0f, 1.0f)
        << "not opened again";
    g.expectNoLogs();
}

// At the plasma gun's table the fill button fills the gauge while it is held, a tenth of it a
// second, and not after the release: from the 60 % it starts with, 2 s of holding make 80 %, and
// 5 s more fill it; the count follows.
TEST(WiredParts, ThePlasmaGaugeFillsWhileItsButtonIsHeld) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(
        walkAlong(g, {{3.5f, -3.0f}, {6.5f, -0.5f}, {6.5f, 5.0f}, {19.0f, 5.0f}, {28.6f, 6.0f}}, 0.3f));
    ASSERT_TRUE(g.onScreen("PlasmaCanvas/FillGasButton"));
    auto gauge = g.find("PlasmaCanvas/GasGauge")->get<engine::Image>();
    EXPECT_NEAR(gauge->fillAmount(), 0.6f, 1e-4f);
    ASSERT_TRUE(g.timed("hold FillGasButton for 2.0", 0.5));
    EXPECT_NEAR(gauge->fillAmount(), 0.8f, 0.01f);
    g.runSeconds(1.0);
    EXPECT_NEAR(gauge->fillAmount(), 0.8f, 0.01f) << "filled after the release";
    ASSERT_TRUE(g.press("FillGasButton", 0.3));
    EXPECT_NEAR(gauge->fillAmount(), 0.8f, 0.01f) << "a tap fills more than a moment's worth";
    ASSERT_TRUE(g.timed("hold FillGasButton for 5.0", 0.3));
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.0f);
    EXPECT_EQ(g.find("PlasmaCanvas/AmmoNumber")->get<engine::Text>()->text(), "3");
    g.expectNoLogs();
}

namespace {

// Up a flight of the ledge's ladder: stepped up to its rungs and facing them, the climb button pressed, up
// until he is walked off its top onto the level above (its top at `top`), at least `north` far.
bool climb(OutOfTheRoom& g, StepTo foot, float rungsZ, float top, float north) {
    if (!walkTo(g, foot, 0.1f, 10.0)) return false;
    // The ladder ray starts half a metre over his middle.
    if (!scenario::lookAt(g, Vec3(foot.x, g.player().y + 0.5f, rungsZ))) return false;
    // Then short slow steps on, until his capsule touches the rungs.
    for (int step = 0; step < 8 && !g.onScreen("Canvas/ClimbButton"); ++step)
        if (!g.walk("0 0.3", 0.05)) return false;
    if (!g.onScreen("Canvas/ClimbButton")) {
        ADD_FAILURE() << "no climb button at the foot of the flight, at " << g.player().x << ", "
                      << g.player().z;
        return false;
    }
    if (!g.press("ClimbButton", 0.2)) return false;
    return g.runUntil([&] { return g.player().z > north && g.player().y > top + 1.0f; }, 20.0) &&
           g.runUntil([&] { return g.find("Player")->get<FPSControllerNEW>()->enabled(); }, 2.0);
}

}  // namespace

// Up the ledge's ladder and off an edge. From the low landing (6 m) he lands as from any hop; from
// the ledge top (24 m), past its fall zone and with the falling wind's holder on, the landing is a
// hard one: frozen, caught and the fatal-fall capture, which ends the day. On the way up the landings and the
// ledge top tell the hunters' recovery which floor he is on, and the ledge top swaps the ambience to the
// outdoor layer.
TEST(WiredParts, AFallOffTheLedgeTopEndsInAFatalHardLandingAndOneOffItsLowLandingDoesNot) {
    for (const bool fromTheTop : {false, true}) {
        SCOPED_TRACE(fromTheTop ? "off the ledge top" : "off the low landing");
        OutOfTheRoom g;
        ASSERT_TRUE(g.ok);
        auto recovery = g.controller()->get<hexinaRestartReal>();
        auto map = g.controller()->get<checkMapFloor>();
        auto outside = g.find("AmbienceOutside")->get<engine::AudioSource>();
        auto inside = g.find("AmbienceInside")->get<engine::AudioSource>();
        // By the east wall first, where the indoor layer comes up.
        ASSERT_TRUE(walkAlong(g, {{4.5f, -3.6f}}, 0.2f));
        g.runSeconds(1.5);
        EXPECT_NEAR(inside->volume, 0.35f, 0.01f);
        EXPECT_EQ(outside->volume, 0.0f);
        ASSERT_TRUE(walkAlong(g, {{0.0f, -5.0f}, {-6.0f, -5.2f}, {-12.0f, -5.2f}}));
        ASSERT_TRUE(climb(g, {-13.0f, -7.5f}, -7.1f, 6.0f, -6.8f));
        EXPECT_TRUE(recovery->playerOnSecondFloor);
        EXPECT_TRUE(map->playerFloor2);
        if (fromTheTop) {
            ASSERT_TRUE(climb(g, {-13.0f, -5.5f}, -5.1f, 10.0f, -4.8f));
            EXPECT_TRUE(recovery->playerOnThirdFloor);
            EXPECT_TRUE(map->playerFloor3);
            ASSERT_TRUE(climb(g, {-13.0f, -3.5f}, -3.1f, 24.0f, -2.8f));
            g.runSeconds(0.5);
            EXPECT_FALSE(recovery->playerOnFirstFloor || recovery->playerOnSecondFloor ||
                         recovery->playerOnThirdFloor || recovery->playerOnCellarFloor)
                << "the fourth floor clears the four, at " << g.player().x << ", " << g.player().y << ", "
                << g.player().z;
            // Up on the ledge top, under the open sky, the outdoor layer is up and the indoor one silent.
            g.runSeconds(1.5);
            EXPECT_NEAR(outside->volume, 0.35f, 0.01f);
            EXPECT_EQ(inside->volume, 0.0f);
        }
        ASSERT_EQ(g.count("capture"), 0u);
        auto controller = g.find("Player")->get<FPSControllerNEW>();
        // Facing north as the climb left him: west, off the edge.
        bool zone = false, wind = false;
        float maxAir = 0, lowest = 100;
        const auto watch = [&] {
            zone = zone || controller->fallTimerStarted;
            wind = wind || g.onScreen("Player/FallSound");
            maxAir = std::max(maxAir, controller->timeInAir);
            lowest = std::min(lowest, g.player().y);
        };
        ASSERT_TRUE(g.input(fromTheTop ? "joystick Joystick -1 0 for 1.2" : "joystick Joystick -1 0 for 0.5",
                            1.3, watch));
        if (!fromTheTop) {
            g.runUntil([] { return false; }, 3.0, watch);
            EXPECT_LT(g.player().y, 2.0f) << "not down on the floor";
            EXPECT_TRUE(recovery->playerOnFirstFloor && !recovery->playerOnSecondFloor)
                << "back on the ground floor";
            EXPECT_TRUE(map->playerFloor1);
            EXPECT_EQ(g.count("capture"), 0u) << "six metres down is no hard landing";
            EXPECT_EQ(controller->forwardSpeed, 6.0f);
            EXPECT_FALSE(zone);
            EXPECT_FALSE(wind) << "the wind's holder came on";
            g.expectNoLogs();
            continue;
        }
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 6.0, watch))
            << "no fatal landing at " << g.player().y << " after " << maxAir << " s in the air";
        EXPECT_GT(maxAir, 0.35f);
        EXPECT_EQ(g.engine.trace().of("capture").front().name, "playerFallDead");
        EXPECT_EQ(controller->forwardSpeed, 0.0f) << "not frozen";
        EXPECT_TRUE(controller->playerCaught);
        EXPECT_LT(g.player().y, 2.0f) << "not down on the floor";
        EXPECT_TRUE(zone) << "the ledge's fall zone";
        EXPECT_TRUE(wind) << "the wind's holder never came on";
        EXPECT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 30.0)) << "the day never ended";
        g.expectNoLogs();
    }
}
