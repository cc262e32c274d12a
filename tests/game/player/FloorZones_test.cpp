// Where the player is: the floor zones that tell the hunters' recovery managers his floor, the
// map's floor zones, the start room that hides him while its door is locked, and his own trigger
// for the reset floor, water and the moat.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/content/Json.h"
#include "engine/physics/Physics.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/player/Footsteps.h"
#include "game/player/checkMapFloor.h"
#include "game/player/playerResetFloor.h"
#include "support/Fixture.h"

namespace {

using engine::Json;
using engine::Vec3;

// Takes the component list by value and appends the trigger box last, so the caller's list stays
// as it was. The box reaches 1 unit each way from its centre: a zone at (10, 1, 20) covers x 9 to
// 11, y 0 to 2 and z 19 to 21.
Json zoneBox(const std::string& name, const Vec3& at, Json components, const std::string& tag = "Untagged") {
    components.push_back({{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {2, 2, 2}}});
    return {{"name", name}, {"tag", tag}, {"position", {at.x, at.y, at.z}}, {"components", components}};
}

// Each zone stands on its own spot of a wide floor; the player is moved into one after another.
std::string zoneScene() {
    // Builds the whole scene as JSON text. A value such as "@Hexina" refers to another object by
    // name, so renaming an object means changing the references to it as well. Zone centres are at
    // least 10 units apart, so he can only be in one box at a time.
    Json objects = Json::array();
    // One unit thick and centred at y -0.5, so its top is at y 0. It reaches 50 units each way,
    // enough for the player's start at z 40 and the crate at z -40.
    objects.push_back({{"name", "Floor"},
                       {"static", true},
                       {"position", {0, -0.5, 0}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {100, 1, 100}}}}}});
    // He starts 20 units from the nearest zone centre, so loading the scene sets off none of them.
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"position", {0, 1.2, 40}},
                       {"components",
                        {{{"type", "CharacterController"}, {"height", 2}, {"radius", 0.4}},
                         {{"type", "playerResetFloor"},
                          {"player", "@Player"},
                          {"playerResetPos", "@ResetPoint"},
                          {"monster", "@Monster"},
                          {"hexina", "@Hexina"},
                          {"granpa", "@Granpa"},
                          {"footstepScriptHolder", "@Steps"},
                          {"soundHolder", "@Sounds"}}}}});
    // Outside every zone box: the nearest, FourthZone, ends at x 21 and z 21. Being put here
    // therefore triggers nothing further.
    objects.push_back({{"name", "ResetPoint"}, {"position", {30, 1.2, 30}}});
    // The monster and both hunters are present but switched off; the tests only read and write
    // their public flags.
    objects.push_back(
        {{"name", "Monster"}, {"components", {{{"type", "MoatMonsterControls"}, {"enabled", false}}}}});
    objects.push_back(
        {{"name", "Hexina"}, {"components", {{{"type", "EnemyAIHexina"}, {"enabled", false}}}}});
    objects.push_back(
        {{"name", "Granpa"}, {"components", {{{"type", "EnemyAIGrandpa"}, {"enabled", false}}}}});
    objects.push_back({{"name", "HexinaEye"}, {"components", {{{"type", "EnemyEye"}, {"enabled", false}}}}});
    objects.push_back({{"name", "GranpaEye"}, {"components", {{{"type", "EnemyEyeGranpa"}}}}});
    objects.push_back({{"name", "Steps"}, {"components", {{{"type", "Footsteps"}, {"enabled", false}}}}});
    objects.push_back(
        {{"name", "Sounds"}, {"components", {{{"type", "soundEffects"}, {"plaskljud", "splash"}}}}});
    objects.push_back({{"name", "StartRoomDoor"}, {"tag", "innerdoorlocked"}});
    // Both recovery managers and the map sit on this one object, so a zone script needs a single
    // reference to reach whichever of them it writes.
    objects.push_back({{"name", "GameController"},
                       {"components",
                        {{{"type", "CheckExitDoors"}},
                         {{"type", "hexinaRestartReal"}, {"gameController", "@GameController"}},
                         {{"type", "granpaRestartReal"}, {"gameController", "@GameController"}},
                         {{"type", "checkMapFloor"}}}}});

    const Json gc = "@GameController";
    objects.push_back(
        zoneBox("CellarZone", {-20, 1, 20}, {{{"type", "PlayerIsOnCellarFloor"}, {"GameController", gc}}}));
    // Two scripts share this box, one for the managers and one for the map, so a single entry
    // updates both. They spell their field differently, GameController and gameController. The
    // cellar and fourth zones carry only the first kind, which is why the map ignores them.
    objects.push_back(zoneBox("FirstZone", {-10, 1, 20},
                              {{{"type", "PlayerIsOnFirstFloor"}, {"GameController", gc}},
                               {{"type", "floor1Trigger"}, {"gameController", gc}}}));
    objects.push_back(zoneBox("SecondZone", {0, 1, 20},
                              {{{"type", "PlayerIsOnSecondFloor"}, {"GameController", gc}},
                               {{"type", "floor2Trigger"}, {"gameController", gc}}}));
    objects.push_back(zoneBox("ThirdZone", {10, 1, 20},
                              {{{"type", "PlayerIsOnThirdFloor"}, {"GameController", gc}},
                               {{"type", "floor3Trigger"}, {"gameController", gc}}}));
    objects.push_back(
        zoneBox("FourthZone", {20, 1, 20}, {{{"type", "PlayerIsOnFourthFloor"}, {"GameController", gc}}}));
    objects.push_back(zoneBox("StartRoom", {0, 1, -20},
                              {{{"type", "playerStartPosNotTouch"},
                                {"hexinaEye", "@HexinaEye"},
                                {"granpaEye", "@GranpaEye"},
                                {"hexina", "@Hexina"},
                                {"granpa", "@Granpa"},
                                {"door", "@StartRoomDoor"}}}));
    // Has no script of its own: the player's trigger knows it by its tag, as it does the moat,
    // while plain water has only its name to go by.
    objects.push_back(zoneBox("ResetFloor", {-20, 1, -20}, Json::array(), "resetfloor"));
    // Two zones share this name. The water test looks one up by name alone and expects this
    // untagged one, so it checks the tag before going on.
    objects.push_back(zoneBox("Water", {20, 1, -20}, Json::array()));
    objects.push_back(zoneBox("Moat", {10, 1, -20}, Json::array(), "vallgrav"));
    // Tagged as the reset floor and named as water at once.
    objects.push_back(zoneBox("Water", {-10, 1, -20}, Json::array(), "resetfloor"));
    // Something else that can enter a volume: a crate with a body of its own.
    objects.push_back({{"name", "Crate"},
                       {"position", {0, 1, -40}},
                       {"components",
                        {{{"type", "BoxCollider"}, {"size", {0.5, 0.5, 0.5}}},
                         {{"type", "Rigidbody"}, {"isKinematic", true}}}}});
    return Json{{"objects", objects}}.dump();
}

// Runs two frames after loading, so start values such as the cellar flag are in place before a
// test moves anything.
struct ZoneWorld : fixture::World {
    ZoneWorld() {
        put("assets.json", R"({ "sounds": { "splash": { "length": 1.0 } } })");
        load(zoneScene());
        player = find("Player");
        runFrames(2, 0.02f);
    }
    engine::Ref<engine::GameObject> player;
    // Sets the position outright instead of moving him along a path, so zones in between stay
    // untouched: from z 40 to the start room at z -20, a real walk would cross SecondZone at z 20.
    // The frames that follow let the entry or exit be reported before the test reads a flag.
    void walkTo(const Vec3& at) {
        player->transform().setPosition(at);
        runFrames(2, 0.02f);
    }
    // His start spot, outside every zone. Going here between two visits ends the first, so the
    // next one counts as a new entry.
    void away() { walkTo(Vec3(0, 1.2f, 40)); }
    // This and the next two look the component up on each call and dereference it at once, so
    // GameController must carry it.
    hexinaRestartReal& her() { return *find("GameController")->get<hexinaRestartReal>(); }
    granpaRestartReal& his() { return *find("GameController")->get<granpaRestartReal>(); }
    checkMapFloor& map() { return *find("GameController")->get<checkMapFloor>(); }
    // True while this eye is kept from newly seeing him.
    bool herEye() { return find("HexinaEye")->get<EnemyEye>()->notTouchPlayer; }
    bool hisEye() { return find("GranpaEye")->get<EnemyEyeGranpa>()->notTouchPlayer; }
};

// Reads the flags through the member pointers in kFloorFlags, so the result has that table's order
// and FloorCase::floors must list its values the same way. The table needs at least four entries.
std::array<bool, 4> floorsOf(const game::HunterRecovery& m) {
    std::array<bool, 4> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = m.*game::kFloorFlags[i];
    return out;
}

// --- floor zones ------------------------------------------------------------------------------

struct FloorCase {
    const char* zone;
    // Centre of the zone; the floor zones all stand at z 20.
    float x;
    std::array<bool, 4> floors;  // cellar, first, second, third
    std::array<bool, 3> map;     // the map's floors 1 to 3; unchanged by the cellar and the fourth
};

TEST(FloorZones, EachZoneWritesThePlayersFloorOnBothManagers) {
    // None of the four flags stands for the fourth floor, so being there shows as all false. The
    // cellar and fourth rows expect floor 3 on the map because the test sends him to the third
    // floor first and these two zones leave the map alone.
    const FloorCase cases[] = {
        {"cellar", -20, {true, false, false, false}, {false, false, true}},
        {"first", -10, {false, true, false, false}, {true, false, false}},
        {"second", 0, {false, false, true, false}, {false, true, false}},
        {"third", 10, {false, false, false, true}, {false, false, true}},
        {"fourth", 20, {false, false, false, false}, {false, false, true}},
    };
    for (const auto& c : cases) {
        // A new world for each case, so no floor carries over from the row before.
        ZoneWorld w;
        // The game starts with the cellar set.
        EXPECT_EQ(floorsOf(w.her()), (std::array<bool, 4>{true, false, false, false}));
        w.walkTo(Vec3(10, 1.2f, 20));  // the third floor, for a map floor to start from
        // Without leaving first, the third row would only move him to the spot where he already
        // stands.
        w.away();
        w.walkTo(Vec3(c.x, 1.2f, 20));
        EXPECT_EQ(floorsOf(w.her()), c.floors) << c.zone;
        EXPECT_EQ(floorsOf(w.his()), c.floors) << c.zone;
        EXPECT_EQ((std::array<bool, 3>{w.map().playerFloor1, w.map().playerFloor2, w.map().playerFloor3}),
                  c.map)
            << c.zone;
    }
}

// The crate goes into ThirdZone, where the player would switch the managers to the third floor and
// set playerFloor3. Both must keep their start values instead.
TEST(FloorZones, OnlyThePlayerCounts) {
    ZoneWorld w;
    w.find("Crate")->transform().setPosition(Vec3(10, 1, 20));
    w.runFrames(3, 0.02f);
    EXPECT_EQ(floorsOf(w.her()), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_FALSE(w.map().playerFloor3);
}

// --- the start room ---------------------------------------------------------------------------

TEST(StartRoom, WhileTheDoorIsLockedNeitherEyeCanNewlySeeHim) {
    // He stays in the room for the whole test, so the later changes can only come from the check
    // made while he is inside, not from an entry or exit.
    ZoneWorld w;
    w.walkTo(Vec3(0, 1.2f, -20));
    EXPECT_TRUE(w.herEye());
    EXPECT_TRUE(w.hisEye());
    // Cleared by hand, it is set again in the next step he stays.
    w.find("HexinaEye")->get<EnemyEye>()->notTouchPlayer = false;
    w.runFrames(1, 0.02f);
    EXPECT_TRUE(w.herEye());
    // Unlocked, the next step clears it although he never left.
    w.find("StartRoomDoor")->tag = "innerdoorclosed";
    w.runFrames(1, 0.02f);
    EXPECT_FALSE(w.herEye());
    EXPECT_FALSE(w.hisEye());
}

// The door stays locked here, so the exit alone has to clear both flags.
TEST(StartRoom, LeavingClearsIt) {
    ZoneWorld w;
    w.walkTo(Vec3(0, 1.2f, -20));
    ASSERT_TRUE(w.herEye());
    w.away();
    EXPECT_FALSE(w.herEye());
    EXPECT_FALSE(w.hisEye());
}

// Runs once with only Hexina knowing about the teddy and once with both hunters knowing. One
// knower leaves both eyes' flags set; with two, neither is set.
TEST(StartRoom, TheTeddyKnownToBothHuntersEndsTheProtection) {
    for (int knowers : {1, 2}) {
        ZoneWorld w;
        // Set before he walks in, so the entry is already handled with this knowledge.
        w.find("Hexina")->get<EnemyAIHexina>()->playerHaveTeddy = true;
        if (knowers == 2) w.find("Granpa")->get<EnemyAIGrandpa>()->playerHaveTeddy = true;
        w.walkTo(Vec3(0, 1.2f, -20));
        EXPECT_EQ(w.herEye(), knowers == 1) << knowers;
        EXPECT_EQ(w.hisEye(), knowers == 1) << knowers;
    }
}

TEST(StartRoom, SomethingElseInTheRoomClearsItOnlyOnceTheDoorIsOpen) {
    ZoneWorld w;
    auto eye = w.find("HexinaEye")->get<EnemyEye>();
    w.find("Crate")->transform().setPosition(Vec3(0, 1, -20));
    w.runFrames(3, 0.02f);
    EXPECT_FALSE(eye->notTouchPlayer);  // it protects only the player
    // Set by hand, since the crate does not set it. With the door locked its stay must leave the
    // flag alone; once the tag changes, its stay clears the flag as the player's does.
    eye->notTouchPlayer = true;
    w.runFrames(1, 0.02f);
    EXPECT_TRUE(eye->notTouchPlayer);
    w.find("StartRoomDoor")->tag = "innerdoorclosed";
    w.runFrames(1, 0.02f);
    EXPECT_FALSE(eye->notTouchPlayer);
}

// --- the player's own trigger ------------------------------------------------------------------

TEST(PlayerResetFloor, TheResetFloorPutsHimBack) {
    ZoneWorld w;
    w.walkTo(Vec3(-20, 1.2f, -20));
    // The reset floor is about 71 units from the reset point, so only the jump can bring him
    // within 0.1 of it.
    EXPECT_LT(engine::math::distance(w.player->transform().position(), Vec3(30, 1.2f, 30)), 0.1f);
}

TEST(PlayerResetFloor, WaterStopsBlockingHimForTheRestOfTheScene) {
    ZoneWorld w;
    const auto water = w.find("Water");  // the one at (20, 1, -20)
    ASSERT_EQ(water->tag, "Untagged");
    // Collisions are ignored per pair of colliders, so the question needs his as well as the
    // water's.
    auto& mine = *w.player->get<engine::Collider>();
    // Asked before he gets there, so the later result must come from touching the water and not
    // from how the scene was loaded.
    EXPECT_FALSE(engine::physics::world()->isCollisionIgnored(mine, *water->get<engine::Collider>()));
    w.walkTo(Vec3(20, 1.2f, -20));
    EXPECT_TRUE(engine::physics::world()->isCollisionIgnored(mine, *water->get<engine::Collider>()));
}

TEST(PlayerResetFloor, AResetFloorNamedWaterGetsBothInThatOrder) {
    ZoneWorld w;
    engine::Ref<engine::GameObject> both;
    // The name alone fits two objects, so the roots are searched for the one that has the tag too.
    for (auto* root : w.engine.roots())
        if (root->name == "Water" && root->tag == "resetfloor") both = engine::Ref<engine::GameObject>(root);
    ASSERT_TRUE(both);
    w.walkTo(Vec3(-10, 1.2f, -20));
    // One entry has to do both: move him to the reset point and stop this collider from blocking
    // him. The second still holds although he has already left the box.
    EXPECT_LT(engine::math::distance(w.player->transform().position(), Vec3(30, 1.2f, 30)), 0.1f);
    EXPECT_TRUE(engine::physics::world()->isCollisionIgnored(*w.player->get<engine::Collider>(),
                                                             *both->get<engine::Collider>()));
}

TEST(PlayerResetFloor, TheMoatRaisesTheAlarmEveryTimeAndSplashesOnce) {
    ZoneWorld w;
    auto& steps = *w.find("Steps")->get<Footsteps>();
    for (int visit = 1; visit <= 2; ++visit) {
        // The alarm flags are cleared before each visit, so finding them true afterwards shows
        // that this visit raised them.
        w.find("Monster")->get<MoatMonsterControls>()->huntPlayer = false;
        w.find("Hexina")->get<EnemyAIHexina>()->monsterGetPlayer = false;
        w.find("Granpa")->get<EnemyAIGrandpa>()->monsterGetPlayer = false;
        // Both dry surfaces start as true, so the moat has to clear them as well as set walkWater.
        // Footsteps prefers concrete and gravel to water, so a flag left on would give dry steps
        // in the moat.
        steps.walkConcrete = true;
        steps.walkGrus = true;
        w.walkTo(Vec3(10, 1.2f, -20));
        EXPECT_TRUE(w.find("Monster")->get<MoatMonsterControls>()->huntPlayer) << visit;
        EXPECT_TRUE(w.find("Hexina")->get<EnemyAIHexina>()->monsterGetPlayer) << visit;
        EXPECT_TRUE(w.find("Granpa")->get<EnemyAIGrandpa>()->monsterGetPlayer) << visit;
        EXPECT_TRUE(steps.walkWater) << visit;
        EXPECT_FALSE(steps.walkConcrete) << visit;
        EXPECT_FALSE(steps.walkGrus) << visit;
        // He has to leave, or the second visit would not be a new entry.
        w.away();
    }
    // The trace is not cleared between the visits, so this counts both: two entries, one splash.
    EXPECT_EQ(w.engine.trace().of("sound", "splash").size(), 1u);
    EXPECT_TRUE(w.player->get<playerResetFloor>()->haveSplashed);
}

}  // namespace
