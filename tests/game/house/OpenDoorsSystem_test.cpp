// The look-at door system: the ray decides the open-door button, and a stored press works the
// entry of the door-use table that the object in sight matches. Its companions: the button
// handler, the broken window's zone and the door-opener look.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/content/Json.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/generatorController.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/items/ItemScene.h"
#include "game/items/LockpickDoor.h"
#include "game/items/disableText.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/playerCrawl.h"
#include "support/Fixture.h"

using engine::Json;

namespace {

// Stand-ins for the devices the door system calls by operation name.
class CallCounter : public engine::Behaviour {
public:
    int calls = 0;
    // The operations of both devices are bound to this, so one counter serves whichever device the
    // scene holds.
    void called() { ++calls; }
};
// Takes the place of the train's power on GameController. The operation is found by its name, so
// the string must match what the door system calls.
class TrainPower : public CallCounter {
public:
    static void describe(engine::Schema<TrainPower>& s) { s.op("ElectricTrainON", &TrainPower::called); }
};
// The same for the jump through the broken window, placed on WinController.
class WindowJump : public CallCounter {
public:
    static void describe(engine::Schema<WindowJump>& s) { s.op("jumpIn", &WindowJump::called); }
};

// Clips that the object in sight can play. The list feeds both the asset file and the Animation on
// "Seen", so a new case that expects a clip there must add its name here.
const std::vector<std::string> kSeenClips{
    "HouseDoorOpen",     "HouseDoorClose",  "HouseDoorLocked", "openGardedoor",
    "closeGardedoor",    "luckaLopen",      "luckaLclose",     "luckaRopen",
    "luckaRclose",       "lodaUt",          "lodaIn",          "litenLodaUt",
    "litenLodaIn",       "lodaHallOut",     "lodaHallIn",      "lodaOldOut",
    "lodaOldIn",         "GrindOpenEscape", "safeDoorOpen",    "KlickMathissButton",
    "PedistalLuckaOpen", "generatorButton", "GateLocked",      "weaponDoorOpen",
    "openBaklucka",      "closeBaklucka",   "PianoOpen",       "TrainDoorOpen",
    "TrainDoorClose",    "ElectricSwitch"};
// Both train pairs carry all four clips, so the pair and clip named in a case are checked against
// a scene where the other combinations could also play.
const std::vector<std::string> kPairClips{"TrainPairOpen", "TrainPairClose", "TrainPairOpen2",
                                          "TrainPairClose2"};
// These are asset names. Each must also appear as a value in the system's fields in
// doorSystemScene, or the sound is never asked for.
const std::vector<std::string> kOpenDoorsSystemSounds{"safeOpen",   "klick",     "locked",  "luckaOpen",
                                                      "gateLocked", "spola",     "bakOpen", "bakClose",
                                                      "pianoOpen",  "pianoPlay", "giljotin"};
// Each word is used twice, as the name of a hidden object under Canvas and as the field of
// OpenDoorsSystem that points to it, so both must be spelt alike.
const char* kTexts[] = {"NoElectricityText", "MaybeBrakeGlassText", "somethingBlockinDoorText",
                        "ItNotWorkText", "someKindOfSensorText"};

// Clips last 0.5, so a wait of one second is enough for one to end and for a later isPlaying to
// mean a new start. The guillotine's clip is added by itself because it belongs to another object
// than "Seen".
std::string openDoorsSystemAssets() {
    Json clips = Json::object(), sounds = Json::object();
    for (const auto& c : kSeenClips) clips[c] = {{"length", 0.5}};
    for (const auto& c : kPairClips) clips[c] = {{"length", 0.5}};
    clips["giljotinOn"] = {{"length", 0.5}};
    for (const auto& s : kOpenDoorsSystemSounds) sounds[s] = {{"length", 0.3}};
    return Json{{"clips", clips}, {"sounds", sounds}}.dump();
}

// Hints, sounds and the button start hidden, so a later shown() can only be true because something
// switched the object on.
Json inactive(const std::string& name) {
    return {{"name", name}, {"active", false}};
}
// Automatic play is off, so a playing clip means that the door system started it.
Json animated(const std::string& name, const std::vector<std::string>& clips) {
    return {{"name", name},
            {"components", {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", clips}}}}};
}

// The view looks along +z from the origin at "Seen", 2 ahead; every object the system and its
// companions reach is in the scene.
std::string doorSystemScene() {
    // The ray starts at View and a mask of -1 has all bits set, so each layer counts unless a test
    // narrows it. A value with @ refers to a scene object; the plain ones near the end name
    // sounds.
    Json system = {{"type", "OpenDoorsSystem"},
                   {"layerMask", -1},
                   {"gameController", "@GameController"},
                   {"player", "@Player"},
                   {"doorRay", "@View"},
                   {"pickUpHolder", "@PickUpHolder"},
                   {"openDoorButton", "@Canvas/OpenDoorButton"},
                   {"HexinaHearSound", "@HexinaHearSound"},
                   {"HexinaHearPianoSound", "@HexinaHearPianoSound"},
                   {"Crow", "@Crow"},
                   {"CrowAttackSound", "@CrowAttackSound"},
                   {"CrowAttackBlood", "@CrowAttackBlood"},
                   {"Giljotin", "@Giljotin"},
                   {"gateOpenSound", "@GateOpenSound"},
                   {"lockpickHolder", "@LockpickHolder"},
                   {"ticketRobot", "@TicketRobot"},
                   {"trainDoorPair1", "@TrainPair1"},
                   {"trainDoorPair2", "@TrainPair2"},
                   {"checkPcrouch", "@CrouchButton"},
                   {"winController", "@WinController"},
                   {"safeOpenLjud", "safeOpen"},
                   {"klickButton", "klick"},
                   {"lockedLjud", "locked"},
                   {"luckaOpen", "luckaOpen"},
                   {"gateLocked", "gateLocked"},
                   {"spolaLjud", "spola"},
                   {"bakluckaOpenLjud", "bakOpen"},
                   {"bakluckaCloseLjud", "bakClose"},
                   {"pianoOpenLjud", "pianoOpen"},
                   {"playPianoLjud", "pianoPlay"},
                   {"giljotinLjud", "giljotin"}};
    Json canvas = Json::array({inactive("OpenDoorButton")});
    for (const char* t : kTexts) {
        canvas.push_back(inactive(t));
        system[t] = std::string("@Canvas/") + t;
    }
    // The pick-up system only has its hints taken down here.
    Json pick = {{"type", "PickUpSystem"}, {"enabled", false}};
    // Hints with no pick-up field are skipped, as there would be nothing to wire. The prefix keeps
    // the objects apart from the door system's own texts: NeedFuseText becomes
    // Canvas/PickNeedFuseText, the path that the blocked-door test looks up.
    for (const auto& h : items_test::kHints) {
        if (!*h.pick) continue;
        canvas.push_back(inactive(std::string("Pick") + h.pick));
        pick[h.pick] = std::string("@Canvas/Pick") + h.pick;
    }
    Json seen = animated("Seen", kSeenClips);
    seen["position"] = {0, 0, 2};
    // The box is 0.2 deep, so the ray meets its face 0.1 before the object's position. The reach
    // test allows for this.
    seen["components"].push_back({{"type", "BoxCollider"}, {"size", {1, 1, 0.2}}});
    // Kinematic and without gravity, so the target stays in the ray until a test moves it or the
    // electricity box entry releases it.
    seen["components"].push_back({{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}});
    // Leads from the padlock to the door that must rattle, which is a different object from the
    // one in sight.
    seen["components"].push_back({{"type", "lockHealth"}, {"door", "@PadlockDoor"}});
    Json objects = Json::array({
        {{"name", "View"}},
        seen,
        {{"name", "DoorSystem"}, {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}, system}}},
        {{"name", "Canvas"}, {"children", canvas}, {"components", Json::array()}},
        {{"name", "OpenButtonHandler"},
         {"components",
          {{{"type", "Button"}},
           {{"type", "pressOpenDoor"},
            {"doorScriptHolder", "@DoorSystem"},
            {"btn1", "@OpenButtonHandler#Button"}}}}},
        {{"name", "GameController"},
         {"components",
          {{{"type", "generatorController"}},
           {{"type", "MathissControls"}},
           {{"type", "disableText"}, {"enabled", false}},
           {{"type", "TrainPower"}}}}},
        {{"name", "Player"}, {"components", {{{"type", "FPSControllerNEW"}, {"enabled", false}}}}},
        {{"name", "PickUpHolder"}, {"components", {pick}}},
        inactive("HexinaHearSound"),
        inactive("HexinaHearPianoSound"),
        {{"name", "Crow"}, {"components", {{{"type", "CrowControl"}}}}},
        inactive("CrowAttackSound"),
        inactive("CrowAttackBlood"),
        animated("Giljotin", {"giljotinOn"}),
        inactive("GateOpenSound"),
        {{"name", "LockpickHolder"}, {"components", {{{"type", "LockpickDoor"}, {"enabled", false}}}}},
        {{"name", "TicketRobot"}, {"components", {{{"type", "TicketRobotScript"}, {"enabled", false}}}}},
        animated("TrainPair1", kPairClips),
        animated("TrainPair2", kPairClips),
        animated("PadlockDoor", {"HouseDoorLocked"}),
        {{"name", "CrouchButton"}, {"components", {{{"type", "playerCrawl"}, {"enabled", false}}}}},
        {{"name", "WinController"}, {"components", {{{"type", "WindowJump"}}}}},
    });
    return Json{{"objects", objects}}.dump();
}

// The loaded scene with handles to the door system and to the object in sight. The handle matters
// because look() and several entries rename that object, after which a search for "Seen" finds
// nothing.
struct DoorSystemWorld {
    fixture::World w;
    engine::Ref<OpenDoorsSystem> doors;
    engine::Ref<engine::GameObject> seen;

    explicit DoorSystemWorld(const std::string& tag = "Untagged", const std::string& name = "Seen") {
        // The two device types must be registered before the load, since the scene names them.
        w.engine.registry().add<TrainPower>("TrainPower");
        w.engine.registry().add<WindowJump>("WindowJump");
        w.put("assets.json", openDoorsSystemAssets());
        w.load(doorSystemScene());
        doors = w.find("DoorSystem")->get<OpenDoorsSystem>();
        seen = w.find("Seen");
        look(tag, name);
        frame();  // the button handler subscribes when it starts
    }
    // Turns the same object into another kind of target, without moving it. The change counts from
    // the next frame, when the system casts its ray again.
    void look(const std::string& tag, const std::string& name) {
        seen->tag = tag;
        seen->name = name;
    }
    void frame() { w.runFrames(1); }
    // A click of the on-screen button, then the frame that works it.
    void pressAndFrame() {
        // Goes through the real button handler, which stores the press and also clears playSound.
        // Tests that set openTheDoor themselves skip that second step.
        w.find("OpenButtonHandler")->get<engine::Button>()->onClick.invoke();
        frame();
    }
    // Relies on find passing over inactive objects. Use at() to reach something hidden.
    bool shown(const std::string& name) const { return w.find(name) != nullptr; }
    // An object by its path, active or not.
    engine::GameObject& at(const std::string& path) const {
        for (const auto& o : w.engine.objects())
            if (o->path() == path) return *o;
        // A mistyped path fails the test with the path in the message instead of dereferencing
        // null.
        throw std::runtime_error("no object " + path);
    }
    bool button() const { return w.engine.find("Canvas/OpenDoorButton") != nullptr; }
    // The object must be active and have an Animation, as neither result is checked.
    bool playing(const std::string& object, const std::string& clip) const {
        return w.engine.find(object)->get<engine::Animation>()->isPlaying(clip);
    }
    bool seenPlaying(const std::string& clip) const {
        return seen->get<engine::Animation>()->isPlaying(clip);
    }
    size_t sounds(const std::string& clip) const { return w.engine.trace().of("sound", clip).size(); }
    // The count of the first counter on the object, or -1 if it has none, so a device that is
    // absent differs from one that was not called.
    int calls(const char* object) const {
        auto o = w.engine.find(object);
        for (const auto& c : o->getAll<CallCounter>()) return c->calls;
        return -1;
    }
};

std::string key(const char* tag, const char* name) {
    return std::string(tag) + " / " + name;
}

// The plain entries: a clip on the object in sight, maybe a one-shot and a new name.
struct PlainCase {
    const char* tag;
    const char* name;
    const char* clip;   // "" for none
    const char* sound;  // "" for none
    // Equal to the name when the entry does not rename its target.
    const char* newName;
    bool kept;  // the press stays set after acting
    bool buttonStays;
};

// Each row is matched either by its tag or by its name, and the other value is the neutral
// "Untagged" or "Seen". The safe and the weapon door end up with the word Untagged as their name,
// which is the object's name here and not its tag.
const PlainCase kPlain[] = {
    {"innerdoorclosed", "Seen", "HouseDoorOpen", "", "Seen", true, true},
    {"innerdooropen", "Seen", "HouseDoorClose", "", "Seen", true, true},
    {"gardeclosed", "Seen", "openGardedoor", "", "Seen", true, true},
    {"gardeopen", "Seen", "closeGardedoor", "", "Seen", true, true},
    {"luckalclosed", "Seen", "luckaLopen", "", "Seen", true, true},
    {"luckalopen", "Seen", "luckaLclose", "", "Seen", true, true},
    {"luckarclosed", "Seen", "luckaRopen", "", "Seen", true, true},
    {"luckaropen", "Seen", "luckaRclose", "", "Seen", true, true},
    {"drawerInne", "Seen", "lodaUt", "", "Seen", true, true},
    {"drawerUte", "Seen", "lodaIn", "", "Seen", true, true},
    {"drawerLitenInne", "Seen", "litenLodaUt", "", "Seen", true, true},
    {"drawerLitenUte", "Seen", "litenLodaIn", "", "Seen", true, true},
    {"drawerHallInne", "Seen", "lodaHallOut", "", "Seen", true, true},
    {"drawerHallUte", "Seen", "lodaHallIn", "", "Seen", true, true},
    {"lodaoldinne", "Seen", "lodaOldOut", "", "Seen", true, true},
    {"lodaoldute", "Seen", "lodaOldIn", "", "Seen", true, true},
    {"Untagged", "SafedoorUnlocked", "safeDoorOpen", "safeOpen", "Untagged", true, true},
    {"Untagged", "PedistalLucka", "", "locked", "PedistalLucka", false, false},
    {"Untagged", "PedistalLuckaUnlocked", "PedistalLuckaOpen", "luckaOpen", "PedistalLuckaOpen", false,
     false},
    {"gatelocked", "Seen", "GateLocked", "gateLocked", "Seen", true, true},
    {"Untagged", "WeapondoorUnlocked", "weaponDoorOpen", "safeOpen", "Untagged", true, true},
    {"Untagged", "BakluckaClose", "openBaklucka", "bakOpen", "BakluckaClose", true, true},
    {"Untagged", "BakluckaOpen", "closeBaklucka", "bakClose", "BakluckaOpen", true, true},
    {"Untagged", "PianoLucka", "PianoOpen", "pianoOpen", "PianoLuckaOpen", true, true},
    {"traindooropen", "Seen", "TrainDoorClose", "", "Seen", false, true},
    {"Untagged", "ElectricalLeverOff", "ElectricSwitch", "", "ElectricalLeverOn", false, true},
};

}  // namespace

TEST(DoorUseTable, EachEntryOffersTheButtonAndAPressPlaysItsClip) {
    // A new world for each row, so no stored press, once-guard or renamed object reaches the next
    // one.
    for (const PlainCase& c : kPlain) {
        SCOPED_TRACE(key(c.tag, c.name));
        DoorSystemWorld d(c.tag, c.name);
        d.frame();
        EXPECT_TRUE(d.button());
        EXPECT_FALSE(d.doors->buttonBort);
        // The locked pedestal hatch has no clip and is recognised by its sound alone.
        if (*c.clip) {
            EXPECT_FALSE(d.seenPlaying(c.clip)) << "not before a press";
        }

        d.pressAndFrame();
        if (*c.clip) {
            EXPECT_TRUE(d.seenPlaying(c.clip));
        }
        if (*c.sound) {
            EXPECT_EQ(d.sounds(c.sound), 1u);
        }
        EXPECT_EQ(d.seen->name, c.newName);
        // Kept entries leave the press set, so it can still act on the next target; the others
        // spend it.
        EXPECT_EQ(d.doors->openTheDoor, c.kept);
        EXPECT_EQ(d.button(), c.buttonStays);
        EXPECT_TRUE(d.w.logs().empty()) << d.w.logs().front();
    }
}

TEST(DoorUseTable, NothingMatchingWithdrawsTheButtonOnceAndDropsThePress) {
    DoorSystemWorld d("innerdoorclosed");
    d.frame();
    ASSERT_TRUE(d.button());
    // No entry matches this tag or name, so the object is hit by the ray but counts as nothing to
    // use.
    d.look("Untagged", "Wall");
    d.doors->openTheDoor = true;
    d.frame();
    EXPECT_FALSE(d.button());
    EXPECT_TRUE(d.doors->buttonBort);
    EXPECT_FALSE(d.doors->openTheDoor);
    // Withdrawn already: a press made now is left for the next door.
    d.doors->openTheDoor = true;
    // buttonBort is already true, so this frame does not withdraw again, and clearing the press is
    // part of withdrawing.
    d.frame();
    EXPECT_TRUE(d.doors->openTheDoor);
    d.look("innerdoorclosed", "Door");
    // No click came in between: the press stored while looking at the wall opens this door in the
    // first frame that sees it.
    d.frame();
    EXPECT_TRUE(d.seenPlaying("HouseDoorOpen"));
}

TEST(DoorUseTable, ARayThatMeetsNothingIsNoTarget) {
    DoorSystemWorld d("innerdoorclosed");
    d.frame();
    // Takes away the only object placed in the ray, so this covers a miss, where the test above
    // covers a hit on something useless.
    d.seen->setActive(false);
    d.doors->openTheDoor = true;
    d.frame();
    EXPECT_FALSE(d.button());
    EXPECT_FALSE(d.doors->openTheDoor);
}

TEST(DoorUseTable, TheRayReachesFourAndAHalfOnTheScenesLayers) {
    struct Case {
        float z;
        int mask;
        bool offered;
    };
    // Reach is measured to the face: 4.4 lies within 4.5 and 4.8 lies beyond it. The third case is
    // near enough, but ~1 clears bit 0, the default layer, so the mask alone rules it out.
    for (const Case c : {Case{4.4f, -1, true}, Case{4.8f, -1, false}, Case{2.0f, ~1, false}}) {
        SCOPED_TRACE(c.z);
        DoorSystemWorld d("innerdoorclosed");
        // Moves the centre 0.1 behind the wanted distance, because the box is 0.2 deep. For 4.4
        // the centre stands at 4.5 and the face at 4.4.
        d.seen->transform().setPosition({0, 0, c.z + 0.1f});
        d.doors->layerMask = c.mask;
        d.frame();
        EXPECT_EQ(d.button(), c.offered);
    }
}

TEST(DoorUseTable, ACaptureOrAHeldPlayerWithdrawsTheButtonAndThePress) {
    // Two separate flags have the same effect: playerTaken on the door system itself, and
    // playerCaught on the player's controller.
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "capture" : "held");
        DoorSystemWorld d("innerdoorclosed");
        d.frame();
        ASSERT_TRUE(d.button());
        if (taken)
            d.doors->playerTaken = true;
        else
            d.w.find("Player")->get<FPSControllerNEW>()->playerCaught = true;
        // The target is still a door that could open, so only the flag can keep this press from
        // playing its clip.
        d.doors->openTheDoor = true;
        d.frame();
        EXPECT_FALSE(d.button());
        EXPECT_FALSE(d.doors->openTheDoor);
        EXPECT_FALSE(d.seenPlaying("HouseDoorOpen"));
    }
}

TEST(DoorUseTable, ALockedDoorRattlesOncePerPress) {
    DoorSystemWorld d("innerdoorlocked");
    d.pressAndFrame();
    EXPECT_TRUE(d.seenPlaying("HouseDoorLocked"));
    EXPECT_TRUE(d.doors->openTheDoor) << "kept";
    // playSound is what limits the rattle: the press stays set, but nothing sounds again until a
    // click clears the guard.
    EXPECT_TRUE(d.doors->playSound);
    // The clip lasts 0.5. If the kept press rattled again whenever the clip ended, it could still
    // be playing after this second.
    d.w.runSeconds(1);
    EXPECT_FALSE(d.seenPlaying("HouseDoorLocked")) << "no second rattle without a press";
    d.pressAndFrame();
    EXPECT_TRUE(d.seenPlaying("HouseDoorLocked"));
}

TEST(DoorUseTable, TheKeptPressOpensTheNextDoorWithoutANewOne) {
    DoorSystemWorld d("innerdoorlocked");
    d.pressAndFrame();
    d.frame();
    // The press was made at the locked door and is still stored, so changing the target is all it
    // takes.
    d.look("innerdoorclosed", "Door");
    d.frame();
    EXPECT_TRUE(d.seenPlaying("HouseDoorOpen"));
}

TEST(DoorUseTable, ABlockedDoorRattlesAndShowsItsHintOnlyTheFirstTime) {
    DoorSystemWorld d("innerdoorblocked");
    // Fetched by path because it starts inactive, then switched on so that the system has
    // something to take down.
    auto& pickHint = d.at("Canvas/PickNeedFuseText");
    pickHint.setActive(true);
    d.pressAndFrame();
    EXPECT_TRUE(d.seenPlaying("HouseDoorLocked"));
    EXPECT_FALSE(d.doors->openTheDoor) << "consumed";
    EXPECT_TRUE(d.doors->blockingTextShowed);
    EXPECT_TRUE(d.shown("somethingBlockinDoorText"));
    EXPECT_FALSE(pickHint.activeSelf()) << "the pick-up hints come down";
    EXPECT_TRUE(d.w.find("GameController")->get<disableText>()->textPickUpOn);

    // Hidden by hand, so that if the hint came up a second time it would be seen.
    d.w.find("Canvas/somethingBlockinDoorText")->setActive(false);
    // Lets the first rattle end, so the clip found playing after the next press is a new one.
    d.w.runSeconds(1);
    d.pressAndFrame();
    EXPECT_TRUE(d.seenPlaying("HouseDoorLocked"));
    EXPECT_FALSE(d.shown("somethingBlockinDoorText")) << "once in the scene";
    // A press while the once-guard is set is spent all the same.
    d.doors->openTheDoor = true;
    // Setting the field directly skips the button handler, so nothing has cleared playSound since
    // the last rattle.
    d.frame();
    EXPECT_FALSE(d.doors->openTheDoor);
}

TEST(DoorUseTable, APadlockRattlesItsDoorOnlyWhileTheLockpickIsNotFound) {
    DoorSystemWorld d("lockpickcollider");
    d.pressAndFrame();
    EXPECT_TRUE(d.playing("PadlockDoor", "HouseDoorLocked"));
    EXPECT_TRUE(d.button());

    DoorSystemWorld found("lockpickcollider");
    // Whether the lock pick was found is read from LockpickDoor, which is disabled in this scene
    // and only holds the flag.
    found.w.find("LockpickHolder")->get<LockpickDoor>()->haveFoundLockpick = true;
    // One frame with the flag set comes before the press, so the click is made when the door
    // system has already seen the change.
    found.frame();
    found.pressAndFrame();
    EXPECT_FALSE(found.playing("PadlockDoor", "HouseDoorLocked"));
    EXPECT_FALSE(found.button()) << "the lock-pick button takes over";
}

TEST(DoorUseTable, TheGateOpensOnceAndLosesItsTag) {
    DoorSystemWorld d("gateclosed");
    d.pressAndFrame();
    EXPECT_TRUE(d.seenPlaying("GrindOpenEscape"));
    // Without its tag the gate no longer matches the entry, which is what makes the opening happen
    // only once.
    EXPECT_EQ(d.seen->tag, "Untagged");
    EXPECT_TRUE(d.shown("GateOpenSound"));
}

TEST(DoorUseTable, TheCrowsNestSetsTheCrowOnThePlayerAndBleedsAThirdOfASecondLater) {
    DoorSystemWorld d("crownest");
    d.pressAndFrame();
    EXPECT_TRUE(d.w.find("Crow")->get<CrowControl>()->playerSteal);
    EXPECT_FALSE(d.doors->openTheDoor);
    EXPECT_TRUE(d.shown("CrowAttackSound"));
    EXPECT_FALSE(d.shown("CrowAttackBlood"));
    // The two waits bracket the third of a second: at 0.25 the blood is still hidden, and at 0.35
    // it shows.
    d.w.runSeconds(0.25);
    EXPECT_FALSE(d.shown("CrowAttackBlood"));
    d.w.runSeconds(0.1);
    EXPECT_TRUE(d.shown("CrowAttackBlood"));
}

TEST(DoorUseTable, TheGuillotineLeverDropsTheBladeOnceAndIsSpent) {
    DoorSystemWorld d("giljotinspak");
    d.pressAndFrame();
    EXPECT_TRUE(d.playing("Giljotin", "giljotinOn"));
    EXPECT_EQ(d.sounds("giljotin"), 1u);
    EXPECT_FALSE(d.button());
    // The lever loses its tag as the gate does, and here the button and the press go in the same
    // frame as well.
    EXPECT_EQ(d.seen->tag, "Untagged");
    EXPECT_FALSE(d.doors->openTheDoor);
}

TEST(DoorUseTable, TheLiftButtonWorksOnEasyOrWithPowerAndClicksEitherWay) {
    struct Case {
        int difficulty;
        bool power;
        bool noPowerHint;
    };
    // Difficulty 0 needs no power and 1 does, so only the last case gives the hint. The clip and
    // the click are expected in all three.
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE(std::to_string(c.difficulty) + (c.power ? " with power" : " without"));
        DoorSystemWorld d("Untagged", "MathissButton");
        // Set after the scene has loaded and run a frame, so the test depends on the difficulty
        // being read when the press is worked and not just at the start.
        d.w.engine.settings().setInt("DifficultyData", c.difficulty);
        d.w.find("GameController")->get<generatorController>()->generatorOn = c.power;
        d.pressAndFrame();
        EXPECT_EQ(d.shown("NoElectricityText"), c.noPowerHint);
        EXPECT_EQ(d.w.find("GameController")->get<disableText>()->textPickUpOn, c.noPowerHint);
        EXPECT_TRUE(d.seenPlaying("KlickMathissButton"));
        EXPECT_EQ(d.sounds("klick"), 1u);
        EXPECT_FALSE(d.button());
        EXPECT_TRUE(d.w.logs().empty()) << d.w.logs().front();
    }
}

TEST(DoorUseTable, TheFlushAndThePianoCallTheHunters) {
    DoorSystemWorld flush("Untagged", "Spola");
    flush.pressAndFrame();
    EXPECT_TRUE(flush.shown("HexinaHearSound"));
    EXPECT_EQ(flush.sounds("spola"), 1u);
    // A second frame without a click, to show that the flush does not sound again for as long as
    // the player looks at it.
    flush.frame();
    EXPECT_EQ(flush.sounds("spola"), 1u) << "once per press";

    DoorSystemWorld piano("Untagged", "PlayPianoColl");
    piano.pressAndFrame();
    EXPECT_TRUE(piano.shown("HexinaHearPianoSound"));
    EXPECT_EQ(piano.sounds("pianoPlay"), 1u);
    // The piano spends its press, unlike the kept entries.
    EXPECT_FALSE(piano.doors->openTheDoor);
}

TEST(DoorUseTable, TrainDoorsAnswerOnlyOnceActivated) {
    struct Case {
        const char* tag;
        const char* pair;  // "" for the single door, the object in sight
        const char* clip;
        bool clicks;
    };
    const Case cases[] = {
        {"trainpairclosed", "TrainPair1", "TrainPairOpen", true},
        {"trainpairopen", "TrainPair1", "TrainPairClose", true},
        {"trainpairclosed2", "TrainPair2", "TrainPairOpen2", true},
        {"trainpairopen2", "TrainPair2", "TrainPairClose2", true},
        {"traindoorclosed", "", "TrainDoorOpen", false},
    };
    for (const Case& c : cases) {
        for (const bool activated : {true, false}) {
            SCOPED_TRACE(std::string(c.tag) + (activated ? " activated" : " not activated"));
            DoorSystemWorld d(c.tag);
            // The robot component is disabled and serves only to hold the flag.
            d.w.find("TicketRobot")->get<TicketRobotScript>()->AfterDoorsActivated = activated;
            d.pressAndFrame();
            // Pairs play their clip on a separate object, while the single door plays it on the
            // object in sight, so an empty pair name chooses where to look.
            const bool played = *c.pair ? d.playing(c.pair, c.clip) : d.seenPlaying(c.clip);
            EXPECT_EQ(played, activated);
            EXPECT_EQ(d.shown("ItNotWorkText"), !activated);
            // The pairs click whether or not they are activated; the single door makes no click
            // either way.
            EXPECT_EQ(d.sounds("klick"), c.clicks ? 1u : 0u);
            EXPECT_FALSE(d.doors->openTheDoor);
        }
    }
}

TEST(DoorUseTable, TheElectricityBoxDoorFallsAndIsRenamed) {
    DoorSystemWorld d("Untagged", "Subway_ElectricityBoxDoor");
    d.pressAndFrame();
    // The body was kinematic in the scene, so this shows that the entry handed it over to the
    // physics.
    EXPECT_FALSE(d.seen->get<engine::Rigidbody>()->isKinematic);
    // The new name no longer matches the entry, so a further press cannot act on the fallen door.
    EXPECT_EQ(d.seen->name, "Subway_Station");
}

TEST(DoorUseTable, TheThirdLeverAloneSwitchesTheTrainOn) {
    DoorSystemWorld d;
    for (int lever = 1; lever <= 4; ++lever) {
        SCOPED_TRACE(lever);
        // Each press renames the lever to ElectricalLeverOn, so it has to be turned back into a
        // fresh one before the next round.
        d.look("Untagged", "ElectricalLeverOff");
        d.pressAndFrame();
        EXPECT_EQ(d.doors->electricSwitchCount, static_cast<float>(lever));
        // The call comes at the count of three alone: levers 1 and 2 give 0 calls, lever 3 gives
        // 1, and lever 4 leaves it at 1.
        EXPECT_EQ(d.calls("GameController"), lever >= 3 ? 1 : 0);
    }
}

TEST(DoorUseTable, ALeverWithNothingToPowerSaysSo) {
    DoorSystemWorld d("Untagged", "ElectricalLeverOff");
    // Removes only the component that takes the operation. GameController stays, so the reference
    // is valid but nothing on it answers.
    d.w.engine.destroy(*d.w.find("GameController")->get<TrainPower>());
    d.frame();
    // Starting from two, the next press is the third lever, the one that calls for the train's
    // power.
    d.doors->electricSwitchCount = 2;
    d.pressAndFrame();
    EXPECT_TRUE(d.w.logged("nothing on 'GameController' takes ElectricTrainON"));
}

TEST(DoorUseTable, TheTicketRoomWindowHintsAtTheGlass) {
    DoorSystemWorld d("Untagged", "Subway_TicketRoomWindow");
    // Shown beforehand to prove that one hint replaces another instead of being added to it.
    d.at("Canvas/someKindOfSensorText").setActive(true);
    d.pressAndFrame();
    EXPECT_TRUE(d.shown("MaybeBrakeGlassText"));
    EXPECT_FALSE(d.shown("someKindOfSensorText"));
    EXPECT_TRUE(d.w.find("GameController")->get<disableText>()->textPickUpOn);
    EXPECT_FALSE(d.doors->openTheDoor);
}

TEST(BrokenWindow, StandingInTheZoneAPressJumpsInOnce) {
    DoorSystemWorld d("brokenwindow");
    d.frame();
    EXPECT_FALSE(d.button()) << "outside the zone";
    // Set by hand here. In a scene with the zone, CanJumpIn writes it, as the test of that
    // component shows.
    d.doors->canJumpIn = true;
    d.frame();
    EXPECT_TRUE(d.button());
    d.pressAndFrame();
    EXPECT_EQ(d.calls("WinController"), 1);
    EXPECT_FALSE(d.button());
    // The press is kept, so clearing this flag is what stops the window from being used again in
    // the next frame.
    EXPECT_FALSE(d.doors->canJumpIn);
    EXPECT_TRUE(d.doors->openTheDoor) << "kept";
}

TEST(BrokenWindow, CrouchedTheButtonIsLeftAsItWas) {
    for (const bool shownBefore : {true, false}) {
        DoorSystemWorld d("brokenwindow");
        d.doors->canJumpIn = true;
        // The button is forced to each state in turn, because leaving it alone can only be told
        // from showing or hiding it when both are tried.
        d.at("Canvas/OpenDoorButton").setActive(shownBefore);
        d.w.find("CrouchButton")->get<playerCrawl>()->PlayerHukarSig = true;
        d.doors->openTheDoor = true;
        // While crouched the entry does nothing at all: it neither offers the button nor withdraws
        // it, and the stored press is not spent.
        d.frame();
        EXPECT_EQ(d.button(), shownBefore);
        EXPECT_EQ(d.calls("WinController"), 0) << "the press waits";
        d.doors->openTheDoor = false;
        // The press was cleared just above, so standing up only offers the window. A press still
        // stored could jump in at once.
        d.w.find("CrouchButton")->get<playerCrawl>()->PlayerHukarSig = false;
        d.frame();
        EXPECT_TRUE(d.button()) << "standing up inside the zone";
    }
}

TEST(OpenDoorButton, AClickStoresThePressAndRearmsTheOnceEffects) {
    DoorSystemWorld d;
    d.doors->playSound = true;
    // No frame runs after the click. The target matches no entry, so a frame could have dropped
    // the press before it was checked.
    d.w.find("OpenButtonHandler")->get<engine::Button>()->onClick.invoke();
    EXPECT_TRUE(d.doors->openTheDoor);
    EXPECT_FALSE(d.doors->playSound);
}

TEST(CanJumpIn, ThePlayerInTheZoneIsOfferedTheWindow) {
    fixture::World w;
    // The door system is disabled, so canJumpIn changes only through the zone. The zone's player
    // field points at the object that holds the door system, not at the one tagged Player.
    w.load(R"({ "objects": [
      { "name": "Doors", "components": [ { "type": "OpenDoorsSystem", "enabled": false } ] },
      { "name": "Zone", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                                       { "type": "CanJumpIn", "player": "@Doors" } ] },
      { "name": "Player", "tag": "Player", "position": [10, 0, 0],
        "components": [ { "type": "CharacterController" } ] },
      { "name": "Other", "position": [10, 0, 0], "components": [
          { "type": "SphereCollider", "radius": 0.3 }, { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    auto doors = w.find("Doors")->get<OpenDoorsSystem>();
    // A body with a collider but without the player's tag goes in first, so the flag staying false
    // shows that the tag is checked and not just the contact.
    w.find("Other")->transform().setPosition({0, 0, 0});
    w.runFrames(3);
    EXPECT_FALSE(doors->canJumpIn) << "only the player";
    w.find("Player")->transform().setPosition({0, 0, 0});
    w.runFrames(3);
    EXPECT_TRUE(doors->canJumpIn);
    // Leaving has to clear the flag, or the window would be offered from outside the zone.
    w.find("Player")->transform().setPosition({10, 0, 0});
    w.runFrames(3);
    EXPECT_FALSE(doors->canJumpIn);
}

TEST(SeeDooropener, AnOpenerShowsTheButtonAndOnlyNothingOrAnUntaggedObjectHidesIt) {
    struct Case {
        const char* tag;  // "" for nothing in sight
        bool shownBefore;
        bool shownAfter;
    };
    // The last two rows use a tag that is neither an opener nor Untagged and expect the button to
    // stay as it was, shown or hidden.
    const Case cases[] = {{"dooropener", false, true},
                          {"Untagged", true, false},
                          {"", true, false},
                          {"innerdoorclosed", true, true},
                          {"innerdoorclosed", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.shownBefore ? " shown" : " hidden"));
        fixture::World w;
        w.load(R"({ "objects": [
          { "name": "Eye", "components": [ { "type": "SeeDooropener", "yellowRay1": "@Eye",
                                             "hitDoorButton": "@HitDoorButton" } ] },
          { "name": "HitDoorButton" },
          { "name": "Panel", "position": [0, 0, 3.5], "components": [ { "type": "BoxCollider" } ] } ] })");
        auto panel = w.find("Panel");
        // An empty tag stands for an empty view, so the panel is switched off instead of being
        // given an empty tag.
        if (*c.tag)
            panel->tag = c.tag;
        else
            panel->setActive(false);
        // Looked up while still active and kept as a handle, since a search by name would not find
        // the button once it is hidden.
        auto button = w.find("HitDoorButton");
        button->setActive(c.shownBefore);
        w.runFrames(1);
        EXPECT_EQ(button->activeSelf(), c.shownAfter);
    }
}
