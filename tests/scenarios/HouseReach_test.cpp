// Every place of the house plan (content/HOUSE.md) that a player must come to lies on the part of
// the nav mesh that is joined to where he wakes; the few that are not are reached by a ladder, a
// lift, water or the train, and are listed below with the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"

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
        {"TrainKey", 0},
        {"AcceleratorLever", 0},
        {"ElectricSwitch", 0},
        {"Subway_ElectricityBox", 0},
        {"DoorActivator", 0},
        {"ActivateDoors", 0},
        {"Subway_TrainTicket", 0},
        {"TrainDoorButton1", 0},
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
// - The ledge's top (the roof): no road, by design; only the roof game over places actors there.
// The armoury and the heli pad are left out of the hunters' mesh, out of their rounds: the player
// walks onto their ground from the gravel yard's east edge.
struct OffTheMesh {
    const char* path;
    Vec3 fromGravel;  // a spot on the gravel yard, on the mesh, from which he walks straight there
};
const OffTheMesh kOffTheMesh[] = {
    {"Armoury/PlasmaGun", {19, 0, 6}},
    {"Armoury/Grenade", {19, 0, 0.6f}},
    {"PadFuseBoxPanel", {19, 0, -1.3f}},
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
