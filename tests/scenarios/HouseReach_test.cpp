// Every place of the house plan (content/HOUSE.md) that a player must come to lies on the part of
// the nav mesh that is joined to where he wakes; the few that are not are reached by a ladder, a
// lift, water or the train, and are listed below with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"
#include "support/Bundled.h"

namespace {

using engine::Vec3;
using scenario::BundledGame;

struct Place {
    const char* path;  // the object the player must come to (active or not)
    float ground;      // the height of the floor he stands on there
};

// What the player must walk to, by area. An object up on a shelf or a wall is reached from the
// floor below it, within the look-at reach.
const std::vector<Place>& placesOnFoot() {
    static const std::vector<Place> places = {
        // The house's ground floor.
        {"ShedKey", 0},
        {"Vase", 0},
        {"Firewood", 0},
        {"Matches", 0},
        {"PL2_Fireplace.002", 0},
        {"CodeSafe", 0},
        {"ChestOfDrawers/TopDrawer", 0},
        {"HatchL", 0},
        {"Lockpick", 0},
        {"DoorFrame1/HouseDoor1", 0},
        {"DoorFrame2/HouseDoor2", 0},
        {"Wardrobe/WardrobeDoor", 0},
        {"Piano", 0},
        // The north wing: its corridor, the rooms behind doors 4 to 12, their chests and closets.
        {"NorthWing/DoorFrame4/HouseDoor4", 0},
        {"NorthWing/DoorFrame12/HouseDoor12", 0},
        {"NorthWing/NightTable", 0},
        {"NorthWing/KitchenChest", 0},
        {"NorthWing/OldChest", 0},
        {"NorthWing/Wardrobe2", 0},
        {"NorthWing/Spola", 0},
        {"StartRoomDoorFrame/StartRoomDoor", 0},
        {"RemoteDoorLock", 0},
        {"FreezeTrap", 0},
        {"Giljotin/GiljotinSpak", 0},
        {"Coconut", 0},
        {"WeaponLocker", 0},
        {"PedistalObjectHolder/Pedistal1", 0},
        {"PedistalObjectHolder/Pedistal2", 0},
        {"SnurrskivaMount", 0},
        {"DotPanel", 0},
        {"DotClueBoard", 0},
        {"CrowbarDoor", 0},
        {"KeyPlaces/KeyPlace1", 0},
        {"KeyPlaces/KeyPlace2", 0},
        {"KeyPlaces/KeyPlace3", 0},
        {"KofotPlaces/KofotPlace1", 0},
        {"KofotPlaces/KofotPlace2", 0},
        {"KofotPlaces/KofotPlace3", 0},
        {"DunkPlaces/DunkPlace1", 0},
        {"DunkPlaces/DunkPlace2", 0},
        {"DunkPlaces/DunkPlace3", 0},
        {"DunkPlaces/DunkPlace4", 0},
        {"SpareShell1", 0},
        {"SpareShell2", 0},
        {"ExtraCrowbarPlank", 0},
        // The cellar, down its stair.
        {"IronMaidenLever", -5},
        {"PrisonDoor", -5},
        {"PrisonCellHide", -5},
        {"CellarClock", -5},
        // The gravel yard and the station.
        {"Teddy", 0},
        {"Shotgun", 0},
        {"ShotgunShell", 0},
        {"GasCan", 0},
        {"Slingshot", 0},
        {"Stone1", 0},
        {"Stone2", 0},
        {"EntranceGate", 0},
        {"EscapeGateTrigger", 0},
        {"BridgeCrank", 0},
        {"BridgePost/BridgeCrankColl", 0},
        {"TrainKey", 0},
        {"SubwayStation/Train/AcceleratorLever", 0},
        {"ElectricSwitch", 0},
        {"Subway_ElectricityBox", 0},
        {"ActivateDoors", 0},
        {"Subway_TicketAutomat/CoinInput", 0},
        {"Subway_TicketAutomat/Subway_TicketAutomatButton", 0},
        {"Subway_TicketAutomat/Subway_TrainTicket", 0},
        {"SubwayRobotParent", 0},
        {"TrainDoorButton1", 0},
        {"TrainDoorButton2", 0},
        {"SubwayStation/Train/TrainKeyPlace", 0},
        {"SubwayStation/Train/AcceleratorPlace", 0},
        {"Giljotin/GiljotinTrigger/DeladCoconut/CoinCoconut", 0},
        {"Tryckplatta", 0},
        {"BoatLanding", 0},
        {"SaunaHide", 0},
        {"GranpaParent/SleepingGranpa", 0},
        {"SpareShell3", 0},
        // The south yard.
        {"Gallery/GalleryZone", 0},
        {"SkruvplattaOutside", 0},
        {"SteelDoorTarget", 0},
        // The hiding grounds.
        {"BedTrigger1", 0},
        {"BedTrigger2", 0},
        {"BedTrigger3", 0},
        {"BedTrigger4", 0},
        {"CoffinExit", 0},
        {"HidingWardrobe", 0},
        {"SafeHidingPlace", 0},
        {"DarkCorner", 0},
        {"Wardrobe2/WardrobeInside", 0},
        {"HidingSpot", 0},
        {"CrawlHole", 0},
        {"VentilationDuct", 0},
        {"BackyardCoffinExit", 0},
        {"Boardwalk", 0},
        // The devices yard.
        {"GeneratorButtonMount/GeneratorButton", 0},
        {"GeneratorCable_InPlaceCollider", 0},
        {"CamMonitorStand/FusePlaceColl", 0},
        {"CamMonitorStand/CamMonitorButton", 0},
        {"GateFuse", 0},
        {"Pump", 0},
        {"MathissButtonMount/MathissButton", 0},
        {"MathissPlatform", 0},
        {"Well/WellCrank", 0},
        {"CableShed/ShedLock", 0},
        {"CableShed/GeneratorCable", 0},
        {"Tunna", 0},
        {"Car", 0},
        {"TurntableDoorLeaf", 0},
        {"PlankGap", 0},
        {"WoodBox", 0},
        {"SpareShell4", 0},
        {"ShedDoor", 0},
        {"SecurityDoor", 0},
        // The creatures' grounds.
        {"CrowNest", 0},
        {"SpiderHatch", 0},
        {"SpiderFoodPlate", 0},
        {"ChaserYardDoor", 0},
        // The moat ring and the nursery.
        {"MoatSplashTrigger", 0},
        {"Nursery/Vagga", 0},
        {"Nursery/DuskmaidKey", 0},
        // The heli pad's near side.
        {"HeliPadSwitch", 0},
    };
    return places;
}

// Reached by other means than walking, each with its way there:
// - "PlattaBoard" (the sliding tiles, on the loft 3 m up): the ladder, "LadderRungs".
// - "LiftUpperFloor" (4 m up): the food lift, "MathissPlatform".
// - "Pond" (water): the player wades in from its banks; water is no ground for the mesh.
// - "WindowLanding" (inside the broken window): the window jump from "JumpInZone".
// - "EndStationPlatform": the train ride of the train escape.
// - The ledge's top (the roof, 24 m up): the ledge's ladder, three flights by two landings.
// The armoury and the heli pad are left out of the hunters' mesh, out of their rounds: the player
// walks onto their ground from the gravel yard's east edge.
struct OffTheMesh {
    const char* path;
    Vec3 fromGravel;  // a spot on the gravel yard, on the mesh, from which he walks straight there
};
const OffTheMesh kOffTheMesh[] = {
    {"Armoury/PlasmaGun", {19, 0, 6}},
    {"Armoury/Grenade", {19, 0, 6}},
    {"PadFuseBoxPanel", {19, 0, -3}},
};

struct OtherMeans {
    const char* path;  // where the player ends up
    const char* way;   // the object that takes him there, itself on foot
    float ground;
};
const OtherMeans kOtherMeans[] = {
    {"PlattaBoard", "LadderRungs", 0},
    {"LiftUpperFloor", "MathissPlatform", 0},
    {"Pond", "ArmSplashWest", 0},
    {"WindowLanding", "JumpInZone", 0},
    {"EndStationPlatform", "SubwayStation/Train", 0},
};

constexpr float kReach = 3.0f;  // from where he stands to the spot, within the look-at reach

struct Reach : BundledGame {
    engine::Ref<engine::NavMeshAgent> probe;

    bool start() {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kDifficulty, 4);
        if (!BundledGame::start("Scene")) return false;
        runFrames(2);
        // A walker of the hunters' size where the player wakes.
        auto o = engine.createObject("ReachProbe");
        o->transform().setPosition(find("PlayerSpawn")->transform().position() - Vec3(0, 1.4f, 0));
        probe = o->add<engine::NavMeshAgent>();
        runFrames(1);
        return probe->isOnNavMesh();
    }
    // Empty when the spot is on the region joined to the spawn; otherwise why not.
    std::string walkTo(const char* path, float ground) {
        auto o = at(path);
        if (!o) return "no object";
        const Vec3 p = o->transform().position();
        const auto hit = engine::samplePosition(Vec3(p.x, ground, p.z), kReach);
        if (!hit) return "no mesh within reach";
        if (!probe->setDestination(hit->position)) return "no path";
        if (!probe->pathComplete) return "on a part of the mesh not joined to the spawn";
        return {};
    }
};

TEST(HouseReach, EveryPlaceOnFootLiesOnTheMeshJoinedToWhereHeWakes) {
    Reach g;
    ASSERT_TRUE(g.start());
    for (const Place& p : placesOnFoot()) EXPECT_EQ(g.walkTo(p.path, p.ground), "") << p.path;
}

// Ground under every step of a straight walk, never more than a step's height above or below the
// one before, and no wall across it at the player's height.
bool groundAllTheWay(const Vec3& from, const Vec3& to, std::string& why) {
    const float stepOffset = 0.3f;
    const int steps = static_cast<int>(engine::math::distance(from, to) / 0.25f) + 1;
    float y = from.y;
    for (int i = 0; i <= steps; ++i) {
        const Vec3 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        const auto down =
            engine::physics::raycast(Vec3(p.x, y + 1.0f, p.z), Vec3(0, -1, 0), 2.0f,
                                     engine::physics::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
        if (!down || std::abs(down->point.y - y) > stepOffset) {
            why = "no ground to walk on near (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
            return false;
        }
        y = down->point.y;
    }
    const Vec3 chest(0, 1.2f, 0);
    const Vec3 along = to - from;
    const float length = glm::length(Vec3(along.x, 0, along.z));
    if (const auto wall =
            engine::physics::raycast(from + chest, Vec3(along.x, 0, along.z) / length, length - 0.5f,
                                     engine::physics::kDefaultRaycastLayers, engine::QueryTriggers::Ignore)) {
        why = "walled off by " + wall->gameObject->name;
        return false;
    }
    return true;
}

// Where the plan joins two areas edge to edge, a straight walk across the join, at both ends of
// its span where it is more than a doorway.
struct Join {
    const char* what;
    Vec3 from, to;
};
const Join kJoins[] = {
    // Through the gap in the house's west wall, south of the ledge, onto the west path.
    {"house to west path, south end", {-11, 0, -5.5f}, {-22, 0, -5.5f}},
    {"house to west path, north end", {-11, 0, -3.5f}, {-22, 0, -3.5f}},
    {"west path to devices yard", {-22, 0, -4.5f}, {-28, 0, -4.5f}},
    {"devices yard to creature path", {-42, 0, -0.5f}, {-49, 0, -0.5f}},
    {"house to north wing corridor, west", {-18, 0, 18}, {-18, 0, 22}},
    {"house to north wing corridor, east", {3, 0, 18}, {3, 0, 22}},
    {"south yard up the cellar stair's head", {-2, 0, -34}, {-2, 0, -31}},
    {"moat path to moat ring, west end", {33.6f, 0, 38}, {33.6f, 0, 44}},
    {"moat path to moat ring, east end", {37.4f, 0, 38}, {37.4f, 0, 44}},
};

TEST(HouseReach, EachJoinOfThePlanIsWalkedStraightAcross) {
    Reach g;
    ASSERT_TRUE(g.start());
    for (const Join& j : kJoins) {
        std::string why;
        EXPECT_TRUE(groundAllTheWay(j.from, j.to, why)) << j.what << ": " << why;
    }
}

// The house's floor and its north wing lie inside the floor zones by which a knocked-out hunter
// finds the player's floor: the first floor's band covers every room of the ground floor.
TEST(HouseReach, TheFirstFloorZoneCoversTheGroundFloorAndTheNorthWing) {
    Reach g;
    ASSERT_TRUE(g.start());
    auto zone = g.at("FloorZones/FirstFloorZone");
    ASSERT_TRUE(zone);
    std::vector<Vec3> corners;
    std::vector<int> indices;
    zone->get<engine::BoxCollider>()->appendWorldTriangles(corners, indices);
    ASSERT_FALSE(corners.empty());
    Vec3 lo = corners[0], hi = corners[0];
    for (const Vec3& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    for (const char* spot : {"PlayerSpawn", "Piano", "NorthWing/NightTable", "NorthWing/ClothesLocker",
                             "NorthWing/Spola", "CrowbarDoor", "WeaponLocker"}) {
        auto o = g.at(spot);
        ASSERT_TRUE(o) << spot;
        const Vec3 p = o->transform().position();
        EXPECT_TRUE(p.x > lo.x && p.x < hi.x && p.z > lo.z && p.z < hi.z) << spot << " lies outside";
    }
}

// Out of the start room, west across the floor to the house's west wall, then along it south and
// north, pressing into it where it stands: the wall holds him, and the gap in it is the west
// path's floor, so he never falls. Then out through the gap and along the walled west path to the
// devices yard.
TEST(HouseReach, AlongTheWestWallHeNeverFallsAndThroughItsGapHeWalksOnToTheDevicesYard) {
    Reach g;
    ASSERT_TRUE(g.start());
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    ASSERT_TRUE(g.script(fixture::outOfTheStartRoom(g.now())));
    g.runSeconds(fixture::kOutOfTheStartRoom);
    float west = 0, north = -100, south = 100;
    const auto player = [&] { return g.find("Player")->transform().position(); };
    const auto walk = [&](const std::string& line, double seconds) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f ", g.now() + 0.05);
        ASSERT_TRUE(g.script(at + line + "\n"));
        g.runUntil([] { return false; }, seconds,
                   [&] {
                       if (!g.find("Player")) return;
                       west = std::min(west, player().x);
                       if (player().x < -19)
                           north = std::max(north, player().z), south = std::min(south, player().z);
                   });
    };
    walk("swipe SwipeArea 720 0 over 0.5", 0.8);  // north again
    char clear[64];                               // backing up south, clear of the gap's mouth
    std::snprintf(clear, sizeof clear, "joystick Joystick 0 -1 for %.3f", (player().z + 11.0f) / 4.0f);
    walk(clear, (player().z + 11.0f) / 4.0f + 0.3);
    walk("joystick Joystick -1 0 for 3.5", 3.7);     // west to the wall, south of the gap
    walk("joystick Joystick -0.4 -1 for 2.5", 4.0);  // south along it, backing up
    walk("joystick Joystick 1 0 for 0.15", 0.4);     // a step off it, clear of the dot painting
    char past[64];  // north past the gap, clear of the wall, then on along it
    std::snprintf(past, sizeof past, "joystick Joystick 0 1 for %.3f", (2.0f - player().z) / 6.0f);
    walk(past, (2.0f - player().z) / 6.0f + 0.3);
    walk("joystick Joystick -0.4 1 for 1.5", 1.7);
    ASSERT_TRUE(g.find("Player")) << "he fell";
    EXPECT_EQ(g.count("capture"), 0u) << "he fell";
    EXPECT_GT(west, -20.0f) << "through the wall";
    EXPECT_GT(north, 3.0f) << "he never walked along the wall past the gap";
    EXPECT_LT(south, -12.0f) << "he never walked along the wall south of the gap";

    // Back to the gap, backing up, then west through it.
    char back[64];
    std::snprintf(back, sizeof back, "joystick Joystick 0 -1 for %.3f", (player().z + 4.5f) / 4.0f);
    walk(back, (player().z + 4.5f) / 4.0f + 0.3);
    walk("joystick Joystick -1 0 for 1.5", 1.8);
    const Vec3 p = player();
    EXPECT_LT(p.x, -25.0f) << "the west path did not take him to the devices yard: " << p.x << ", " << p.z;
    EXPECT_EQ(g.count("capture"), 0u);
}

// The north wing's corridor ends at its north wall (z 24) and the nine doors in it: out of the
// start room and up the house past the key board, he stops at a closed door, opens it and walks
// into the room behind it.
TEST(HouseReach, ThroughACorridorDoorHeWalksIntoItsRoomInTheNorthWing) {
    Reach g;
    ASSERT_TRUE(g.start());
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    const double out = g.now() + fixture::kOutOfTheStartRoom;
    char walk[512];
    std::snprintf(walk, sizeof walk,
                  "%.3f swipe SwipeArea 720 0 over 0.5\n"
                  "%.3f joystick Joystick 1 0 for 0.7\n"     // round the room's south-east corner
                  "%.3f joystick Joystick 0 1 for 1.2367\n"  // up past the code safe
                  "%.3f joystick Joystick -1 0 for 0.5\n"    // west of the fireplace
                  "%.3f joystick Joystick 0 1 for 3.3\n",    // north up to the corridor's wall
                  out + 0.4, out + 1.2, out + 2.2, out + 3.9, out + 4.9);
    ASSERT_TRUE(g.script(fixture::outOfTheStartRoom(g.now()) + walk));
    g.runSeconds(fixture::kOutOfTheStartRoom + 8.8);
    auto door = g.at("NorthWing/DoorFrame11/HouseDoor11");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->tag, "innerdoorclosed");
    const float wall = g.find("Player")->transform().position().z;
    EXPECT_GT(wall, 22.5f) << "he never reached the corridor";
    EXPECT_LT(wall, 24.0f) << "through the closed door";
    std::snprintf(walk, sizeof walk,
                  "%.3f press DoorCanvas/OpenDoorButton\n%.3f joystick Joystick 0 1 for 1\n", g.now() + 0.1,
                  g.now() + 1.1);
    ASSERT_TRUE(g.script(walk));
    g.runSeconds(2.5);
    EXPECT_EQ(door->tag, "innerdooropen");
    EXPECT_GT(g.find("Player")->transform().position().z, 25.0f) << "not in the room behind the door";
    EXPECT_EQ(g.count("capture"), 0u);
}

TEST(HouseReach, TheGroundsOffTheHuntersMeshAreWalkedOntoFromTheGravel) {
    Reach g;
    ASSERT_TRUE(g.start());
    for (const OffTheMesh& o : kOffTheMesh) {
        auto target = g.at(o.path);
        ASSERT_TRUE(target) << o.path;
        EXPECT_EQ(g.walkTo("GravelPatch", 0), "");
        ASSERT_TRUE(g.probe->setDestination(o.fromGravel));
        EXPECT_TRUE(g.probe->pathComplete) << o.fromGravel.x << ", " << o.fromGravel.z;
        Vec3 spot = target->transform().position();
        // He stands a step short of it, on his own ground.
        const Vec3 flat = Vec3(spot.x - o.fromGravel.x, 0, spot.z - o.fromGravel.z);
        spot = o.fromGravel + flat * ((glm::length(flat) - 0.8f) / glm::length(flat));
        std::string why;
        EXPECT_TRUE(groundAllTheWay(o.fromGravel, spot, why)) << o.path << ": " << why;
    }
}

TEST(HouseReach, ThePlacesReachedByOtherMeansHaveTheirWayOnFoot) {
    Reach g;
    ASSERT_TRUE(g.start());
    for (const OtherMeans& m : kOtherMeans) {
        EXPECT_TRUE(g.at(m.path)) << m.path;
        EXPECT_EQ(g.walkTo(m.way, m.ground), "") << m.way << ", the way to " << m.path;
    }
}

}  // namespace

// The ground floor is open to the sky (the floor zones over it do not count as a ceiling): a player
// who crouches and walks there keeps the crouch button and stands up again with it.
TEST(HouseReach, OnTheGroundFloorACrouchedPlayerStandsUpAgain) {
    scenario::PracticeMorning g;
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.script(fixture::outOfTheStartRoom(g.now())));
    g.runSeconds(fixture::kOutOfTheStartRoom);
    auto controller = g.find("Player")->get<FPSControllerNEW>();
    ASSERT_TRUE(g.press("PlayerHukarSigButton", 0.5));
    ASSERT_TRUE(controller->playerCrouch);
    bool hidden = false;
    ASSERT_TRUE(g.input("joystick Joystick 0 1 for 1.5", 1.8,
                        [&] { hidden = hidden || !g.onScreen("Canvas/PlayerHukarSigButton"); }));
    EXPECT_FALSE(hidden) << "the crouch button went under the open sky";
    EXPECT_FALSE(controller->NotStand);
    ASSERT_TRUE(g.press("PlayerHukarSigButton", 0.5));
    EXPECT_FALSE(controller->playerCrouch) << "he could not stand up";
}
