// The door watcher members: each turns its own clips into its own state after its own delays, and
// the few with steps of their own (the back door, the security door, the old doors, the cupboards,
// the small doors, the window and the doors without state tags) keep to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/content/Json.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/house/OpenCloseOldDoor.h"
#include "game/house/OpenCloseSmallDoors.h"
#include "game/house/enableDisableCarve.h"
#include "game/house/openCloseSoprumDoor.h"
#include "game/house/openCloseWindow.h"
#include "game/house/openElectricDoor.h"
#include "support/Fixture.h"

using engine::Json;

namespace {

// Names of the sound assets, matched by exact spelling: "doorLjudOpen" and "doorljudOpen" are two
// separate entries, used by different members. A new case whose fields name another sound needs
// that sound added here.
const char* const kDoorMembersSounds[] = {"doorOpen",  "doorClose", "doorLockedLjud", "doorUnLockedLjud",
                                          "doorSound", "doorLjud",  "doorLjudClose",  "doorLjudOpen",
                                          "LodaUt",    "LodaIn",    "doorljudOpen",   "doorljudClose"};

// Gives the listed sounds 0.3 s each and adds one clip called "default". The clips a door plays
// are not in this text yet; DoorMembersWorld parses it again and adds them from its spec.
std::string doorMembersAssets(float clipLength) {
    Json a = {{"sounds", Json::object()}, {"clips", Json::object()}};
    for (const char* s : kDoorMembersSounds) a["sounds"][s] = {{"length", 0.3}};
    a["clips"]["default"] = {{"length", clipLength}};
    return a.dump();
}

// A door "Door" in "Frame", carrying the member with its sound fields named after themselves and
// its obstacle fields on the door's own obstacle.
struct DoorSpec {
    std::string type;
    // Used twice: the scene hangs these clips on the door's Animation, and DoorMembersWorld
    // registers them as assets of one common length.
    std::vector<std::string> clips;
    // The default is also the tag that the tag-keeping members in cycleCases() show while they
    // move, so a test that needs a door known to be shut has to pass its closed tag.
    std::string tag = "Untagged";
    Json fields = Json::object();
    Json more = Json::array();  // further objects
};

// Builds the scene around the door at z = 5. The solid leaf is 0.1 thick, so it fills z 4.95 to
// 5.05, and the trigger around it reaches from z 4 to 6. Player and Walker start well outside that
// trigger, at z = -5, so nobody touches the door until a test moves them there.
std::string doorMembersDoorScene(const DoorSpec& d) {
    Json clips = Json::array();
    for (const auto& c : d.clips) clips.push_back(c);
    Json member = {{"type", d.type}};
    // Copied over the member after its type, so a field replaces an equal key set before it; a
    // field called "type" would swap the component itself.
    for (auto it = d.fields.begin(); it != d.fields.end(); ++it) member[it.key()] = it.value();
    Json objects = {
        {{"name", "Floor"},
         {"static", true},
         {"position", {0, -0.5, 0}},
         {"components", {{{"type", "BoxCollider"}, {"size", {40, 1, 40}}}}}},
        {{"name", "Frame"},
         {"position", {0, 0, 5}},
         {"children",
          {{{"name", "Door"},
            {"tag", d.tag},
            {"components",
             {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", clips}},
              {{"type", "AudioSource"}, {"playOnAwake", false}},
              {{"type", "BoxCollider"}, {"center", {0, 1, 0}}, {"size", {1.9, 2, 0.1}}},
              {{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {2, 2, 2}}},
              {{"type", "NavMeshObstacle"}, {"shape", "box"}, {"center", {0, 1, 0}}, {"size", {1.9, 2, 0.1}}},
              member}}}}}},
        {{"name", "Player"},
         {"tag", "Player"},
         {"position", {0, 1.3, -5}},
         {"components", {{{"type", "CharacterController"}, {"height", 2}, {"radius", 0.4}}}}},
        {{"name", "Walker"},
         {"tag", "hexina"},
         {"position", {10, 1, -5}},
         {"components",
          {{{"type", "SphereCollider"}, {"radius", 0.3}}, {{"type", "Rigidbody"}, {"isKinematic", true}}}}}};
    // Puts the targets of the member's "@Name" fields into the same scene, for example the object
    // behind "@DoorStop".
    for (const auto& o : d.more) objects.push_back(o);
    return Json{{"objects", objects}}.dump();
}

// One loaded world with one door, plus the shortcuts the tests share. The trace of played sounds
// belongs to this world, so counts start afresh with each instance.
struct DoorMembersWorld {
    fixture::World w;
    engine::Ref<engine::GameObject> door;

    // The default of 0.2 s is no longer than the shortest delay in cycleCases(), the 0.2 s close
    // of OpenCloseGarde1. Tests that need the clip still playing late in a move pass a longer one.
    explicit DoorMembersWorld(const DoorSpec& d, float clipLength = 0.2f) {
        Json a = Json::parse(doorMembersAssets(clipLength));
        for (const auto& c : d.clips) a["clips"][c] = {{"length", clipLength}};
        // The assets have to be in place before the scene is loaded, because the door's Animation
        // refers to its clips by name.
        w.put("assets.json", a.dump());
        w.load(doorMembersDoorScene(d));
        door = &w.find("Frame")->transform().find("Door")->gameObject();
        // Gives the member one frame before a test looks at it. The blocked old door depends on
        // this: its test expects the locked tag straight after construction.
        w.runFrames(1);
    }
    engine::Animation& anim() const { return *door->get<engine::Animation>(); }
    // The members react to a clip they see playing, so starting it is not enough: one frame has to
    // pass before the tag, the sound or the leaf can be checked. That frame also counts towards
    // the member's delay.
    void playAndFrame(const std::string& clip) {
        anim().play(clip);
        w.runFrames(1);
    }
    // Counts the plays since the world was made, not since the last check, so a second opening in
    // the same world raises the number to 2.
    size_t sounds(const std::string& clip) const { return w.engine.trace().of("sound", clip).size(); }
    // The door carries two box colliders, the solid leaf and the larger trigger; the trigger flag
    // tells them apart. Throwing makes a changed scene fail loudly instead of testing the wrong
    // collider.
    engine::Collider& leaf() const {
        for (const auto& c : door->getAll<engine::Collider>())
            if (!c->isTrigger) return *c;
        throw std::runtime_error("no leaf");
    }
    // Moves the object in one jump, without sweeping through what lies between. Callers run a few
    // frames afterwards so that physics can notice that it entered or left the door's trigger.
    void teleport(const char* name, const engine::Vec3& at) { w.find(name)->transform().setPosition(at); }
    // Asks about the pair of leaf and other collider only. A leaf that is switched off is a
    // different state, read through leaf().enabled().
    bool ignored(engine::Collider& other) {
        return engine::physics::world()->isCollisionIgnored(leaf(), other);
    }
};

// Path of the door, then the component after the "#". It fits the names that doorMembersDoorScene
// gives, so renaming Frame or Door there breaks every obstacle field.
const std::string kObstacle = "@Frame/Door#NavMeshObstacle";

// One row of the cycle table: the clips that start a move, the states before, during and after it,
// and the seconds from the clip's first frame to the final state.
struct DoorMembersCycleCase {
    const char* type;
    const char* openClip;
    const char* closeClip;
    const char* closedState;
    const char* openState;
    float openDelay;
    float closeDelay;
    const char* openSound;  // "" for a silent door
    const char* closeSound;
    Json fields = Json::object();
    // The state is kept in the object's name instead of its tag; stateOf picks the right string.
    bool stateInName = false;
    bool leafOff = false;  // the leaf collides with nothing while the door moves
    const char* movingState = "Untagged";
};

// Maps each field to a clip of the same name. A trace entry therefore shows which field the member
// played, and a mix-up between its open and close sound changes the counts.
Json sounds(std::initializer_list<const char*> names) {
    Json j = Json::object();
    for (const char* n : names) j[n] = n;
    return j;
}

// Takes the JSON by value, so the caller's object is left as it was. The field name is a parameter
// because the members differ: "Innerdoor", "GallerDoor" or "gardedoor".
Json withObstacle(Json j, const char* field) {
    j[field] = kObstacle;
    return j;
}

// The table that both the cycle test and the carving test run through. It is static, so it is
// built on the first call and the returned reference stays valid. A row that leaves out the last
// values gets a tagged door with a leaf that stays on and "Untagged" while moving.
const std::vector<DoorMembersCycleCase>& cycleCases() {
    const Json house =
        withObstacle(sounds({"doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud"}), "Innerdoor");
    const Json two = withObstacle(sounds({"doorOpen", "doorClose"}), "Innerdoor");
    const Json cupboard = withObstacle(sounds({"doorLjud", "doorLjudClose"}), "Innerdoor");
    const Json closet = withObstacle(sounds({"doorLjudOpen", "doorLjudClose"}), "Innerdoor");
    // The security door takes its closed tag from a field, so tagName has to equal the closedState
    // of its row or the cycle would end in another tag.
    Json sec = house;
    sec["tagName"] = "innerdoorClosed";
    sec["doorlockCollider1"] = "@Lock1";
    sec["doorlockCollider2"] = "@Lock2";
    // One sound field serves both directions, which is why its row names "doorSound" twice and the
    // cycle test expects two plays of it.
    Json soprum = withObstacle(sounds({"doorSound"}), "Innerdoor");
    soprum["doorTrigger"] = "@SoprumTrigger";
    static const std::vector<DoorMembersCycleCase> cases{
        {"OpenCloseDoors", "HouseDoorOpen", "HouseDoorClose", "innerdoorclosed", "innerdooropen", 0.4f, 0.4f,
         "doorOpen", "doorClose", house},
        {"OpenCloseDoorShed", "ShedDoorOpen", "ShedDoorClose", "sheddoorclosed", "sheddooropen", 0.6f, 0.6f,
         "doorOpen", "doorClose", house},
        {"OpenCloseSecDoor", "HouseDoorOpen", "HouseDoorClose", "innerdoorClosed", "innerdoorOpen", 1, 1,
         "doorOpen", "doorClose", sec},
        // Shut, the back door is locked, so it always opens with the unlock sound.
        {"OpenCloseBackdoor", "BackDoorOpen", "BackDoorClose", "innerdoorLocked", "innerdoorOpen", 1, 1,
         "doorUnLockedLjud", "doorClose", house},
        {"OpenCloseDoorVind", "HouseDoorOpen", "HouseDoorClose", "innerdoorClosed", "innerdoorOpen", 0.6f,
         0.6f, "doorOpen", "doorClose", house},
        {"OpenCloseSmallDoors", "SmallDoorOpen", "SmallDoorClose", "smalldoorClosed", "smalldoorOpen", 1, 1,
         "doorOpen", "doorClose",
         withObstacle(sounds({"doorOpen", "doorClose", "doorLockedLjud"}), "Innerdoor")},
        {"OpenGallerDoors", "GallerDoorOpen", "GallerDoorClose", "gallerdoorclosed", "gallerdooropen", 0.6f,
         0.6f, "doorOpen", "doorClose", withObstacle(sounds({"doorOpen", "doorClose"}), "GallerDoor")},
        {"openCloseBackyardDoor", "HouseDoorOpen", "HouseDoorClose", "innerdoorClosed", "innerdoorOpen", 0.6f,
         0.6f, "doorOpen", "doorClose", two},
        {"openCloseSoprumDoor", "soprumsDoorOpen", "soprumsDoorClose", "soprumclosed", "soprumopen", 0.6f,
         0.6f, "doorSound", "doorSound", soprum},
        {"OpenCloseGarde1", "LockerDoorOpen", "LockerDoorClose", "gardedoorclosed", "gardedooropen", 0.3f,
         0.2f, "doorLjud", "doorLjudClose", cupboard, false, true},
        {"OpenCloseKyl", "WardrobeOpen", "WardrobeClose", "lockerdoorclosed", "lockerdooropen", 0.5f, 0.5f,
         "doorLjud", "doorLjudClose", cupboard, false, true},
        {"openCloseCabinetdoor", "openGardedoor", "closeGardedoor", "gardeclosed", "gardeopen", 0.5f, 0.5f,
         "doorLjud", "doorLjudClose", withObstacle(sounds({"doorLjud", "doorLjudClose"}), "gardedoor"), false,
         true},
        {"openCloseVitrindoorR", "VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRclosed",
         "vitrindoorRopen", 1, 1, "doorLjud", "doorLjud", withObstacle(sounds({"doorLjud"}), "Innerdoor"),
         false, true},
        {"openCloseVitrindoorVRL", "ClosetDoorvOpen", "ClosetDoorvClose", "closetvclosed", "closetvopen", 1,
         1, "doorLjudOpen", "doorLjudClose", closet, false, true},
        {"openCloseVitrindoorVRR", "ClosetDoorhOpen", "ClosetDoorhClose", "closethclosed", "closethopen", 1,
         1, "doorLjudOpen", "doorLjudClose", closet, false, true},
        {"OpenCloseKitchenDoor1", "kitchenDoorNereOpen", "kitchenDoorNereClose", "kitchendoornereclosed",
         "kitchendoornereopen", 0.5f, 0.5f, "doorLjudOpen", "doorLjudClose",
         sounds({"doorLjudOpen", "doorLjudClose"}), false, true},
        {"OpenCloseKitchenDoor2", "kitchenDoorOpen", "kitchenDoorClose", "kitchendoorclosed",
         "kitchendooropen", 0.5f, 0.5f, "doorLjudOpen", "doorLjudClose",
         sounds({"doorLjudOpen", "doorLjudClose"}), false, true},
        {"OpenCloseOldDoor",
         "InnerdoorOpen",
         "InnerdoorClose",
         "doorClosed",
         "doorOpen",
         2,
         2,
         "",
         "",
         {{"doorStop", "@DoorStop"}},
         false,
         true},
        {"OpenCloseLeftOldDoor",
         "InnerdoorLeftOpen",
         "InnerdoorLeftClose",
         "doorLeftClosed",
         "doorLeftOpen",
         2,
         2,
         "",
         "",
         {{"doorStop", "@DoorStop"}},
         false,
         true},
        {"OpenCloseLoda1", "lodaUt", "lodaIn", "drawerInne", "drawerUte", 0.5f, 0.5f, "LodaUt", "LodaIn",
         sounds({"LodaUt", "LodaIn"})},
        {"OpenCloseLoda2", "litenLodaUt", "litenLodaIn", "drawerLitenInne", "drawerLitenUte", 0.5f, 0.5f,
         "LodaUt", "LodaIn", sounds({"LodaUt", "LodaIn"})},
        {"OpenCloseLoda3", "lodaHallOut", "lodaHallIn", "drawerHallInne", "drawerHallUte", 0.5f, 0.5f,
         "LodaUt", "LodaIn", sounds({"LodaUt", "LodaIn"})},
        {"OpenCloseLoda4", "lodaOldOut", "lodaOldIn", "lodaoldinne", "lodaoldute", 0.5f, 0.5f, "LodaUt",
         "LodaIn", sounds({"LodaUt", "LodaIn"})},
        {"openCloseLuckaL", "luckaLopen", "luckaLclose", "luckalclosed", "luckalopen", 0.5f, 0.5f,
         "doorljudOpen", "doorljudClose", sounds({"doorljudOpen", "doorljudClose"})},
        {"openCloseLuckaR", "luckaRopen", "luckaRclose", "luckarclosed", "luckaropen", 0.5f, 0.5f,
         "doorljudOpen", "doorljudClose", sounds({"doorljudOpen", "doorljudClose"})},
        {"openCloseBaklucka", "openBaklucka", "closeBaklucka", "BakluckaClose", "BakluckaOpen", 0.5f, 0.5f,
         "", "", Json::object(), true, false, "Baklucka"},
    };
    return cases;
}

// What the members' own steps touch besides the door.
const Json kDoorStop = {{{"name", "DoorStop"},
                         {"components",
                          {{{"type", "NavMeshObstacle"}, {"shape", "box"}, {"size", {1, 2, 1}}},
                           {{"type", "enableDisableCarve"}}}}},
                        {{"name", "Lock1"}, {"tag", "placedoorlock"}},
                        {{"name", "Lock2"}, {"tag", "placedoorlock"}},
                        {{"name", "SoprumTrigger"}}};

// Returns a reference, not a copy, so that one variable in the test follows the live state through
// all the steps. The door must outlive it.
std::string& stateOf(engine::GameObject& door, bool inName) {
    return inName ? door.name : door.tag;
}

}  // namespace

// Takes each row through a full cycle in its own world: close while shut, open, open again, close.
// The two repeats must change nothing, and the two real moves must pass through the moving state
// and reach the final one at the row's delay.
TEST(DoorMembers, EachMemberMovesThroughItsOwnStatesAfterItsOwnDelays) {
    for (const DoorMembersCycleCase& c : cycleCases()) {
        SCOPED_TRACE(c.type);
        DoorSpec spec{
            .type = c.type, .clips = {c.openClip, c.closeClip}, .fields = c.fields, .more = kDoorStop};
        if (c.stateInName) spec.clips.push_back("unused");
        spec.tag = c.stateInName ? "Untagged" : c.closedState;
        DoorMembersWorld d(spec);
        // Set after construction because the world looks the door up under the name "Door". From
        // here on the name is the member's state.
        if (c.stateInName) d.door->name = c.closedState;
        std::string& state = stateOf(*d.door, c.stateInName);
        // Baseline for everything played so far. The ignored close must not raise it, and a silent
        // door must still match it at the very end.
        const size_t silent = d.w.engine.trace().of("sound").size();

        // A close on a door it holds shut is ignored.
        d.playAndFrame(c.closeClip);
        // Waits past the delay, since a close that was wrongly accepted could write its tag and
        // play on only then.
        d.w.runSeconds(c.closeDelay + 0.3);
        EXPECT_EQ(state, c.closedState);
        EXPECT_EQ(d.w.engine.trace().of("sound").size(), silent);

        d.playAndFrame(c.openClip);
        EXPECT_EQ(state, c.movingState);
        if (*c.openSound) {
            EXPECT_EQ(d.sounds(c.openSound), 1u);
        }
        EXPECT_EQ(d.leaf().enabled(), !c.leafOff);
        // Brackets the delay from both sides. With 0.6 s the state must still be the moving one
        // after about 0.55 s and the open one after about 0.65 s, so a delay that is off by a
        // tenth of a second fails.
        d.w.runSeconds(c.openDelay - 0.05);
        EXPECT_EQ(state, c.movingState);
        d.w.runSeconds(0.1);
        EXPECT_EQ(state, c.openState);
        EXPECT_TRUE(d.leaf().enabled());
        // An open on a door it holds open is ignored too.
        d.w.runSeconds(0.3);
        d.playAndFrame(c.openClip);
        EXPECT_EQ(state, c.openState);

        // Longer than the 0.2 s clip, so the repeated opening clip has run out before the close
        // starts and the member sees one clip at a time.
        d.w.runSeconds(0.3);
        d.playAndFrame(c.closeClip);
        EXPECT_EQ(state, c.movingState);
        EXPECT_EQ(d.leaf().enabled(), !c.leafOff);
        d.w.runSeconds(c.closeDelay - 0.05);
        EXPECT_EQ(state, c.movingState);
        d.w.runSeconds(0.1);
        EXPECT_EQ(state, c.closedState);
        EXPECT_TRUE(d.leaf().enabled());
        if (*c.openSound) {
            // Rows such as openCloseSoprumDoor use one sound for both moves, which then counts 2.
            // Elsewhere each sound counts 1, which also proves that the repeated open was silent.
            const bool oneSound = std::string(c.openSound) == c.closeSound;
            EXPECT_EQ(d.sounds(c.openSound), oneSound ? 2u : 1u);
            EXPECT_EQ(d.sounds(c.closeSound), oneSound ? 2u : 1u);
        } else {
            EXPECT_EQ(d.w.engine.trace().of("sound").size(), silent) << "a silent door";
        }
        // A logged line means that the member reported something, such as a field without a
        // target, so a row has to supply all that its member touches.
        for (const auto& line : d.w.logs()) ADD_FAILURE() << line;
    }
}

// Carving starts on the first frame of the opening and lasts through the closing move; it ends
// with the close delay, not with the start of the close clip.
TEST(DoorMembers, TheObstacleOfAMemberCarvesWhileItsDoorIsOpen) {
    for (const DoorMembersCycleCase& c : cycleCases()) {
        // Members without an obstacle field of their own, such as the drawers and the old doors,
        // have nothing to check here. A member with a new field name has to be added to this
        // condition, or it is skipped silently.
        if (!c.fields.contains("Innerdoor") && !c.fields.contains("GallerDoor") &&
            !c.fields.contains("gardedoor"))
            continue;
        SCOPED_TRACE(c.type);
        DoorMembersWorld d({.type = c.type,
                            .clips = {c.openClip, c.closeClip},
                            .tag = c.closedState,
                            .fields = c.fields,
                            .more = kDoorStop});
        auto& obstacle = *d.door->get<engine::NavMeshObstacle>();
        EXPECT_FALSE(obstacle.carving);
        d.playAndFrame(c.openClip);
        EXPECT_TRUE(obstacle.carving);
        d.w.runSeconds(c.openDelay + 0.3);
        d.playAndFrame(c.closeClip);
        EXPECT_TRUE(obstacle.carving) << "until the door is shut";
        d.w.runSeconds(c.closeDelay + 0.1);
        EXPECT_FALSE(obstacle.carving);
    }
}

// The back door plays a second closing clip, "InnerdoorClose", by itself 4 s after it opened. That
// clip is not the one the member takes as its close, so the tag stays open until "BackDoorClose"
// is played.
TEST(DoorMembers, TheBackDoorSwingsBackByItselfButStaysOpenUntilItsOwnClose) {
    const Json fields =
        withObstacle(sounds({"doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud"}), "Innerdoor");
    DoorMembersWorld d({.type = "OpenCloseBackdoor",
                        .clips = {"BackDoorOpen", "BackDoorClose", "BackDoorLocked", "InnerdoorClose"},
                        .tag = "innerdoorLocked",
                        .fields = fields});
    d.playAndFrame("BackDoorOpen");
    d.w.runSeconds(1.1);
    EXPECT_EQ(d.door->tag, "innerdoorOpen");
    EXPECT_FALSE(d.anim().isPlaying("InnerdoorClose"));
    // Brings the time since the opening to about 3.9 s, just before the swing. The next 0.2 s lead
    // to about 4.1 s, which has to fall inside the 0.2 s clip, or isPlaying would already be false
    // again.
    d.w.runSeconds(2.8);
    EXPECT_FALSE(d.anim().isPlaying("InnerdoorClose"));
    d.w.runSeconds(0.2);
    EXPECT_TRUE(d.anim().isPlaying("InnerdoorClose")) << "4 s after the opening";
    // Long after the swinging clip has ended, so a tag written late by it would show.
    d.w.runSeconds(2);
    EXPECT_EQ(d.door->tag, "innerdoorOpen");
    d.playAndFrame("BackDoorClose");
    d.w.runSeconds(1.1);
    EXPECT_EQ(d.door->tag, "innerdoorLocked") << "shut, it is locked";
}

// With DoorBlocked set the member rewrites its tag each frame, so neither an outside write nor an
// opening gets past it. Its close clip still takes the leaf away, but for 1 s instead of the usual
// 2 s.
TEST(DoorMembers, ABlockedOldDoorReadsLockedEveryFrameAndItsCloseOnlyBringsTheLeafBack) {
    DoorMembersWorld d({.type = "OpenCloseOldDoor",
                        .clips = {"InnerdoorOpen", "InnerdoorClose"},
                        .tag = "doorClosed",
                        .fields = {{"doorStop", "@DoorStop"}, {"DoorBlocked", true}},
                        .more = kDoorStop});
    EXPECT_EQ(d.door->tag, "doorLockedNoKey");
    d.door->tag = "doorClosed";
    d.w.runFrames(1);
    EXPECT_EQ(d.door->tag, "doorLockedNoKey") << "another part's tag stands until the next frame";
    d.playAndFrame("InnerdoorOpen");
    // Past the 2 s open delay of this door, the moment at which an unblocked one would read
    // "doorOpen".
    d.w.runSeconds(2.1);
    EXPECT_EQ(d.door->tag, "doorLockedNoKey");
    EXPECT_TRUE(d.leaf().enabled());
    d.playAndFrame("InnerdoorClose");
    EXPECT_FALSE(d.leaf().enabled());
    d.w.runSeconds(1.05);
    EXPECT_TRUE(d.leaf().enabled()) << "1 s when blocked";

    // Clearing the flag is enough: no step here puts the tag back to "doorClosed", and the next
    // opening still ends in "doorOpen".
    d.door->get<OpenCloseOldDoor>()->DoorBlocked = false;
    d.playAndFrame("InnerdoorOpen");
    d.w.runSeconds(2.1);
    EXPECT_EQ(d.door->tag, "doorOpen");
}

// The old door does not set carving on an obstacle directly. It sets doorOpenCarve on the switch
// component of its doorStop object, and that switch passes the value on to the obstacle beside it.
TEST(DoorMembers, AnOldDoorHandsItsCarvingToTheSwitchOnItsDoorStop) {
    DoorMembersWorld d({.type = "OpenCloseOldDoor",
                        .clips = {"InnerdoorOpen", "InnerdoorClose"},
                        .tag = "doorClosed",
                        .fields = {{"doorStop", "@DoorStop"}},
                        .more = kDoorStop});
    auto carve = d.w.find("DoorStop")->get<enableDisableCarve>();
    ASSERT_TRUE(carve->Innerdoor) << "fetched from its own object";
    EXPECT_FALSE(carve->Innerdoor->carving);
    d.playAndFrame("InnerdoorOpen");
    EXPECT_TRUE(carve->doorOpenCarve);
    // The flag and the obstacle are two steps, so one more frame lets the switch act on the flag
    // whichever of the two components is updated first.
    d.w.runFrames(1);
    EXPECT_TRUE(carve->Innerdoor->carving);
    EXPECT_FALSE(d.door->get<engine::NavMeshObstacle>()->carving) << "the door's own obstacle is not touched";
    d.w.runSeconds(2.1);
    // The flag falls on the first frame of the close, unlike the doors with their own obstacle
    // field, which carve until the close delay ends.
    d.playAndFrame("InnerdoorClose");
    EXPECT_FALSE(carve->doorOpenCarve) << "at once, not after the delay";
    d.w.runFrames(1);
    EXPECT_FALSE(carve->Innerdoor->carving);
}

// Overlaps two moves to show that their delays run side by side. The opening is due at 0.5 s; the
// close starts at about 0.2 s and is due at about 0.7 s.
TEST(DoorMembers, ACupboardDoorsLeafIsOffFromItsClipsFirstFrameUntilTheLastDelayEnds) {
    const Json fields = withObstacle(sounds({"doorLjud", "doorLjudClose"}), "Innerdoor");
    DoorMembersWorld d({.type = "OpenCloseKyl",
                        .clips = {"WardrobeOpen", "WardrobeClose"},
                        .tag = "lockerdoorclosed",
                        .fields = fields});
    d.playAndFrame("WardrobeOpen");
    EXPECT_FALSE(d.leaf().enabled());
    d.w.runSeconds(0.2);
    // The tag is still "Untagged" at this point, not the open one, and the close is accepted all
    // the same. A close is ignored on a shut door, not on one that is still opening.
    d.playAndFrame("WardrobeClose");
    EXPECT_FALSE(d.leaf().enabled());
    // About 0.55 s after the opening: its delay has just run out and writes the open tag although
    // the door is already closing. The close delay overwrites it about 0.15 s later.
    d.w.runSeconds(0.35);
    EXPECT_EQ(d.door->tag, "lockerdooropen") << "the open delay still writes its tag";
    d.w.runSeconds(0.2);
    EXPECT_EQ(d.door->tag, "lockerdoorclosed");
    EXPECT_TRUE(d.leaf().enabled());
}

// Passing through is settled between the leaf and the player's controller when he is in the
// trigger: ignored during the move, restored once the door stands still. Other colliders must keep
// whatever setting they had.
TEST(DoorMembers, TheSmallDoorsLetThePlayersOwnCapsuleThroughAndLeaveOthersAlone) {
    const Json fields = withObstacle(sounds({"doorOpen", "doorClose"}), "Innerdoor");
    DoorMembersWorld d({.type = "OpenCloseSmallDoors",
                        .clips = {"SmallDoorOpen", "SmallDoorClose"},
                        .tag = "smalldoorClosed",
                        .fields = fields});
    auto& capsule = *d.w.find("Player")->get<engine::CharacterController>();
    auto& walker = *d.w.find("Walker")->get<engine::Collider>();
    // Set from outside the member as a marker. If the member restored collisions for whoever
    // enters its trigger, this setting would be gone at the end.
    engine::physics::ignoreCollision(d.leaf(), walker, true);
    d.playAndFrame("SmallDoorOpen");
    d.teleport("Player", {0, 1.3f, 5});
    d.w.runFrames(3);
    EXPECT_TRUE(d.ignored(capsule));
    // Outlasts the 1 s open delay, so the door is at rest when the player comes back.
    d.w.runSeconds(1.2);
    // He leaves the trigger and enters it again, so that the member meets him anew with the door
    // standing still.
    d.teleport("Player", {0, 1.3f, -5});
    d.w.runFrames(3);
    d.teleport("Player", {0, 1.3f, 5});
    d.teleport("Walker", {0, 1, 5});
    d.w.runFrames(3);
    EXPECT_FALSE(d.ignored(capsule)) << "a still door is solid again for him";
    EXPECT_TRUE(d.ignored(walker)) << "and left as it was for anyone else";
    for (const auto& line : d.w.logs()) ADD_FAILURE() << line;
}

// The lock places are offered through their tag: opening takes "placedoorlock" away at once, and
// it comes back when the close delay ends.
TEST(DoorMembers, ASecurityDoorOffersItsLockPlacesOnlyOnceShut) {
    Json fields = withObstacle(sounds({"doorOpen", "doorClose"}), "Innerdoor");
    fields["doorlockCollider1"] = "@Lock1";
    fields["doorlockCollider2"] = "@Lock2";
    // Differs on purpose from the closed tag in the table, which shows that the shut tag comes
    // from this field and is not fixed in the member.
    fields["tagName"] = "secdoorshut";
    DoorMembersWorld d({.type = "OpenCloseSecDoor",
                        .clips = {"HouseDoorOpen", "HouseDoorClose", "HouseDoorLocked"},
                        .tag = "secdoorshut",
                        .fields = fields,
                        .more = {{{"name", "Lock1"}, {"tag", "placedoorlock"}},
                                 {{"name", "Lock2"}, {"tag", "placedoorlock"}}}});
    auto lock1 = d.w.find("Lock1");
    auto lock2 = d.w.find("Lock2");
    d.playAndFrame("HouseDoorOpen");
    EXPECT_EQ(lock1->tag, "Untagged");
    EXPECT_EQ(lock2->tag, "Untagged");
    d.w.runSeconds(1.1);
    EXPECT_EQ(d.door->tag, "innerdoorOpen");
    EXPECT_EQ(lock1->tag, "Untagged") << "the open delay leaves them";
    d.playAndFrame("HouseDoorClose");
    d.w.runSeconds(1.1);
    EXPECT_EQ(d.door->tag, "secdoorshut");
    EXPECT_EQ(lock1->tag, "placedoorlock");
    EXPECT_EQ(lock2->tag, "placedoorlock");
}

// The trigger object goes off on the opening's first frame and returns when the 0.6 s close delay
// ends, not when the close clip starts.
TEST(DoorMembers, TheGarbageRoomDoorHidesTheHuntersTriggerWhileItIsNotShut) {
    Json fields = withObstacle(sounds({"doorSound"}), "Innerdoor");
    fields["doorTrigger"] = "@SoprumTrigger";
    DoorMembersWorld d({.type = "openCloseSoprumDoor",
                        .clips = {"soprumsDoorOpen", "soprumsDoorClose"},
                        .tag = "soprumclosed",
                        .fields = fields,
                        .more = kDoorStop});
    // Reached through the member's own field and kept as a reference, so the test can go on asking
    // the object after it has been switched off.
    auto& trigger = *d.door->get<openCloseSoprumDoor>()->doorTrigger;
    d.playAndFrame("soprumsDoorOpen");
    EXPECT_FALSE(trigger.activeSelf());
    d.w.runSeconds(1);
    d.playAndFrame("soprumsDoorClose");
    // Together with the next 0.15 s this brackets the 0.6 s delay: still off at about 0.5 s, back
    // on at about 0.65 s.
    d.w.runSeconds(0.5);
    EXPECT_FALSE(trigger.activeSelf());
    d.w.runSeconds(0.15);
    EXPECT_TRUE(trigger.activeSelf());
}

// Runs once with the door shut and once with it open. The opening is played on the Animation of
// the separate Holder object, so the door's own Animation does not answer the question.
TEST(DoorMembers, TheBabyWalkingIntoTheShutBackyardDoorOpensItsHolder) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        Json fields = withObstacle(sounds({"doorOpen", "doorClose"}), "Innerdoor");
        fields["animHolder"] = "@Holder";
        DoorMembersWorld d(
            {.type = "openCloseBackyardDoor",
             .clips = {"HouseDoorOpen", "HouseDoorClose"},
             .tag = "innerdoorClosed",
             .fields = fields,
             .more = {
                 {{"name", "Holder"},
                  {"components",
                   {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"HouseDoorOpen"}}}}}}}});
        if (open) {
            d.playAndFrame("HouseDoorOpen");
            // Past the 0.6 s open delay, so the door reads open, not moving, when the Baby
            // arrives.
            d.w.runSeconds(1);
        }
        d.w.find("Walker")->tag = "Baby";
        d.teleport("Walker", {0, 1, 5});
        // Enough frames for the trigger to report the Baby, yet few enough that the Holder's 0.2 s
        // clip is still playing when it is checked.
        d.w.runFrames(3);
        EXPECT_EQ(d.w.find("Holder")->get<engine::Animation>()->isPlaying("HouseDoorOpen"), !open);
    }
}

TEST(DoorMembers, TheAtticDoorNeverPicksTheUnlockSoundForALockedTag) {
    // Its test compares the tag with its rattle clip's name, which no part of the game writes.
    struct Case {
        const char* tag;
        const char* sound;
    };
    // The first two rows carry locked tags in both spellings and get the ordinary opening sound.
    // The last row uses the clip's name as the tag and is the one that reaches the unlock sound.
    const Case cases[] = {{"innerdoorLocked", "doorOpen"},
                          {"innerdoorlocked", "doorOpen"},
                          {"HouseDoorLocked", "doorUnLockedLjud"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        DoorMembersWorld d(
            {.type = "OpenCloseDoorVind",
             .clips = {"HouseDoorOpen", "HouseDoorClose"},
             .tag = c.tag,
             .fields = withObstacle(sounds({"doorOpen", "doorClose", "doorUnLockedLjud"}), "Innerdoor")});
        d.playAndFrame("HouseDoorOpen");
        EXPECT_EQ(d.sounds(c.sound), 1u);
    }
}

// The flag is set on the frames the clip plays and cleared by delays of 1.7 s, one started per
// frame. What shows at a given time therefore depends on whether the clip outlasts the oldest
// delay, and the two halves try both cases.
TEST(DoorMembers, EachFrameOfTheWindowsClipStartsADelayThatClearsItsFlag1Point7SecondsLater) {
    // A short clip: the first frame's delay ends the move, and nothing sets the flag again.
    DoorMembersWorld d({.type = "openCloseWindow", .clips = {"windowOpenClose"}}, 1.0f);
    auto window = d.door->get<openCloseWindow>();
    d.playAndFrame("windowOpenClose");
    EXPECT_TRUE(window->WindowMoving);
    d.w.runSeconds(1.05);
    ASSERT_FALSE(d.anim().isPlaying("windowOpenClose"));
    EXPECT_TRUE(window->WindowMoving);
    // About 1.6 s after the start, with the clip long over: the flag is held up by the pending
    // delay alone. At about 1.75 s the first delay has ended and cleared it.
    d.w.runSeconds(0.55);
    EXPECT_TRUE(window->WindowMoving);
    d.w.runSeconds(0.15);
    EXPECT_FALSE(window->WindowMoving);
    // The last delay began near the clip's end at 1 s and ends at about 2.7 s. This wait goes to
    // about 3.25 s, past all of them.
    d.w.runSeconds(1.5);
    EXPECT_FALSE(window->WindowMoving);

    // A clip longer than the delay: each frame's check sets it and, at the frame's end, the oldest
    // delay clears it again.
    DoorMembersWorld slow({.type = "openCloseWindow", .clips = {"windowOpenClose"}}, 3.0f);
    auto longWindow = slow.door->get<openCloseWindow>();
    slow.playAndFrame("windowOpenClose");
    slow.w.runSeconds(1.5);
    EXPECT_TRUE(longWindow->WindowMoving);
    // About 2 s after the start the 3 s clip is still playing, but the first delay ended at 1.7 s
    // and others follow frame by frame, so the flag reads false after a frame even though the
    // window is moving.
    slow.w.runSeconds(0.5);
    ASSERT_TRUE(slow.anim().isPlaying("windowOpenClose"));
    EXPECT_FALSE(longWindow->WindowMoving);
    // Leads to about 5 s, beyond the last delay, which started near 3 s and ends at about 4.7 s.
    slow.w.runSeconds(3);
    EXPECT_FALSE(longWindow->WindowMoving);
}

// This door keeps its state in the fields DoorOpen and DoorMoving and leaves its tag alone. The
// clip lasts 1 s so that it is still playing when the later checks are made.
TEST(DoorMembers, TheElectricDoorKeepsNoTagAndClosesOnEveryFrameOfItsCloseClip) {
    DoorMembersWorld d({.type = "openElectricDoor",
                        .clips = {"ElectricDoorOpen", "ElectricDoorClose"},
                        .tag = "electric",
                        .fields = sounds({"doorOpen"})},
                       1.0f);
    auto electric = d.door->get<openElectricDoor>();
    d.playAndFrame("ElectricDoorOpen");
    EXPECT_TRUE(electric->DoorOpen);
    EXPECT_TRUE(electric->DoorMoving);
    EXPECT_EQ(d.door->tag, "electric");
    // The clip has about a third of a second left here, so DoorMoving is ended by a delay and not
    // by the end of the clip. The single sound shows that the remaining frames do not start the
    // opening again.
    d.w.runSeconds(0.65);
    EXPECT_FALSE(electric->DoorMoving);
    EXPECT_EQ(d.door->tag, "electric");
    EXPECT_EQ(d.sounds("doorOpen"), 1u);
    d.playAndFrame("ElectricDoorClose");
    EXPECT_FALSE(electric->DoorOpen);
    // Written from outside to show that the close does not act on its first frame alone: the next
    // frame of the clip puts the field back to false.
    electric->DoorOpen = true;
    d.w.runFrames(1);
    EXPECT_FALSE(electric->DoorOpen) << "every frame the clip plays";
    // Still the one play from the opening, so the close is silent.
    EXPECT_EQ(d.sounds("doorOpen"), 1u);
}

// Leaves out the "Innerdoor" field. The member must log this and go on, so that a door without an
// obstacle still changes its tags after its 0.6 s delays.
TEST(DoorMembers, ADoorWithoutItsObstacleIsReportedAndStillMoves) {
    DoorMembersWorld n({.type = "OpenCloseDoorShed",
                        .clips = {"ShedDoorOpen", "ShedDoorClose"},
                        .tag = "sheddoorclosed",
                        .fields = sounds({"doorOpen", "doorClose"})});
    n.playAndFrame("ShedDoorOpen");
    n.w.runSeconds(0.7);
    EXPECT_EQ(n.door->tag, "sheddooropen");
    n.playAndFrame("ShedDoorClose");
    n.w.runSeconds(0.7);
    EXPECT_EQ(n.door->tag, "sheddoorclosed");
    // The whole cycle yields a single line, not one per frame. ASSERT stops the test here on any
    // other count, which keeps the access to the first line below from reading an empty list.
    ASSERT_EQ(n.w.logs().size(), 1u) << "one line for the site";
    EXPECT_NE(n.w.logs()[0].find("Innerdoor"), std::string::npos) << n.w.logs()[0];
}
// Checks the leaf by walking into it as well as by asking for the ignored pair: before any move,
// during the opening and after it.
TEST(DoorMembers, ADrawersLeafBlocksThePlayerFromTheStartAndLetsHimThroughOnlyWhileItMoves) {
    struct Drawer {
        const char* type;
        const char* openClip;
        const char* closeClip;
        bool passThrough;  // the old drawer is solid even while it moves
    };
    const Drawer drawers[] = {{"OpenCloseLoda1", "lodaUt", "lodaIn", true},
                              {"OpenCloseLoda2", "litenLodaUt", "litenLodaIn", true},
                              {"OpenCloseLoda3", "lodaHallOut", "lodaHallIn", true},
                              {"OpenCloseLoda4", "lodaOldOut", "lodaOldIn", false}};
    for (const Drawer& dr : drawers) {
        SCOPED_TRACE(dr.type);
        // No tag is given, so the drawer starts as "Untagged", the same tag it shows while moving.
        // The member must not take that for a move and let the player through before the first
        // clip.
        DoorMembersWorld d(
            {.type = dr.type, .clips = {dr.openClip, dr.closeClip}, .fields = sounds({"LodaUt", "LodaIn"})});
        auto& capsule = *d.w.find("Player")->get<engine::CharacterController>();
        // He walks up to the drawer that has never moved, into its trigger and against its leaf.
        const auto walkIn = [&] {
            d.teleport("Player", {0, 1.3f, 3});
            d.w.runFrames(2);
            // Forty steps of 0.1 from z = 3 would end at z = 7, behind the drawer, if nothing
            // stopped him. A frame after each step lets the trigger at z = 4 notice him on the
            // way.
            for (int i = 0; i < 40; ++i) {
                capsule.move({0, 0, 0.1f});
                d.w.runFrames(1);
            }
            return d.w.find("Player")->transform().position().z;
        };
        // The leaf's front is at 4.95 and the capsule's radius is 0.4, so his centre stops near
        // 4.55. The extra 0.05 is tolerance, which makes the limit 4.60.
        EXPECT_LT(walkIn(), 4.95f - 0.4f + 0.05f) << "stopped at the leaf";
        EXPECT_FALSE(d.ignored(capsule));
        // While it slides out he passes through; once it stands he is stopped again.
        d.teleport("Player", {0, 1.3f, -5});
        d.w.runFrames(2);
        d.playAndFrame(dr.openClip);
        // At z = 4 with a radius of 0.4 he reaches to 4.4: inside the trigger, but not yet
        // touching the leaf. The three frames stay within the 0.5 s that the drawer moves.
        d.teleport("Player", {0, 1.3f, 4});
        d.w.runFrames(3);
        EXPECT_EQ(d.ignored(capsule), dr.passThrough);
        d.teleport("Player", {0, 1.3f, -5});
        // With the player outside the trigger, the 0.5 s open delay runs out, so he next meets a
        // drawer that is open and at rest.
        d.w.runSeconds(1);
        EXPECT_LT(walkIn(), 4.95f - 0.4f + 0.05f) << "stopped at the standing leaf";
        EXPECT_FALSE(d.ignored(capsule));
        for (const auto& line : d.w.logs()) ADD_FAILURE() << line;
    }
}
