// Every ray the game casts, from poses spread over the house plan (content/HOUSE.md): the first thing
// it meets is solid geometry or what that ray aims at. A trigger that a ray meets is listed below with
// the ray that is meant to meet it; any other stands in the ray's way and blinds it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "scenarios/BundledGame.h"

namespace rayaudit {

using engine::Vec3;
namespace physics = engine::physics;

constexpr int kNotLayer8 = ~(1 << 8);
constexpr int kNotLayers2And8 = ~((1 << 2) | (1 << 8));
constexpr int kNotLayer13 = ~(1 << 13);
constexpr int kLayers0And3 = (1 << 0) | (1 << 3);
constexpr int kLayer8 = 1 << 8;

// How a ray is cast: from the eye outwards over a fan of directions, straight up from the crouched
// body, from round about in to the body (a hunter's or the ghost's line to him), or straight down
// from his origin's height (the ghost's ray to the floor where she means to stand).
enum class Cast { Look, Up, Knee, Sight, Down };

struct Ray {
    const char* name;
    int mask;
    float length;
    Cast cast;
    engine::QueryTriggers triggers = engine::QueryTriggers::UseGlobal;
};

// The rays of the game by the masks they use; each entry stands for every ray cast that way.
const std::vector<Ray>& rays() {
    static const std::vector<Ray> list = {
        {"pick-up", kNotLayer8, 4.5f, Cast::Look},
        {"door look-at", kNotLayers2And8, 4.5f, Cast::Look},
        // The lockpick's, the trap's and the pump's look.
        {"look on layers 0 and 3", kLayers0And3, 5.0f, Cast::Look},
        // The shots, the ladder ray, the door-opener look, the wardrobe's and the plank's looks.
        {"default look", physics::kDefaultRaycastLayers, 10.0f, Cast::Look},
        // Only what it meets within his head-room keeps him down.
        {"head-room", kNotLayer8, 3.83f, Cast::Up},
        {"climb", kLayer8, 0.6f, Cast::Knee},
        // The ghost's sight lines, the robot's eye, the old man's shot at him.
        {"ghost's sight", physics::kDefaultRaycastLayers, 6.0f, Cast::Sight},
        {"hunters' sight", kNotLayer13, 6.0f, Cast::Sight},
        // She looks for ground to stand on, past the zones that lie on it.
        {"ghost's placement", physics::kDefaultRaycastLayers, physics::kUnlimited, Cast::Down,
         engine::QueryTriggers::Ignore},
    };
    return list;
}

// Triggers a ray is meant to meet, by the object's name, with the rays that aim at it.
const std::map<std::string, std::set<std::string>>& meantToMeet() {
    static const std::map<std::string, std::set<std::string>> list = {};
    return list;
}

// Triggers that are themselves a thing in view (a door's leaf, a drawer, a platform, a prop, a
// hunter's body, the ladder's rungs): every ray meets them as it meets a wall.
const std::set<std::string> kRayAuditThingsSeen = {
    "CellarDoorFrame1/CellarDoor", "CellarStairDoorFrame/CellarStairDoor", "DoorFrame1/HouseDoor1",
    "DoorFrame2/HouseDoor2", "NorthWing/DoorFrame4/HouseDoor4", "NorthWing/DoorFrame5/HouseDoor5",
    "NorthWing/DoorFrame6/HouseDoor6", "NorthWing/DoorFrame7/HouseDoor7", "NorthWing/DoorFrame8/HouseDoor8",
    "NorthWing/DoorFrame9/HouseDoor9", "StartRoomDoorFrame/StartRoomDoor", "Gallery/GalleryDoor",
    "RemoteSmallDoor", "SecurityDoor", "ShelfDoor", "SteelDoor", "GarageDoor",
    // The devices yard's row of doors, seen from the yard south of it.
    "ShedDoor", "BackDoor", "AtticDoor", "SmallDoor", "BackyardDoor",
    "RowWindow",  // its pane; the walk-through trigger reaches 0.05 m past it
    "TrainDoor3", "TrainDoors1", "TrainDoors2", "HatchR", "SubwayGate", "ChestOfDrawers/TopDrawer",
    "NorthWing/KitchenChest/Loda10Frame/Loda10", "MathissPlatform", "BreakableBoard", "BrokenPlanka1",
    "MotionDetector", "FreezeTrap", "Teddy", "HexinaParent/Hexina", "GranpaParent/Granpa",
    "CrowParent/CrowNestGrip",  // the crow on its nest: a look, a reach or a shot at either meets it
    "LadderRungs", "LadderRungsEnd", "LedgeLadder1Rungs", "LedgeLadder1RungsEnd", "LedgeLadder2Rungs",
    "LedgeLadder2RungsEnd", "LedgeLadder3Rungs", "LedgeLadder3RungsEnd", "Giljotin/GiljoCutArea",
    "SmallScripts/Reeds",
    "Armoury/LaserEmitter",  // the zone round its body where the slingshot's stone sets it off
};

// Triggers that still stand in some ray's way, each with the reason it is left there.
const std::map<std::string, std::string> kRayAuditLeftInTheWay = {
    // a hiding volume, tall as the hiding needs, on the layer the hunters see through
    {"BedTrigger2", "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    {"BedTrigger3", "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    {"BedTrigger4", "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    {"HidingSpot", "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    {"CrawlHole", "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    {"PrisonCellHide", "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    {"Wardrobe2/WardrobeInside",
     "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    {"DarkCorner", "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    {"CoffinZone", "a hiding volume, tall as the hiding needs, on the layer the hunters see through"},
    // a floor band: it knows a player anywhere in its height
    {"FloorZones/CellarFloorZone", "a floor band: it knows a player anywhere in its height"},
    {"FloorZones/FirstFloorZone",
     "a floor band over the heads of whoever stands on the ground floor or the loft: every line to his body "
     "and the ghost's ray down before him pass under it"},
    {"LedgeLandingSound",
     "the thud of a fall off the ledge: it hangs just over a standing player's head, so that a walk "
     "beneath passes under it and only a fall comes down through it; a look up from under it meets it, "
     "as one from anywhere else meets the first floor's band it lies in"},
    {"FloorZones/SecondFloorZone", "a floor band: it knows a player anywhere in its height"},
    {"FloorZones/ThirdFloorZone", "a floor band: it knows a player anywhere in its height"},
    {"Armoury/TaserArrowRelay",
     "it catches the arrow the blast throws up in the south wall's east corner, over the wall's top, "
     "where no player stands under it; on the layer the shots and looks pass, only a take's look up "
     "past the wall into the open air meets it, where there is nothing to take"},
};

struct Pose {
    const char* where;
    float x, floor, z;
};

// Standing places over every area of the plan.
const std::vector<Pose>& poses() {
    static const std::vector<Pose> list = {
        {"start room, as he wakes", 0, 0, 0},
        {"start room, at the door", 0, 0, -1.4f},
        {"ground floor, south of the start room", 0, 0, -3.6f},
        {"ground floor, east of the start room", 3.5f, 0, 0},
        {"ground floor, before the key board", 0, 0, 5.5f},
        {"ground floor, at the code safe", 3.2f, 0, 2.2f},
        {"ground floor, at the note's table", 1, 0, -7.8f},
        {"ground floor, south half", -6, 0, -12},
        {"ground floor, at the guillotine", -6, 0, -17.5f},
        {"ground floor, at the dot panel", -18.5f, 0, -10},
        {"ground floor, by the creaking board", -9, 0, 2},
        {"west room", -16, 0, 10},
        {"west room, north end", -16, 0, 17},
        {"north wing corridor", -8, 0, 22},
        {"north wing, kitchen", -10, 0, 27},
        {"loft", -3, 3, 5},
        {"cellar", -3, -5, -12},
        {"cellar, at the iron maiden", -6.5f, -5, -16},
        {"cellar stair head", -2, 0, -33},
        {"gravel yard, by the teddy", 7, 0, -3},
        {"gravel yard, by the gun cabinet", 7, 0, 5},
        {"gravel yard, at the crank's crate", 6, 0, 10.5f},
        {"gravel yard, on the low night sound's line", 8, 0, -8},
        {"gate lane", 14, 0, 0},
        {"station platform", 16, -0, -15},
        {"south yard", 0, 0, -27},
        {"south yard, gallery zone", 9, 0, -23},
        {"hiding grounds", -5, 0, -45},
        {"hiding grounds, east", 14, 0, -42},
        {"devices yard, generator", -30.5f, 0, 10},
        {"devices yard, tool shed", -26.5f, 0, 17.5f},
        {"devices yard, south", -35, 0, -10},
        {"devices yard, by the car", -40, 0, 8},
        // On its top, 0.2 m over the yard.
        {"devices yard, riding the spinning platform", -36, 0.2f, -6},
        {"west path", -22.5f, 0, -4.5f},
        {"creatures' grounds, crow's nest", -55, 0, 10},
        {"creatures' grounds, south", -70, 0, -20},
        {"moat path", 34, 0, 30},
        {"moat ring", 40, 0, 44},
        {"nursery", 65, 0, 53},
        {"armoury", 28, 0, 6},
        // Under the arrow's relay as near as he gets: off the wall east of the shelf, before the shelf.
        {"armoury, south-east corner", 31.6f, 0, 0.4f},
        {"armoury, before the explosives shelf", 29.5f, 0, 1.1f},
        {"heli pad", 25, 0, -5},
        // Round the ladders: on the loft's southern half, at each flight's foot and beside it, on the
        // landings and at the ledge's top.
        {"loft, at the ladder's landing", -3, 3, 3.6f},
        {"loft, south-east", -2.1f, 3, 3.7f},
        {"loft, south-west", -3.9f, 3, 3.7f},
        {"at the loft ladder's foot", -3, 0, 2.4f},
        {"south of the loft ladder", -3, 0, 1},
        {"beside the loft ladder, east", -1.2f, 0, 2.4f},
        {"beside the loft ladder, west", -4.7f, 0, 2.2f},
        {"at the ledge ladder's foot", -13, 0, -7.5f},
        {"south of the ledge ladder", -13, 0, -9},
        {"beside the ledge ladder, west", -14.5f, 0, -7.5f},
        {"beside the ledge ladder, east", -11.8f, 0, -7.5f},
        {"under the ledge ladder's low landing", -13, 0, -6},
        {"low landing, at the next flight", -13, 6, -5.5f},
        {"low landing, south end", -13, 6, -6.6f},
        {"high landing, at the top flight", -13, 10, -3.5f},
        {"high landing, south end", -13, 10, -4.6f},
        {"ledge top, by the ladder's head", -13, 24, -2.4f},
        {"ledge top, at its west edge", -17.6f, 24, 0},
        {"half way up the top flight", -13, 16, -3.5f},
    };
    return list;
}

constexpr float kEye = 2.7f;      // a standing eye over the floor
constexpr float kChest = 1.45f;   // where the sight lines end, inside his body
constexpr float kCrouch = 0.86f;  // the crouched body's middle
constexpr float kKnee = 0.6f;
constexpr float kOrigin = 0.84f;  // his origin over the floor, where her ray down leaves from

Vec3 direction(float yawDeg, float pitchDeg) {
    const float yaw = yawDeg * 3.14159265f / 180.0f;
    const float pitch = pitchDeg * 3.14159265f / 180.0f;
    return Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
}

struct Finding {
    std::string ray, where, trigger;
    int layer;
};

// The first trigger the cast meets, when it is one and is not meant for this ray.
void check(const Ray& ray, const Pose& pose, const std::optional<engine::RaycastHit>& hit,
           std::vector<Finding>& out) {
    if (!hit || !hit->collider || !hit->collider->isTrigger) return;
    const std::string path = hit->gameObject->path();
    if (kRayAuditThingsSeen.count(path)) return;
    // Those left on layer 2 are out of the default rays' way; only the two rays with masks of their
    // own that keep layer 2 may still meet them.
    if (kRayAuditLeftInTheWay.count(path) &&
        (hit->gameObject->layer != 2 || ray.name == std::string("pick-up") ||
         ray.name == std::string("hunters' sight")))
        return;
    const auto& meant = meantToMeet();
    const auto it = meant.find(hit->gameObject->name);
    if (it != meant.end() && it->second.count(ray.name)) return;
    out.push_back({ray.name, pose.where, hit->gameObject->path(), hit->gameObject->layer});
}

// The pick-up ray looks down at the floor; the others aim at what stands on it.
std::vector<float> pitches(const Ray& ray, bool knee) {
    if (knee) return {0};
    if (ray.mask == kNotLayer8) return {-60, -35, -15, 0, 15};
    return {-10, 0, 15};
}

void castFrom(const Ray& ray, const Pose& pose, std::vector<Finding>& out) {
    switch (ray.cast) {
        case Cast::Up: {
            const Vec3 at(pose.x, pose.floor + kCrouch, pose.z);
            check(ray, pose, physics::raycast(at, Vec3(0, 1, 0), ray.length, ray.mask), out);
            return;
        }
        case Cast::Knee:
        case Cast::Look: {
            const bool knee = ray.cast == Cast::Knee;
            const Vec3 at(pose.x, pose.floor + (knee ? kKnee : kEye), pose.z);
            for (float yaw = 0; yaw < 360; yaw += 22.5f)
                for (const float pitch : pitches(ray, knee))
                    check(ray, pose, physics::raycast(at, direction(yaw, pitch), ray.length, ray.mask), out);
            return;
        }
        case Cast::Down: {
            // Where she lands, the spot before him may be any of these places: his origin's height
            // over it, on its own floor.
            const Vec3 at(pose.x, pose.floor + kOrigin, pose.z);
            check(ray, pose, physics::raycast(at, Vec3(0, -1, 0), ray.length, ray.mask, ray.triggers), out);
            return;
        }
        case Cast::Sight: {
            // From round about, stopped short of the first wall, in to his body.
            const Vec3 body(pose.x, pose.floor + kChest, pose.z);
            for (float yaw = 0; yaw < 360; yaw += 22.5f) {
                for (const float rise : {0.0f, 1.2f}) {
                    const Vec3 d = direction(yaw, 0);
                    const Vec3 eye = body + Vec3(0, rise, 0);
                    const auto wall = physics::raycast(eye, d, ray.length, physics::kAllLayers,
                                                       engine::QueryTriggers::Ignore);
                    const float reach = wall ? wall->distance - 0.05f : ray.length;
                    if (reach < 0.5f) continue;
                    check(ray, pose, physics::linecast(eye + d * reach, body, ray.mask), out);
                }
            }
            return;
        }
    }
}

TEST(RayAudit, EveryRayMeetsSolidGeometryOrWhatItAimsAt) {
    scenario::PracticeMorning g;
    ASSERT_TRUE(g.started);
    std::vector<Finding> found;
    for (const Ray& ray : rays())
        for (const Pose& pose : poses()) castFrom(ray, pose, found);
    // One line a trigger and ray, with the places where it stood in the way.
    std::map<std::string, std::set<std::string>> byTrigger;
    for (const auto& f : found)
        byTrigger[f.trigger + " (layer " + std::to_string(f.layer) + ") meets the " + f.ray + " ray"].insert(
            f.where);
    for (const auto& [what, where] : byTrigger) {
        std::string at;
        for (const auto& w : where) at += (at.empty() ? "" : "; ") + w;
        ADD_FAILURE() << what << " at: " << at;
    }
}

// Left in some ray's way, these at least stay out of the default rays' way, on layer 2; the crow's
// arrow trigger stays on it inside the crow's grip.
const std::set<std::string> kRayAuditOnLayer2 = {
    "CrowParent/CrowArrowTrigger",
};

// Every trigger the lists name is still in the scene, so they name nothing stale.
TEST(RayAudit, TheListedTriggersAreThere) {
    scenario::BundledGame g;
    ASSERT_TRUE(g.start("Scene"));
    std::set<std::string> listed(kRayAuditThingsSeen);
    for (const auto& [path, why] : kRayAuditLeftInTheWay) listed.insert(path);
    for (const auto& [name, rays] : meantToMeet()) listed.insert(name);
    for (const auto& path : listed) {
        auto o = g.at(path);
        EXPECT_TRUE(o && o->get<engine::Collider>()) << path;
    }
    for (const auto& path : kRayAuditOnLayer2) {
        auto o = g.at(path);
        EXPECT_TRUE(o && o->layer == 2) << path;
    }
}

}  // namespace rayaudit
