// The house's rooms answer the open-door button as their kind of door, drawer, hatch or device
// does: the player stands before each and presses, and the door system and the object's own
// watcher do the rest.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "support/Bundled.h"

namespace {

// A fresh bundled game for one case. The constructor sets up the practice game before it loads the
// scene, then lets 16.5 seconds of game time pass, so a case starts from a world already running
// and not from the first frame.
struct Rooms : fixture::World {
    Rooms() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
        if (loaded) runSeconds(16.5);
    }
    // A constructor cannot use the fatal ASSERT macros, so a failed load is kept here. The test
    // has to check it before it touches the scene, because the run-in was skipped too.
    bool loaded = false;
    // Looks the path up anew at each call, so a check made after the press sees the scene as the
    // press left it.
    engine::Ref<engine::GameObject> at(const std::string& path) const {
        return fixture::byFullPath(*this, path);
    }
    // Counts the clip's entries in the engine's trace, which lets a case prove a sound that leaves
    // no mark on the object itself.
    size_t sounds(const std::string& clip) const { return engine.trace().of("sound", clip).size(); }
};

struct Press {
    const char* name;
    const char* object;                // full path
    float x, z;                        // where the player stands, his height kept
    // Aims the view at a point, which need not be the object's origin. For SmallDrawer he stands
    // at z 27.6 and looks at z 31.3, 3.7 ahead, at height 1.45.
    engine::Vec3 look;                 // where he looks: no more than about 20 degrees down
    // Takes the world as an argument, since the table of cases is built before any world exists.
    std::function<bool(Rooms&)> done;  // what the press leaves, a second after it
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Press.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Press& p, std::ostream* os) {
    *os << p.name;
}

class HouseRooms : public ::testing::TestWithParam<Press> {};

// Each case builds its own world, so a drawer opened in one is shut again in the next. Standing
// and looking come before the button check, because the button depends on what he faces.
TEST_P(HouseRooms, TheOpenDoorButtonWorksIt) {
    const Press& c = GetParam();
    Rooms w;
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.at(c.object)) << c.object;
    fixture::standAndLook(w, c.x, c.z, c.look);
    ASSERT_TRUE(fixture::shown(w, "DoorCanvas/OpenDoorButton")) << "no button before " << c.object;
    fixture::press(w, "OpenDoorButton");
    w.runSeconds(1.0);
    // Not fatal, so the error check below still runs when the press left the wrong state.
    EXPECT_TRUE(c.done(w));
    fixture::expectNoErrors(w);
}

// A missing object gives false, so the case fails instead of crashing.
bool tagged(Rooms& w, const char* path, const char* tag) {
    return w.at(path) && w.at(path)->tag == tag;
}

// The lambda at the end makes the name the test's suffix, so it must be unique and hold only
// letters, digits or underscores: "Gate" runs as Bundled/HouseRooms.TheOpenDoorButtonWorksIt/Gate.
INSTANTIATE_TEST_SUITE_P(
    Bundled, HouseRooms,
    ::testing::Values(
        Press{"NorthWingDoor",
              "NorthWing/DoorFrame4/HouseDoor4",
              -18.25f,
              21.5f,
              {-18.25f, 2.5f, 24},
              [](Rooms& w) { return tagged(w, "NorthWing/DoorFrame4/HouseDoor4", "innerdooropen"); }},
        Press{"SmallDrawer",
              "NorthWing/NightTable/Loda1",
              -18.25f,
              27.6f,
              {-18.25f, 1.45f, 31.3f},
              [](Rooms& w) { return tagged(w, "NorthWing/NightTable/Loda1", "drawerLitenUte"); }},
        Press{"HallDrawer",
              "NorthWing/HallChest/Loda4",
              -15.55f,
              27.8f,
              {-15.55f, 1.5f, 31.3f},
              [](Rooms& w) { return tagged(w, "NorthWing/HallChest/Loda4", "drawerHallUte"); }},
        Press{"Drawer",
              "NorthWing/BedroomChest/Loda7Frame/Loda7",
              -12.85f,
              28.0f,
              {-12.85f, 1.6f, 31.4f},
              [](Rooms& w) { return tagged(w, "NorthWing/BedroomChest/Loda7Frame/Loda7", "drawerUte"); }},
        Press{"OldDrawer",
              "NorthWing/OldChest/Loda12",
              -7.45f,
              27.6f,
              {-7.45f, 1.45f, 31.3f},
              [](Rooms& w) { return tagged(w, "NorthWing/OldChest/Loda12", "lodaoldute"); }},
        Press{"Closet",
              "NorthWing/ClosetDoor1",
              -2.65f,
              29.5f,
              {-2.65f, 2.4f, 31.9f},
              [](Rooms& w) { return tagged(w, "NorthWing/ClosetDoor1", "luckalopen"); }},
        // Blocked: the rattle and, the first time, the hint.
        Press{"BlockedDoor",
              "NorthWing/BlockedDoorFrame/BlockedDoor",
              -18.0f,
              22.0f,
              {-20.05f, 2.5f, 22.0f},
              [](Rooms& w) {
                  // The rattle alone is not enough: the hint must have been shown as well.
                  return w.sounds("doorLocked") > 0 &&
                         fixture::firstShow(w, "ItemCanvas/Hints/SomethingBlockinDoorText") > 0;
              }},
        // Locked until its fuse and monitor unlock it: the gate rattles and stays locked.
        Press{"Gate",
              "EntranceGate",
              16.5f,
              0.5f,
              {19, 2.5f, 0.5f},
              [](Rooms& w) { return tagged(w, "EntranceGate", "gatelocked") && w.sounds("doorLocked") > 0; }},
        Press{"Flush",
              "NorthWing/Spola",
              0.65f,
              28.9f,
              {0.65f, 1.8f, 26.3f},
              [](Rooms& w) {
                  return w.sounds("toiletFlush") > 0 && w.at("NorthWing/FlushSound")->activeSelf();
              }},
        Press{"PianoLid",
              "Piano/PianoLucka",
              -19.2f,
              15.7f,
              {-19.2f, 1.45f, 19.15f},
              [](Rooms& w) { return w.at("Piano/PianoLuckaOpen") && w.sounds("pianoOpen") > 0; }},
        // Still held by its padlock: only the locked sound.
        Press{"PedestalHatch",
              "PedistalLucka",
              -8.0f,
              -16.6f,
              {-8.0f, 1.6f, -19.85f},
              [](Rooms& w) { return w.sounds("doorLocked") > 0 && w.at("PedistalLucka"); }},
        Press{"ElectricityBoxDoor",
              "Subway_ElectricityBox/Subway_ElectricityBoxDoor",
              15.5f,
              -16.22f,
              {18.65f, 3.5f, -16.22f},
              [](Rooms& w) {
                  // Looks at another object than the one pressed: its body must have stopped being
                  // kinematic, which leaves it to the physics to move.
                  auto door = w.at("Subway_ElectricityBox/Subway_Station");
                  return door && !door->get<engine::Rigidbody>()->isKinematic;
              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
