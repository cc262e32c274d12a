// The devices of the bundled house played to their end as a player plays them: the generator from
// the first morning (content/scripts/generator.txt: the shed key, the tool shed's padlock, the
// cable, the generator, and the food lift it powers), then the hand pump and the well winch beside
// it; the extra plank of Hard laid across its gap; a vase filled at the water barrel. Each step of
// the generator's chain left out leaves it dead.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "RouteScript.h"
#include "Steer.h"
#include "WayOut.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "game/house/FallluckaTrigger.h"
#include "game/house/MathissControls.h"
#include "game/house/PumpControl.h"
#include "game/house/generatorController.h"
#include "game/house/moveTunnellock.h"
#include "game/house/placePlanka.h"
#include "game/house/playerVevar.h"
#include "game/house/snurrDoorControll.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/items/InventorySystem.h"
#include "game/items/PedistalsController.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"
#include "support/Bundled.h"

namespace {

using scenario::BundledGame;
namespace keys = game::keys;

constexpr const char* kDeviceRoutesStillPlaying =
    "1 day played, 0 captures, still playing (stopped in \"Scene\")";
constexpr double kGeneratorEnd = 70.0;  // the lift's button pressed at 63 s, its platform up 4 s later

std::string generatorScript() {
    return scenario::bundledFile("scripts/generator.txt");
}

engine::Ref<generatorController> generator(const BundledGame& g) {
    return g.controller()->get<generatorController>();
}

// Out of the start room, his controls come at 16.05: every script here starts with these lines.
const std::string kDeviceRoutesOutOfTheRoom = fixture::outOfTheStartRoom(16.05);

// --- the generator ---------------------------------------------------------------------------------

struct Difficulty {
    const char* name;
    scenario::Settings settings;
};

class GeneratorRoute : public testing::TestWithParam<Difficulty> {};

// On Easy with the old woman hunting, as the script is written, and in practice, where the lift
// needs the generator's power: either way the generator runs and the lift rises.
TEST_P(GeneratorRoute, TheCableFromTheShedStartsTheGeneratorAndTheLiftRises) {
    BundledGame g;
    scenario::playRoute(g, generatorScript(), GetParam().settings);
    g.runTo(kGeneratorEnd);

    // The shed key opened the shed's padlock, and the cable came out of the shed.
    EXPECT_EQ(g.count("show", "ItemCanvas/Hints/NeedShedKeyText"), 0u);
    EXPECT_EQ(g.find("CableShed/ShedDoorFrame/ShedDoorHolder")->tag, "innerdooropen");
    EXPECT_TRUE(g.find("CableShed/ShedLockOpen"));
    EXPECT_FALSE(g.find("CableShed/GeneratorCable"));
    EXPECT_TRUE(g.find("ShedKey(Clone)")) << "taking the cable put the key down";
    // The cable is in its place; the button started the generator, which caught and runs.
    EXPECT_TRUE(g.find("GencableInPlace"));
    EXPECT_FALSE(g.find("GeneratorCable_InPlaceCollider"));
    EXPECT_TRUE(generator(g)->cableOK);
    EXPECT_TRUE(generator(g)->generatorOn);
    const double start = g.first("sound", "generatorStart");
    ASSERT_GT(start, 0.0);
    EXPECT_GT(g.first("sound", "generatorCatch"), start);
    EXPECT_EQ(g.count("show", "ItemCanvas/Hints/CantStartGenYet"), 0u);
    // The lift rose to its upper floor.
    EXPECT_EQ(g.count("show", "ItemCanvas/Hints/NoElectricityText"), 0u);
    EXPECT_GT(g.first("sound", "liftHum"), start);
    EXPECT_TRUE(g.controller()->get<MathissControls>()->mathissUppe);
    EXPECT_NEAR(g.find("MathissPlatform")->transform().position().y, 4.0f, 0.01f);
    // Both buttons sprang back where they were pressed.
    const auto at = [&](const char* path) { return g.find(path)->transform().position(); };
    EXPECT_LT(engine::math::distance(at("GeneratorButtonMount/GeneratorButton"), {-30, 2.7f, 11.95f}), 0.01f);
    EXPECT_LT(engine::math::distance(at("MathissButtonMount/MathissButton"), {-36.5f, 2.7f, 11}), 0.01f);
    EXPECT_EQ(g.summary(), kDeviceRoutesStillPlaying);
    g.expectNoLogs();
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, GeneratorRoute,
    testing::Values(Difficulty{"EasyWithTheOldWoman",
                               {{keys::kDifficulty, 0}, {keys::kHunters, 1}, {keys::kIntroOnOff, 1}}},
                    Difficulty{"Practice", {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}}}),
    [](const testing::TestParamInfo<Difficulty>& info) { return info.param.name; });

struct DeviceRoutesLeftOut {
    const char* name;
    std::set<std::string> lines;  // the script's lines left out, by time
    const char* kind;             // what he meets instead: a trace event's kind and name
    const char* what;
    bool atTheLift;  // the rest of the walk still brings him before the lift's button
};

class GeneratorStepLeftOut : public testing::TestWithParam<DeviceRoutesLeftOut> {};

// In practice, so that the lift needs the power: one step left out and the generator stays dead,
// the player is told why, and the lift has no electricity.
TEST_P(GeneratorStepLeftOut, LeavesTheGeneratorDeadAndTheLiftWithoutPower) {
    BundledGame g;
    scenario::playRoute(g, scenario::withoutLines(generatorScript(), GetParam().lines),
                        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    g.runTo(kGeneratorEnd);
    EXPECT_GT(g.count(GetParam().kind, GetParam().what), 0u) << GetParam().what;
    EXPECT_FALSE(generator(g)->generatorOn);
    EXPECT_EQ(g.count("sound", "generatorStart"), 0u);
    EXPECT_EQ(g.count("sound", "liftHum"), 0u);
    if (GetParam().atTheLift) {
        EXPECT_GT(g.count("show", "ItemCanvas/Hints/NoElectricityText"), 0u);
    }
    EXPECT_TRUE(g.controller()->get<MathissControls>()->mathissNere);
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, GeneratorStepLeftOut,
    testing::Values(
        // No key: the padlock holds, the shed stays shut and the cable in it.
        DeviceRoutesLeftOut{"TheShedKey", {"36.5"}, "show", "ItemCanvas/Hints/NeedShedKeyText", false},
        // The key carried past the padlock: the door is still locked.
        DeviceRoutesLeftOut{"ThePadlock", {"51.0"}, "sound", "doorLocked", false},
        // The cable left on its shelf: the generator's button says it cannot start.
        DeviceRoutesLeftOut{"TheCable", {"54.8"}, "show", "ItemCanvas/Hints/CantStartGenYet", true},
        // The cable carried to the generator but never fitted.
        DeviceRoutesLeftOut{"FittingTheCable", {"58.0"}, "show", "ItemCanvas/Hints/CantStartGenYet", true},
        // Everything fitted, the button never pressed.
        DeviceRoutesLeftOut{"TheButton", {"59.0"}, "show", "ItemCanvas/Hints/NoElectricityText", true}),
    [](const testing::TestParamInfo<DeviceRoutesLeftOut>& info) { return info.param.name; });

// --- the pump and the well, next to the generator ----------------------------------------------------

// After the generator route: a step east to the pump and its button held until the box's lid has
// turned open, then east past the camera monitor, north to the tool shed's wall and west to the well's crank
// and its button held until the rope's end meets its stop, after which the winch is dead.
constexpr const char* kPumpAndWell = R"(64.0  joystick Joystick 1 0 for 0.4133
64.8  hold     DeviceCanvas/PumpButton for 26
91.5  joystick Joystick 1 0 for 1.16
92.9  joystick Joystick 0 1 for 0.915
94.0  joystick Joystick -1 0 for 0.36
94.6  joystick Joystick 0 1 for 0.15
95.0  hold     DeviceCanvas/WinchButton for 8
104.0 press    DeviceCanvas/WinchButton
)";

TEST(DeviceRoutes, ThePumpOpensItsBoxAndTheWinchWindsTheRopeToItsStop) {
    BundledGame g;
    scenario::playRoute(g, generatorScript() + kPumpAndWell,
                        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    g.runTo(91.0);
    auto pump = g.find("PumpRayHolder")->get<PumpControl>();
    EXPECT_TRUE(pump->boxLockOpen);
    const size_t creaks = g.count("sound", "boxLidCreak");
    EXPECT_GT(creaks, 20u) << "a little more with every stroke";
    g.runTo(92.0);
    EXPECT_FALSE(fixture::shown(g, "DeviceCanvas/PumpButton")) << "looking away takes the button";

    g.runTo(106.0);
    auto winch = g.find("WinchRayHolder")->get<playerVevar>();
    EXPECT_GT(g.count("sound", "winchWinding"), 0u);
    EXPECT_TRUE(winch->noMoreVev);
    EXPECT_EQ(g.find("Well/WellCrank")->tag, "Untagged");
    // Dead for good: the button is gone and the late press does nothing.
    EXPECT_FALSE(fixture::shown(g, "DeviceCanvas/WinchButton"));
    EXPECT_EQ(g.count("sound", "boxLidCreak"), creaks);
    EXPECT_EQ(g.summary(), kDeviceRoutesStillPlaying);
}

// --- the food lift, ridden -----------------------------------------------------------------------------

// After the generator route: the lift called back down, he steps onto its platform, turns to its
// button and presses it, rides up and walks off onto the upper floor.
constexpr const char* kRideTheLift = R"(68.0  press    DoorCanvas/OpenDoorButton
73.0  joystick Joystick -1 0 for 0.2033
73.5  joystick Joystick 0 1 for 0.2983
74.0  swipe    SwipeArea 495 0 over 0.5
74.6  swipe    SwipeArea 0 -24 over 0.2
75.0  press    DoorCanvas/OpenDoorButton
80.0  swipe    SwipeArea -495 24 over 0.5
81.0  joystick Joystick 0 1 for 0.45
)";

TEST(DeviceRoutes, TheFoodLiftCarriesHimUpToItsUpperFloor) {
    BundledGame g;
    scenario::playRoute(g, generatorScript() + kRideTheLift,
                        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    auto lift = g.controller()->get<MathissControls>();
    g.runTo(74.5);
    EXPECT_TRUE(lift->mathissNere) << "called back down";
    EXPECT_TRUE(g.find("Player")->get<FPSControllerNEW>()->onElevator);
    g.runTo(80.0);
    EXPECT_TRUE(lift->mathissUppe);
    // His feet lie 0.755 m under his origin.
    EXPECT_GT(g.find("Player")->transform().position().y, 4.5f) << "he rode up with it";
    g.runTo(83.0);
    const engine::Vec3 at = g.find("Player")->transform().position();
    EXPECT_GT(at.y, 4.5f);
    EXPECT_GT(at.z, 13.5f) << "on the upper floor";
    EXPECT_FALSE(g.find("Player")->get<FPSControllerNEW>()->onElevator);
    EXPECT_EQ(g.summary(), kDeviceRoutesStillPlaying);
}

// --- the extra plank of Hard -------------------------------------------------------------------------

// West along the south half to the ledge's west side, where Hard lays the extra plank; he looks down
// and takes it, and carries it south-west into the devices yard to the gap, where its place button
// lays it.
constexpr const char* kPlankToTheGap = R"(31.3  joystick Joystick 1 0 for 1.1667
32.7  joystick Joystick 0 1 for 0.3333
33.2  joystick Joystick 1 0 for 2.0333
35.5  joystick Joystick 0 -1 for 1.86
37.6  swipe    SwipeArea -360 0 over 0.5
38.3  swipe    SwipeArea 0 -552 over 0.5
39.0  press    PickUpButton
39.4  swipe    SwipeArea 0 552 over 0.5
40.1  swipe    SwipeArea 360 0 over 0.5
40.8  joystick Joystick 0 1 for 1.2667
42.3  joystick Joystick 1 0 for 3.1333
45.6  joystick Joystick 0 1 for 1.4
47.3  press    DeviceCanvas/PlankPlaceButton
)";

TEST(DeviceRoutes, OnHardTheExtraPlankIsTakenInHandAndLaidAcrossTheGap) {
    BundledGame g;
    scenario::playRoute(g, std::string(kDeviceRoutesOutOfTheRoom) + kPlankToTheGap,
                        {{keys::kDifficulty, 2}, {keys::kHunters, 1}, {keys::kIntroOnOff, 1}});
    g.runTo(46.0);
    auto hand = g.controller()->get<InventorySystem>();
    EXPECT_FALSE(g.find("ExtraCrowbarPlank"));
    EXPECT_TRUE(hand->handplanka);
    EXPECT_TRUE(fixture::shown(g, "HandHolder/PlankaHand"));
    EXPECT_FALSE(fixture::shown(g, "PlankaInPlace"));
    g.runTo(49.0);
    EXPECT_GT(g.first("show", "DeviceCanvas/PlankPlaceButton"), 0.0);
    EXPECT_TRUE(g.find("PlankGap")->get<placePlanka>()->plankaIsInPlace);
    EXPECT_TRUE(fixture::shown(g, "PlankaInPlace"));
    EXPECT_FALSE(hand->handplanka);
    EXPECT_FALSE(fixture::shown(g, "HandHolder/PlankaHand"));
    EXPECT_FALSE(fixture::shown(g, "ItemCanvas/DropButtonHolder/DropButton"));
    EXPECT_EQ(g.summary(), kDeviceRoutesStillPlaying);
    g.expectNoLogs();
}

// From the plank, west into the turntable door's zone and its button pressed twice, the second time
// while the door still turns; then south-east along the yard's south side, through the tunnel lock's
// bar and over the trap hatch.
constexpr const char* kSmallDevices = R"(47.8  joystick Joystick 0 1 for 0.1033
48.2  joystick Joystick 1 0 for 0.6
49.0  press    DeviceCanvas/TurntableButton
50.0  press    DeviceCanvas/TurntableButton
50.5  joystick Joystick -1 0 for 2.5833
)";

TEST(DeviceRoutes, TheTurntableDoorTheTunnelLockAndTheTrapHatchAlongTheYardsSouthSide) {
    BundledGame g;
    scenario::playRoute(g, std::string(kDeviceRoutesOutOfTheRoom) + kPlankToTheGap + kSmallDevices,
                        {{keys::kDifficulty, 2}, {keys::kHunters, 1}, {keys::kIntroOnOff, 1}});
    g.runTo(50.4);
    // The door turns once; the press during its turn is refused.
    EXPECT_TRUE(g.find("TurntableDoor")->get<snurrDoorControll>()->doorSnurrar);
    EXPECT_EQ(g.count("sound", "turntableTurn"), 1u);
    g.runTo(54.0);
    EXPECT_TRUE(g.find("TunnelLockBar")->get<moveTunnellock>()->LockMoved);
    EXPECT_EQ(g.count("sound", "tunnelLockMove"), 1u);
    EXPECT_TRUE(g.find("TrapHatchTrigger")->get<FallluckaTrigger>()->falluckaInActive);
    EXPECT_EQ(g.count("sound", "hatchOpen"), 1u);
    // The door comes to rest and takes a press again; the hatch closes behind him.
    g.runTo(63.0);
    EXPECT_FALSE(g.find("TurntableDoor")->get<snurrDoorControll>()->doorSnurrar);
    EXPECT_EQ(g.count("sound", "hatchClose"), 1u);
    EXPECT_EQ(g.summary(), kDeviceRoutesStillPlaying);
}

// On Normal there is no extra plank, so the gap has nothing to take.
TEST(DeviceRoutes, OnNormalThereIsNoPlankToTake) {
    BundledGame g;
    scenario::playRoute(g, std::string(kDeviceRoutesOutOfTheRoom) + kPlankToTheGap,
                        {{keys::kDifficulty, 1}, {keys::kHunters, 1}, {keys::kIntroOnOff, 1}});
    g.runTo(49.0);
    EXPECT_FALSE(g.controller()->get<InventorySystem>()->handplanka);
    EXPECT_FALSE(g.find("PlankGap")->get<placePlanka>()->plankaIsInPlace);
    EXPECT_EQ(g.count("show", "DeviceCanvas/PlankPlaceButton"), 0u);
}

// --- the water barrel and the moat -------------------------------------------------------------------

// A step west of the room's door he looks down at the vase on the floor and takes it, walks west
// along the south half and the west path into the devices yard, north and west to the water barrel
// by the pump, turns to it, looks into it and holds the vase to its water twice.
constexpr const char* kVaseToTheBarrel = R"(31.3  joystick Joystick 1 0 for 0.6667
32.2  swipe    SwipeArea 0 -360 over 0.5
33.0  press    PickUpButton
33.4  swipe    SwipeArea 0 360 over 0.5
34.1  joystick Joystick 0 1 for 0.3467
34.7  joystick Joystick 1 0 for 3.8333
38.7  joystick Joystick 0 -1 for 4.775
43.7  joystick Joystick 1 0 for 1.3333
45.3  swipe    SwipeArea 720 0 over 0.5
46.0  swipe    SwipeArea 0 -352 over 0.5
46.8  press    PickUpButton
47.5  press    PickUpButton
)";

TEST(DeviceRoutes, AVaseHeldToTheBarrelComesAwayFullOnce) {
    BundledGame g;
    scenario::playRoute(g, std::string(kDeviceRoutesOutOfTheRoom) + kVaseToTheBarrel,
                        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    g.runTo(49.0);
    EXPECT_TRUE(g.controller()->get<InventorySystem>()->handvas) << "the vase stays in the hand";
    EXPECT_TRUE(g.controller()->get<PedistalsController>()->vas1Water);
    EXPECT_EQ(g.count("show", "ItemCanvas/Hints/VaseFullWaterText"), 1u);
    EXPECT_EQ(g.count("sound", "vaseFill"), 1u) << "a full vase takes no more";
    EXPECT_EQ(g.count("show", "ItemCanvas/Hints/BarrelFullWaterText"), 0u);
    g.expectNoLogs();
}

// Without the vase the barrel only says it is full of water.
TEST(DeviceRoutes, WithoutAVaseTheBarrelIsOnlyFullOfWater) {
    BundledGame g;
    scenario::playRoute(
        g, std::string(kDeviceRoutesOutOfTheRoom) + scenario::withoutLines(kVaseToTheBarrel, {"33.0"}),
        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    g.runTo(49.0);
    EXPECT_FALSE(g.controller()->get<PedistalsController>()->vas1Water);
    EXPECT_GT(g.count("show", "ItemCanvas/Hints/BarrelFullWaterText"), 0u);
    EXPECT_EQ(g.count("show", "ItemCanvas/Hints/VaseFullWaterText"), 0u);
}

// The vase taken, he walks out onto the gravel and up the yard the way the cradle route goes, onto
// the ring south of the moat, looks down steeply at its water and presses twice.
constexpr const char* kVaseToTheMoat = R"(31.3  joystick Joystick 1 0 for 0.6667
32.2  swipe    SwipeArea 0 -360 over 0.5
33.0  press    PickUpButton
33.4  swipe    SwipeArea 0 360 over 0.5
34.1  joystick Joystick -1 0 for 1.178
35.5  joystick Joystick 0 -1 for 0.68
36.4  joystick Joystick -1 0 for 0.682
37.3  swipe    SwipeArea 720 0 over 0.5
38.0  joystick Joystick -1 0 for 0.0833
38.3  joystick Joystick 0 1 for 1.95
40.4  joystick Joystick 1 0 for 0.0833
40.6  joystick Joystick 0 1 for 0.3333
41.0  joystick Joystick 1 0 for 1.652
42.8  joystick Joystick 0 1 for 0.7667
43.8  joystick Joystick 1 0 for 2.825
46.9  joystick Joystick 0 1 for 4.717
51.9  joystick Joystick 1 0 for 1.8583
54.0  swipe    SwipeArea 0 -480 over 0.5
54.8  press    PickUpButton
58.8  press    PickUpButton
)";

TEST(DeviceRoutes, TheMoatsWaterExaminedWithAVaseOnceAndWithoutAsOftenAsAsked) {
    {
        BundledGame g;
        scenario::playRoute(g, std::string(kDeviceRoutesOutOfTheRoom) + kVaseToTheMoat,
                            {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
        g.runTo(62.0);
        EXPECT_EQ(g.count("show", "ItemCanvas/Messages/itsTooDangerous"), 1u);
        EXPECT_EQ(g.count("sound", "moatMonsterGrowl"), 1u);
        EXPECT_EQ(g.count("show", "ItemCanvas/Hints/DisgustingWaterText"), 0u);
    }
    {
        BundledGame g;
        scenario::playRoute(
            g, std::string(kDeviceRoutesOutOfTheRoom) + scenario::withoutLines(kVaseToTheMoat, {"33.0"}),
            {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
        g.runTo(62.0);
        EXPECT_EQ(g.count("show", "ItemCanvas/Messages/itsTooDangerous"), 0u);
        EXPECT_EQ(g.count("show", "ItemCanvas/Hints/DisgustingWaterText"), 2u);
    }
}

// --- the platforms, ridden ---------------------------------------------------------------------------

// From all round the platform, at the old man's eye and muzzle over the yard, his three sight lines
// and his shot meet its rider wherever nothing but the platform and the rider stands between.
void expectTheOldMansSightAndShotMeetItsRider(BundledGame& g, const engine::GameObject& platform) {
    auto player = g.find("Player");
    auto granpa = g.at("GranpaParent/Granpa");
    auto eye = g.at("GranpaParent/Granpa/GranpaModel/GranpaEye");
    auto muzzle = g.at("GranpaParent/Granpa/GranpaModel/ShootPoint");
    // His eye and muzzle over his feet, as the scene stands them.
    const float eyeUp = eye->transform().position().y - granpa->transform().position().y;
    const float muzzleUp = muzzle->transform().position().y - granpa->transform().position().y;
    auto sight = eye->get<EnemyEyeGranpa>();
    auto aim = g.at(player->path() + "/PlayerSee");
    ASSERT_TRUE(aim);
    const auto open = [&](const engine::Vec3& from, const engine::Vec3& to) {
        for (const auto& h :
             engine::physics::raycastAll(from, to - from, engine::math::distance(from, to),
                                         engine::physics::kAllLayers, engine::QueryTriggers::Collide))
            if (!h.gameObject->transform().isChildOf(platform.transform())) return false;
        return true;
    };
    const engine::Vec3 centre = platform.transform().position();
    int sightLines = 0, shots = 0;
    for (float yaw = 0; yaw < 360; yaw += 30) {
        SCOPED_TRACE("from " + std::to_string(yaw) + " degrees round");
        const float r = yaw * 3.14159265f / 180.0f;
        const engine::Vec3 feet(centre.x + 5 * std::sin(r), 0, centre.z + 5 * std::cos(r));
        const engine::Vec3 from = feet + engine::Vec3(0, eyeUp, 0);
        game::SightLines lines(from);
        for (const auto& point : {sight->target, sight->targetR, sight->targetL}) {
            if (!open(from, point->transform().position())) continue;
            ++sightLines;
            EXPECT_EQ(lines.to(*point), game::SightLine::Reached) << point->path();
        }
        const engine::Vec3 gun = feet + engine::Vec3(0, muzzleUp, 0);
        if (!open(gun, aim->transform().position())) continue;
        ++shots;
        const auto shot = engine::physics::raycast(gun, aim->transform().position() - gun, 50.0f);
        ASSERT_TRUE(shot && shot->gameObject);
        EXPECT_TRUE(shot->gameObject->compareTag(game::tags::kPlayer)) << shot->gameObject->path();
    }
    EXPECT_GE(sightLines, 18);
    EXPECT_GE(shots, 6);
}

// He walks onto the spinning platform and rides it, in the old man's sight and shot; he walks off
// and goes his own way again.
TEST(DeviceRoutes, TheSpinningPlatformsRiderIsInTheOldMansSightAndShot) {
    scenario::PracticeMorning g;
    ASSERT_TRUE(g.started && scenario::leaveTheStartRoom(g));
    auto player = g.find("Player");
    auto platform = g.find("SpinningPlatform");
    // From the west: the store room's porch rails stand south of it.
    fixture::standAndLook(g, -38.6f, -6, engine::Vec3(-36, 2.7f, -6));
    ASSERT_TRUE(scenario::walkTo(g, {-36, -6}, 0.3f, 10.0));
    g.runSeconds(0.5);
    ASSERT_EQ(player->transform().parent(), &platform->transform()) << "he rides it";
    g.runSeconds(2.5);
    EXPECT_EQ(player->transform().parent(), &platform->transform()) << "he rides on";
    const engine::Vec3 on = player->transform().position();
    EXPECT_LT(std::hypot(on.x + 36, on.z + 6), 0.9f) << "still on it";
    expectTheOldMansSightAndShotMeetItsRider(g, *platform);

    ASSERT_TRUE(scenario::walkTo(g, {-38.6f, -6}, 0.3f, 10.0));
    g.runSeconds(0.5);
    EXPECT_EQ(player->transform().parent(), nullptr) << "off it, he is his own again";
    g.expectNoLogs();
}

// He steps onto the moving platform at its first stop and rides it north to its second, in the old
// man's sight and shot on the way.
TEST(DeviceRoutes, TheMovingPlatformCarriesItsRiderInTheOldMansSightAndShot) {
    scenario::PracticeMorning g;
    ASSERT_TRUE(g.started && scenario::leaveTheStartRoom(g));
    auto player = g.find("Player");
    auto platform = g.find("MovingPlatform");
    // Back at its first stop, it waits there 2 s.
    ASSERT_TRUE(g.runUntil([&] { return platform->transform().position().z > -5.0f; }, 15.0));
    ASSERT_TRUE(g.runUntil([&] { return platform->transform().position().z <= -6.0f; }, 15.0));
    fixture::standAndLook(g, -40.2f, -6, engine::Vec3(-42, 2.7f, -6));
    ASSERT_TRUE(scenario::walkTo(g, {-42, -6}, 0.3f, 1.5));
    g.runSeconds(0.2);
    ASSERT_EQ(player->transform().parent(), &platform->transform()) << "he rides it";
    ASSERT_TRUE(g.runUntil([&] { return platform->transform().position().z > -3.0f; }, 8.0));
    EXPECT_EQ(player->transform().parent(), &platform->transform()) << "he rides on";
    const engine::Vec3 on = player->transform().position() - platform->transform().position();
    EXPECT_LT(std::hypot(on.x, on.z), 0.9f) << "it carries him";
    expectTheOldMansSightAndShotMeetItsRider(g, *platform);
    g.expectNoLogs();
}

}  // namespace
