// What the player drops he takes again: each carryable thing of the bundled game, taken where it lies
// on the first morning, dropped on a table of grounds and taken again standing; and wherever he
// crouches he stands up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/house/CheckSlingshot.h"
#include "game/items/InventorySystem.h"
#include "game/player/FPSControllerNEW.h"
#include "scenarios/BundledGame.h"
#include "scenarios/Steer.h"
#include "support/Bundled.h"

namespace takenagain {

using engine::Vec3;

struct Carried {
    const char* path;    // where it lies on the first morning
    const char* copy;    // the dropped copy
    float fromX, fromZ;  // where he takes it from, off the thing
    // Its landing thuds on a floor and splashes in water: the teddy and the shotgun land in their own
    // ways.
    bool splashes = true;
};

// Every carryable thing a player reaches on foot on the first morning; the ones behind a lock or a
// puzzle (the cable and the fuse in the shed, the safe key, the coin and the weapon key) come from
// templates of the same make.
const std::vector<Carried>& carried() {
    static const std::vector<Carried> list = {
        {"ShedKey", "ShedKey(Clone)", 0, -1.5f},
        {"Vase", "Vase(Clone)", 0, -1.5f},
        {"Vase2", "Vase2(Clone)", 0, 1.5f},
        {"BridgeCrank", "BridgeCrank(Clone)", 0, -1.5f},
        {"TrainKey", "TrainKey(Clone)", -1.5f, 0},
        {"ElectricSwitch", "ElectricSwitch(Clone)", -1.5f, 0},
        {"SubwayStation/Train/AcceleratorLever", "AcceleratorLever(Clone)", 0, 1.2f},
        {"Coconut", "Coconut(Clone)", 0, 1.5f},
        {"Firewood", "Firewood(Clone)", 0, 1.5f},
        {"Teddy", "Teddy(Clone)", 0, -1.5f, false},
        {"Slingshot", "Slingshot(Clone)", 0, -2},
        // A metre long: let go before him, its stock starts inside his capsule.
        {"ShotgunOnFloor", "Shotgun(Clone)", 0, -1.5f, false},
    };
    return list;
}

struct Ground {
    const char* name;
    float x, feet, z;  // where he stands to drop it
    float restsAbove;  // the lowest its middle may come to rest: a table top holds it
    // The furthest down he looks at it from there: a person looks at the ground ahead about 50
    // degrees down; what the table top or the stair rising before him holds lies nearer, and where
    // it may lie as low as he can look he is offered it looking that low towards it.
    float lookAtMost;
    float faceX = 0, faceZ = -1;  // the way he faces: south but down the cellar stair
    const char* lands = nullptr;  // the sound it makes coming down there, if one
    bool silent = false;          // it comes down there without a thud: gravel is no floor for it
};

constexpr float kAnyHeight = -100.0f;

// As a person looks at the ground before him.
constexpr float kGroundLook = 56.0f;
// His look goes no further down.
constexpr float kLowestLook = 80.0f;

const std::vector<Ground>& grounds() {
    static const std::vector<Ground> list = {
        {"house floor", 0, 0, -5, kAnyHeight, kGroundLook, 0, -1, "itemDropFloor"},
        {"gravel", 13, 0, -7, kAnyHeight, kGroundLook, 0, -1, nullptr, true},
        // It splashes into the water and sinks to the bottom.
        {"pond", 13, 0, 9.5f, kAnyHeight, kGroundLook, 0, -1, "itemWaterSplash"},
        // From the bank south of it, facing the water: it lands in it, and he takes it from the bank.
        {"pond, from its bank", 13, 0, 5.0f, kAnyHeight, kGroundLook, 0, 1, "itemWaterSplash"},
        // Half-way down, the steps before him rising to the yard: what he lets go stays on them.
        {"cellar stair", -2, -2.3f, -26, kAnyHeight, kLowestLook},
        // Half-way down, facing down: the steps fall away before him.
        {"cellar stair, facing down", -2, -2.3f, -26, kAnyHeight, kLowestLook, 0, 1},
        // At its head in the yard, facing down it: it comes down on the steps below his feet.
        {"cellar stair's head, facing down", -2, 0, -32.5f, kAnyHeight, kLowestLook, 0, 1},
        // Inside the shed, before its door.
        {"shed floor", -26.6f, 0, 18.5f, kAnyHeight, kGroundLook},
        // The table's top stands 0.8 m over the floor, 0.6 m deep, from 0.6 m before him.
        {"the note's table", 1, 0, -8.1f, 0.8f, kLowestLook},
        // Up on the loft, a short step before its west rail and facing it: what he lets go stays on
        // the loft, neither on the rail's top nor over it.
        {"loft, facing the rail", -3.3f, 3, 6, 2.9f, kLowestLook, -1, 0},
    };
    return list;
}

// His origin over the ground he is set down on, as the house sets him down each morning.
constexpr float kFeetToOrigin = 0.855f;

// The hand lets a thing go before him: it comes to rest within his reach, not across the room.
constexpr float kDropReach = 3.0f;

struct Play : scenario::PracticeMorning {
    engine::Ref<InventorySystem> hand() { return controller()->get<InventorySystem>(); }
    bool holding() { return onScreen("ItemCanvas/DropButtonHolder/DropButton"); }
    // From a step off, level with his standing eye, he looks at it and presses the button.
    bool take(const std::string& path, float fromX = 0.0f, float fromZ = -1.5f) {
        for (int settle = 0; settle < 2; ++settle) {
            auto it = at(path);
            if (!it) return false;
            const Vec3 p = it->transform().position();
            fixture::standAndLook(*this, p.x + fromX, p.z + fromZ, p);
            if (settle == 0) runSeconds(1.0);  // he lands on that ground first
        }
        if (!onScreen("ItemCanvas/PickUpButton")) return false;
        fixture::press(*this, "PickUpButton");
        runSeconds(0.3);
        return true;
    }
    // Where he stands, he looks down at it: how far down it lies, in degrees, and whether it is
    // offered.
    std::pair<float, bool> lookDownAt(const std::string& path) {
        auto it = at(path);
        if (!it) return {0.0f, false};
        const Vec3 p = it->transform().position();
        const Vec3 feet = find("Player")->transform().position();
        fixture::standAndLook(*this, feet.x, feet.z, p);
        auto& camera = find("Player/Head/Main Camera")->transform();
        const Vec3 eye = camera.position();
        const float down = std::atan2(eye.y - p.y, std::hypot(p.x - eye.x, p.z - eye.z)) * 57.29578f;
        // His look goes no further down: there he looks as far down as he can, towards it.
        if (down > kLowestLook) {
            const float heading = std::atan2(p.x - eye.x, p.z - eye.z) * 57.29578f;
            camera.setRotation(engine::math::euler(Vec3(kLowestLook, heading, 0)));
            runFrames(1);
        }
        return {down, onScreen("ItemCanvas/PickUpButton")};
    }
    // Looking at it as `lookDownAt` left him, his look turned a few degrees left, right, up and down
    // (no lower than he can look): the ways it is not offered, empty when it is offered left and
    // right and one of up and down (what stands over it, a chest's front, hides it from a look
    // higher up).
    std::string missedAround() {
        constexpr float kAround = 2.5f;
        auto& camera = find("Player/Head/Main Camera")->transform();
        const engine::Quat onIt = camera.rotation();
        const Vec3 f = onIt * Vec3(0, 0, 1);
        const float down = std::asin(-f.y) * 57.29578f;
        const float heading = std::atan2(f.x, f.z) * 57.29578f;
        struct Turn {
            const char* name;
            float down, heading;
        };
        const Turn turns[] = {
            {"left", down, heading - kAround},
            {"right", down, heading + kAround},
            {"up", down - kAround, heading},
            {"down", std::min(down + kAround, kLowestLook), heading},
        };
        std::string missed;
        bool upOrDown = false;
        for (const Turn& t : turns) {
            camera.setRotation(engine::math::euler(Vec3(t.down, t.heading, 0)));
            runFrames(1);
            const bool offered = onScreen("ItemCanvas/PickUpButton");
            if (t.down != down) {
                upOrDown = upOrDown || offered;
            } else if (!offered) {
                missed += std::string(" ") + t.name;
            }
        }
        if (!upOrDown) missed += " up and down";
        camera.setRotation(onIt);
        runFrames(1);
        return missed;
    }
    // He looks straight ahead, level with his eye, and lets it go.
    void dropAt(const Ground& ground) {
        auto ahead = [&] {
            return Vec3(ground.x + 2.0f * ground.faceX,
                        find("Player/Head/Main Camera")->transform().position().y,
                        ground.z + 2.0f * ground.faceZ);
        };
        find("Player")->transform().setPosition(Vec3(ground.x, ground.feet + kFeetToOrigin, ground.z));
        fixture::standAndLook(*this, ground.x, ground.z, ahead());
        runSeconds(1.0);  // he lands on that ground first
        fixture::standAndLook(*this, ground.x, ground.z, ahead());
        fixture::press(*this, "ItemCanvas/DropButtonHolder/DropButton");
        runSeconds(2.5);
    }
    // Waits until the thing lies still: down a slope it slides on a while.
    Vec3 restOf(engine::Ref<engine::GameObject> copy) {
        Vec3 was = copy->transform().position();
        runUntil(
            [&] {
                const Vec3 now = copy->transform().position();
                const bool still = engine::math::sqrMagnitude(now - was) < 1e-8f;
                was = now;
                return still;
            },
            8.0);
        return copy->transform().position();
    }
};

TEST(TakenAgain, EachCarryableThingDroppedOnEachGroundIsTakenAgainStanding) {
    for (const Carried& c : carried()) {
        Play g;
        ASSERT_TRUE(g.started);
        if (!g.take(c.path, c.fromX, c.fromZ)) {
            ADD_FAILURE() << c.path << ": not offered where it lies";
            continue;
        }
        for (const Ground& ground : grounds()) {
            ASSERT_TRUE(g.holding()) << c.path << " before the " << ground.name;
            const bool sounds = ground.lands && c.splashes;
            const size_t before = sounds ? g.count("sound", ground.lands) : 0;
            const size_t thuds = g.count("sound", "itemDropFloor");
            g.dropAt(ground);
            ASSERT_FALSE(g.holding()) << c.path << " dropped on the " << ground.name;
            if (sounds) {
                EXPECT_EQ(g.count("sound", ground.lands), before + 1)
                    << c.path << " into the " << ground.name;
            }
            if (ground.silent && c.splashes) {
                EXPECT_EQ(g.count("sound", "itemDropFloor"), thuds)
                    << c.path << " thudded on the " << ground.name;
            }
            // What falls from his hand never moves him.
            const Vec3 stands = g.find("Player")->transform().position();
            EXPECT_LT(std::hypot(stands.x - ground.x, stands.z - ground.z), 0.05f)
                << c.path << " pushed him on the " << ground.name;
            auto copy = g.find(c.copy);
            ASSERT_TRUE(copy) << c.path << " on the " << ground.name;
            const Vec3 lies = g.restOf(copy);
            EXPECT_LT(std::hypot(lies.x - ground.x, lies.z - ground.z), kDropReach)
                << c.path << " thrown off across the " << ground.name << " to " << lies.x << ", " << lies.z;
            EXPECT_GT(lies.y, ground.restsAbove) << c.path << " fell past the " << ground.name;
            // Without a step back he finds it looking down at it as a person looks at the ground.
            const auto [down, offered] = g.lookDownAt(c.copy);
            EXPECT_TRUE(offered) << c.path << " on the " << ground.name
                                 << " not offered where he let it go, at " << lies.x << ", " << lies.y << ", "
                                 << lies.z << ", " << down << " degrees down";
            if (ground.lookAtMost < kLowestLook) {
                EXPECT_LT(down, ground.lookAtMost)
                    << c.path << " on the " << ground.name << " lies too near his feet";
            }
            EXPECT_EQ(g.missedAround(), "")
                << c.path << " on the " << ground.name << ": not offered with his look turned a little";
            // From where he let it go, or from a step off it down a slope it slid on.
            Vec3 back(ground.x - lies.x, 0, ground.z - lies.z);
            if (engine::math::magnitude(back) > 1.2f) back = engine::math::normalized(back) * 1.2f;
            const bool again = g.take(c.copy, back.x, back.z);
            EXPECT_TRUE(again) << c.path << " on the " << ground.name << " at " << lies.x << ", " << lies.y
                               << ", " << lies.z << " is not offered again";
            EXPECT_TRUE(g.holding()) << c.path << " taken again from the " << ground.name;
            if (!g.holding()) break;
        }
        g.expectNoLogs();
    }
}

// Facing something close by, what he lets go comes down on his side of it, where he finds it
// looking down without a step back.
struct CloseBy {
    const char* what;
    Ground stand;
    // Its far side, as a distance along the way he faces (x or z, by its sign): the thing must lie
    // short of it, and no lower than `restsAbove`.
    float farSide;
    bool takenThere = true;
};

const std::vector<CloseBy>& closeBy() {
    static const std::vector<CloseBy> list = {
        // The start room's east wall (x 2), its locked door in the south wall (z -2.1, its leaf
        // x -1..0.9).
        {"wall", {"the start room's east wall", 1.3f, 0, 0.5f, kAnyHeight, kLowestLook, 1, 0}, 2.0f},
        // The note's table: its top from 0.6 m before him, 0.6 m deep, 0.8 m high.
        {"table edge", {"the note's table", 1, 0, -8.1f, 0.8f, kLowestLook, 0, -1}, 9.3f},
        // The old chest's drawers down to 0.4 m over the floor, the closets' hatches in the wall
        // (z 31.9) down to 0.7 m: it lies at their foot, under the leaves' walk-through triggers.
        {"old chest", {"the old chest's drawers", -7.45f, 0, 30.6f, kAnyHeight, kLowestLook, 0, 1}, 31.3f},
        {"closets", {"the closets' hatches", -2.65f, 0, 31.2f, kAnyHeight, kLowestLook, 0, 1}, 31.9f},
        // Flush against the east wall, his capsule touching it: no room before him, it comes down at
        // the wall's foot by his feet, and he finds it looking down as far as he looks.
        {"wall, flush",
         {"the start room's east wall, flush", 1.5f, 0, 0.5f, kAnyHeight, kLowestLook, 1, 0},
         2.0f},
        // The key board (z 7.3, its face z 7.25) stands on the floor: it lies on his side.
        {"key board", {"the key board", 0, 0, 6.2f, kAnyHeight, kLowestLook, 0, 1}, 7.25f},
        // Last: against the leaf it lies under the leaf's walk-through trigger, which the take ray
        // meets first from where he stands.
        {"door", {"the start room's locked door", 0, 0, -1.4f, kAnyHeight, kLowestLook, 0, -1}, 2.1f, false},
    };
    return list;
}

TEST(TakenAgain, ADropFacingAWallADoorOrATableEdgeCloseByLiesOnHisSide) {
    Play g;
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.take("ShedKey"));
    for (const CloseBy& c : closeBy()) {
        ASSERT_TRUE(g.holding()) << "before the " << c.what;
        g.dropAt(c.stand);
        ASSERT_FALSE(g.holding()) << c.what;
        auto copy = g.find("ShedKey(Clone)");
        ASSERT_TRUE(copy) << c.what;
        const Vec3 lies = g.restOf(copy);
        // How far along the way he faces it lies, against the far side's.
        const float along = lies.x * c.stand.faceX + lies.z * c.stand.faceZ;
        EXPECT_LT(along, c.farSide) << "past the " << c.what << " at " << lies.x << ", " << lies.y << ", "
                                    << lies.z;
        EXPECT_GT(lies.y, c.stand.restsAbove) << "fell past the " << c.what;
        if (!c.takenThere) break;
        const auto [down, offered] = g.lookDownAt("ShedKey(Clone)");
        EXPECT_TRUE(offered) << "before the " << c.what << ", " << down << " degrees down";
        EXPECT_EQ(g.missedAround(), "")
            << "before the " << c.what << ": not offered with his look turned a little";
        fixture::press(g, "PickUpButton");
        g.runSeconds(0.3);
        EXPECT_TRUE(g.holding()) << "taken again before the " << c.what;
        if (!g.holding()) break;
    }
    g.expectNoLogs();
}

}  // namespace takenagain

namespace takenagain {

struct Crouch {
    const char* where;
    float x, floor, z;
};

// Where a player crouches and stands up again: the ground floor, the loft, the hiding places he
// walks into and the armoury under its arrow relay.
const std::vector<Crouch>& crouchSpots() {
    static const std::vector<Crouch> list = {
        {"ground floor", 0, 0, -5},      {"loft", -3, 3, 5.5f},
        {"cellar", -3, -5, -13},         {"the dark corner", -8, 0, -38},
        {"the hiding spot", 17, 0, -38}, {"the safe hiding place", -15, 0, -40},
        {"the armoury", 24, 0, 4},
    };
    return list;
}

TEST(TakenAgain, ACrouchedPlayerStandsUpAgainOnEveryFloorAndInTheHidingPlaces) {
    Play g;
    ASSERT_TRUE(g.started);
    const char* button = "Canvas/PlayerHukarSigButton";
    auto controller = g.find("Player")->get<FPSControllerNEW>();
    for (const Crouch& spot : crouchSpots()) {
        g.find("Player")->transform().setPosition(Vec3(spot.x, spot.floor + 0.88f, spot.z));
        g.runSeconds(1.0);
        ASSERT_TRUE(g.onScreen(button)) << spot.where;
        fixture::press(g, button);
        g.runSeconds(0.6);
        EXPECT_TRUE(controller->playerCrouch) << spot.where;
        // The head-room is looked at while he moves: a step on, crouched.
        g.walk("0 1", 0.25);
        EXPECT_TRUE(g.onScreen(button)) << spot.where << ": crouched, the button to stand up is gone";
        fixture::press(g, button);
        g.runSeconds(0.6);
        EXPECT_FALSE(controller->playerCrouch) << spot.where << ": still crouched";
    }
    g.expectNoLogs();
}

}  // namespace takenagain

namespace takenagain {

// The two stones on the ground at the pond's corner and those on the gallery's shelf, taken one by
// one until the pocket holds three: the fourth stays where it lies and he is told he can carry no
// more.
TEST(TakenAgain, StonesAreTakenOffTheGroundUntilThePocketIsFull) {
    Play g;
    ASSERT_TRUE(g.started);
    auto pocket = [&] { return g.controller()->get<CheckSlingshot>()->HowMuchStones; };
    ASSERT_TRUE(g.take("Stone1")) << "on the ground at the pond's corner";
    EXPECT_FALSE(g.find("Stone1"));
    ASSERT_TRUE(g.take("Stone2"));
    EXPECT_FALSE(g.find("Stone2"));
    EXPECT_EQ(pocket(), 2.0f);
    ASSERT_TRUE(g.take("Gallery/StoneShelf/GalleryStone1"));
    EXPECT_EQ(pocket(), 3.0f);
    ASSERT_TRUE(g.take("Gallery/StoneShelf/GalleryStone2"));
    EXPECT_EQ(pocket(), 3.0f) << "the pocket is full";
    EXPECT_TRUE(g.at("Gallery/StoneShelf/GalleryStone2")) << "left where it lies";
    EXPECT_TRUE(g.count("show", "ItemCanvas/Hints/CantCarryMoreText") > 0);
    g.expectNoLogs();
}

}  // namespace takenagain

namespace takenagain {

// The main road, but the shed key taken again off the floor before the old woman catches him: the
// capture drops it where he stands, and the next morning he takes it again there.
TEST(TakenAgain, AThingInHandAtACaptureIsTakenAgainWhereItFell) {
    scenario::BundledGame g;
    ASSERT_TRUE(g.playRoad());
    g.runTo(64.0);
    auto dropped = g.find("ShedKey(Clone)");
    ASSERT_TRUE(dropped) << "the main road drops the shed key";
    const Vec3 lies = dropped->transform().position();
    fixture::standAndLook(g, lies.x, lies.z - 1.5f, lies);
    g.find("Player/Head/Main Camera")->get<CameraFollowExample>()->setEnabled(true);
    ASSERT_TRUE(g.onScreen("ItemCanvas/PickUpButton"));
    fixture::press(g, "PickUpButton");
    g.runSeconds(0.3);
    ASSERT_TRUE(g.controller()->get<InventorySystem>()->handshedkey) << "in hand again";
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 20.0));
    g.runSeconds(1.0);
    auto fell = g.find("ShedKey(Clone)");
    ASSERT_TRUE(fell) << "the capture drops what the hand holds";
    EXPECT_FALSE(g.controller()->get<InventorySystem>()->handshedkey);
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() >= 2; }, 40.0));
    g.runSeconds(1.0);
    fell = g.find("ShedKey(Clone)");
    ASSERT_TRUE(fell) << "it lies where it fell";
    // It fell before him as she held him, before the key board: he takes it from his side of it.
    const Vec3 at = fell->transform().position();
    fixture::standAndLook(g, at.x, at.z - 1.5f, at);
    g.runSeconds(1.0);
    fixture::standAndLook(g, at.x, at.z - 1.5f, at);
    EXPECT_TRUE(g.onScreen("ItemCanvas/PickUpButton"))
        << "offered at " << at.x << ", " << at.y << ", " << at.z;
    fixture::press(g, "PickUpButton");
    g.runSeconds(0.3);
    EXPECT_TRUE(g.controller()->get<InventorySystem>()->handshedkey) << "taken again where it fell";
}

}  // namespace takenagain

namespace takenagain {

// A small thing on the floor a few steps off, his look swept across it a little each frame as a
// player turns to look about: it is offered over a span of the sweep, not for one frame of it.
TEST(TakenAgain, ASmallThingIsOfferedOverAWideSpanOfASweepingLook) {
    Play g;
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.take("ShedKey"));
    g.dropAt(grounds().front());
    auto copy = g.find("ShedKey(Clone)");
    ASSERT_TRUE(copy);
    const Vec3 lies = g.restOf(copy);
    // 3.7 m off along the floor, from the north.
    fixture::standAndLook(g, lies.x, lies.z + 3.7f, lies);
    auto& camera = g.find("Player/Head/Main Camera")->transform();
    const engine::Quat onIt = camera.rotation();
    constexpr float kStep = 0.5f;
    float first = 0.0f, last = 0.0f;
    bool seen = false;
    for (float yaw = -15.0f; yaw <= 15.0f; yaw += kStep) {
        camera.setRotation(engine::math::euler(Vec3(0, yaw, 0)) * onIt);
        g.runFrames(1);
        if (!g.onScreen("ItemCanvas/PickUpButton")) continue;
        if (!seen) first = yaw;
        seen = true;
        last = yaw;
    }
    ASSERT_TRUE(seen) << "never offered over the sweep";
    EXPECT_GT(last - first, 7.0f) << "offered from " << first << " to " << last << " degrees";
    g.expectNoLogs();
}

}  // namespace takenagain

namespace takenagain {

// Let go against a closed house door (house door 1, in the west room's wall at x -12.5), the thing
// lies at the leaf's foot under the leaf's walk-through trigger, a band round the hunters' door
// rays' height: from where he let it go his look down meets the band first. Two steps back his
// look passes under the band's front, and he takes it with the door still shut. Let go there again, the door
// opened with its button swings the leaf and its trigger away, and he takes it from where he stands.
TEST(TakenAgain, AThingLetGoAgainstAClosedHouseDoorIsTakenAgainFromTwoStepsBackOrOnceTheDoorIsOpen) {
    Play g;
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.take("ShedKey"));
    const Ground before{"house door 1", -11.8f, 0, 8.0f, kAnyHeight, kLowestLook, -1, 0};
    g.dropAt(before);
    auto copy = g.find("ShedKey(Clone)");
    ASSERT_TRUE(copy);
    Vec3 lies = g.restOf(copy);
    EXPECT_GT(lies.x, -12.5f) << "on his side of the door";
    EXPECT_FALSE(g.lookDownAt("ShedKey(Clone)").second) << "offered through the closed door's trigger";
    // Two steps back east by the pad (1.9 m off the leaf), and his look turned down onto it by the
    // swipe: it passes under the band's front.
    g.find("Player/Head/Main Camera")->get<CameraFollowExample>()->setEnabled(true);
    ASSERT_TRUE(scenario::walkTo(g, {-10.6f, 8.0f}, 0.1f));
    ASSERT_TRUE(scenario::lookAt(g, lies));
    EXPECT_TRUE(g.onScreen("ItemCanvas/PickUpButton"))
        << "not offered two steps back, at " << g.find("Player")->transform().position().x;
    fixture::press(g, "PickUpButton");
    g.runSeconds(0.3);
    ASSERT_TRUE(g.holding()) << "not taken again two steps back";
    EXPECT_TRUE(g.find("DoorFrame1/HouseDoor1")->compareTag("innerdoorclosed")) << "the door moved";

    g.dropAt(before);
    copy = g.find("ShedKey(Clone)");
    ASSERT_TRUE(copy);
    lies = g.restOf(copy);
    EXPECT_GT(lies.x, -12.5f) << "on his side of the door";
    fixture::standAndLook(g, before.x, before.z, Vec3(before.x - 2, 2.7f, before.z));
    ASSERT_TRUE(g.onScreen("DoorCanvas/OpenDoorButton"));
    fixture::press(g, "DoorCanvas/OpenDoorButton");
    g.runSeconds(2.0);
    ASSERT_TRUE(g.find("DoorFrame1/HouseDoor1")->compareTag("innerdooropen"));
    const auto [down, offered] = g.lookDownAt("ShedKey(Clone)");
    EXPECT_TRUE(offered) << "at " << lies.x << ", " << lies.z << ", " << down
                         << " degrees down, the door open";
    fixture::press(g, "PickUpButton");
    g.runSeconds(0.3);
    EXPECT_TRUE(g.holding()) << "taken again at the open door";
    g.expectNoLogs();
}

}  // namespace takenagain

namespace takenagain {

// Let go from the moat's ring over its water, the thing is put back in the gravel yard at
// "ObjectSpawnpointVallgrav", where he takes it again.
TEST(TakenAgain, AThingLetGoOverTheMoatIsTakenAgainInTheGravelYard) {
    Play g;
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.take("ShedKey"));
    g.dropAt({"the moat's south ring", 40, 0, 45.5f, kAnyHeight, kGroundLook, 0, 1});
    auto copy = g.find("ShedKey(Clone)");
    ASSERT_TRUE(copy);
    const Vec3 back = g.find("ObjectSpawnpointVallgrav")->transform().position();
    const Vec3 lies = g.restOf(copy);
    EXPECT_LT(std::hypot(lies.x - back.x, lies.z - back.z), 1.0f)
        << "lies at " << lies.x << ", " << lies.y << ", " << lies.z;
    EXPECT_TRUE(g.take("ShedKey(Clone)")) << "not offered in the gravel yard";
    EXPECT_TRUE(g.holding());
    g.expectNoLogs();
}

}  // namespace takenagain
