// The padlock and the door triggers: components that move a door from outside its own watcher,
// through the same state tags and clips.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/content/Json.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/OpenCloseDoors.h"
#include "game/house/lockHealth.h"
#include "game/house/lockerdoorscript.h"
#include "game/house/moveHylla.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Fixture.h"

using engine::Json;

namespace {

// The locker clips last half a second, so a test that waits one second after playing one knows it
// has run out before the next starts. Clips that the scenes below list by name are defined here.
constexpr const char* kDoorTriggersAssets = R"({
  "clips": { "HouseDoorOpen": {"length": 1}, "HouseDoorClose": {"length": 1}, "HouseDoorLocked": {"length": 0.4},
             "soprumsDoorOpen": {"length": 1}, "SecretDoorOpen": {"length": 1},
             "LockerDoorOpen": {"length": 0.5}, "LockerDoorClose": {"length": 0.5} },
  "sounds": { "scrape": {"length": 1} }
})";

// The door's tag is its state, and it stands at z = 30, far from the zone at the origin. Its
// Animation does not play by itself, so isPlaying turns true only after something has started a
// clip.
Json door(const std::string& name, const std::string& tag, Json clips) {
    return {{"name", name},
            {"tag", tag},
            {"position", {0, 0, 30}},
            {"components", {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", clips}}}}};
}

// A trigger zone at the origin carrying `component`, a door, and a walker 10 units away.
struct TriggerWorld {
    fixture::World w;
    // Kept from the load on, because enter and leave act on this same object whatever tag it
    // carries at the time.
    engine::Ref<engine::GameObject> walker;

    // `component` goes on the zone beside its trigger collider and may name the door as "@Door".
    // `more` holds further scene objects, as an array, for zones that refer to something besides
    // the door.
    explicit TriggerWorld(Json component, Json more = Json::array()) {
        Json objects = {
            {{"name", "Zone"},
             {"components",
              {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {2, 2, 2}}}, component}}},
            door("Door", "innerdoorclosed",
                 {"HouseDoorOpen", "HouseDoorClose", "HouseDoorLocked", "soprumsDoorOpen", "SecretDoorOpen"}),
            {{"name", "Walker"},
             {"position", {10, 0, 0}},
             {"components",
              {{{"type", "SphereCollider"}, {"radius", 0.3}},
               {{"type", "Rigidbody"}, {"isKinematic", true}}}}}};
        // The extra objects join the list before the load, so that a reference such as "@Landing"
        // in the zone finds its target in the same scene.
        for (const auto& o : more) objects.push_back(o);
        w.put("assets.json", kDoorTriggersAssets);
        w.load(Json{{"objects", objects}}.dump());
        walker = w.find("Walker");
        // Two frames pass with the walker still at x = 10, so a later change comes from the test's
        // own moves and not from the start of the scene.
        w.runFrames(2);
    }
    engine::GameObject& doorObject() const { return *w.find("Door"); }
    bool playing(const char* clip) const { return doorObject().get<engine::Animation>()->isPlaying(clip); }
    // The tag is written before the move, so the zone already sees the right visitor at first
    // contact. It stays on the walker afterwards, and a following leave() is made by the same kind
    // of visitor.
    void enter(const char* tag) {
        walker->tag = tag;
        walker->transform().setPosition({0, 0, 0});
        w.runFrames(3);
    }
    void leave() {
        // The zone reaches 1 from the origin and the walker's radius is 0.3, so contact ends
        // beyond x = 1.3 and x = 10 is well clear.
        walker->transform().setPosition({10, 0, 0});
        w.runFrames(3);
    }
};

}  // namespace

TEST(Padlock, PickedItLeavesTheDoorShutButUnlockedAndIsGone) {
    // TriggerWorld needs a component for its zone, so a lockHealth sits there too. The one under
    // test is on the separate Padlock object, which can vanish without taking the zone along.
    TriggerWorld t({{"type", "lockHealth"}, {"door", "@Door"}},
                   {{{"name", "Padlock"}, {"components", {{{"type", "lockHealth"}, {"door", "@Door"}}}}}});
    auto padlock = t.w.find("Padlock");
    t.doorObject().tag = "innerdoorlocked";
    // Trying the locked door plays its rattle and leaves the tag alone; the unlock call below is
    // what changes the state.
    padlock->get<lockHealth>()->doorLocked();
    EXPECT_TRUE(t.playing("HouseDoorLocked"));
    EXPECT_EQ(t.doorObject().tag, "innerdoorlocked");
    padlock->get<lockHealth>()->unlockingTheDoor();
    EXPECT_EQ(t.doorObject().tag, "innerdoorclosed");
    // Read through the reference taken earlier, since a lookup by name does not return an object
    // that has been switched off.
    EXPECT_FALSE(padlock->activeSelf());
}

TEST(DoorTriggers, AHunterLeavingTheZoneClosesTheDoorUnlessItIsShut) {
    struct Case {
        const char* walker;
        const char* doorTag;
        bool closes;
    };
    // The "Untagged" row shows that the zone does not ask for the open tag: a hunter closes the
    // door unless it is tagged closed or locked. The last row keeps the door open behind the
    // player.
    const Case cases[] = {{"hexina", "innerdooropen", true},
                          {"granpa", "Untagged", true},
                          {"hexina", "innerdoorclosed", false},
                          {"granpa", "innerdoorlocked", false},
                          {"Player", "innerdooropen", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.walker) + " at " + c.doorTag);
        TriggerWorld t(Json{{"type", "openDoorTrigger"}, {"door", "@Door"}});
        t.enter(c.walker);
        // The state is set after the walker has gone in, so the result depends on the door's tag
        // at the moment of leaving. The fresh world for each case keeps an earlier closing clip
        // from counting.
        t.doorObject().tag = c.doorTag;
        EXPECT_FALSE(t.playing("HouseDoorClose")) << "only on leaving";
        t.leave();
        EXPECT_EQ(t.playing("HouseDoorClose"), c.closes);
    }
}

TEST(DoorTriggers, TheGarbageRoomDoorOpensForTheHuntersAndTheRats) {
    for (const char* walker : {"bob", "buck", "hexina", "granpa", "Player"}) {
        SCOPED_TRACE(walker);
        TriggerWorld t(Json{{"type", "openSopdoorTrigger"}, {"door", "@Door"}});
        // The door is already tagged open, yet a hunter's entry still plays the opening clip.
        t.doorObject().tag = "soprumopen";
        t.enter(walker);
        // One side is made a std::string so that the text is compared; two plain char pointers
        // would be compared by address.
        EXPECT_EQ(t.playing("soprumsDoorOpen"), std::string(walker) != "Player") << "whatever its state";
    }
}

TEST(DoorTriggers, TheSecurityDoorZoneTakesTheLandingTriggerAndClosesBehindAHunter) {
    const Json zone = {{"type", "closeSecDoor"}, {"securityDoor", "@Door"}, {"landarTrigger", "@Landing"}};
    TriggerWorld t(zone, {{{"name", "Landing"}}});
    // Taken while the landing trigger is still active, so that its state can be read after the
    // player has switched it off.
    auto landing = t.w.find("Landing");
    t.enter("Player");
    EXPECT_FALSE(landing->activeSelf());
    t.leave();
    // Neither spelling matches the tag this zone looks for, "innerdoorOpen" with a capital O. The
    // comparison minds case, so the tag other doors use for open, "innerdooropen", leaves this one
    // standing.
    for (const char* tag : {"innerdooropen", "innerdoorClosed"}) {
        t.doorObject().tag = tag;
        t.enter("hexina");
        t.leave();
        EXPECT_FALSE(t.playing("HouseDoorClose")) << tag << " is not the security door's open state";
    }
    t.doorObject().tag = "innerdoorOpen";
    t.enter("granpa");
    t.leave();
    EXPECT_TRUE(t.playing("HouseDoorClose"));
}

TEST(DoorTriggers, TheOldManBreaksTheTeddyDoorOpenOnlyWhileThePlayerHasTheTeddy) {
    struct Case {
        const char* walker;
        bool teddy;
        const char* doorTag;
        bool opens;
    };
    // Hexina opens a locked or a closed door without the teddy, while granpa needs the flag set
    // for the same locked door. A door already open is left alone, and the player opens nothing
    // even with the flag set.
    const Case cases[] = {
        {"hexina", false, "innerdoorlocked", true},  {"hexina", false, "innerdoorclosed", true},
        {"granpa", false, "innerdoorlocked", false}, {"granpa", true, "innerdoorlocked", true},
        {"hexina", false, "innerdooropen", false},   {"Player", true, "innerdoorclosed", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.walker) + (c.teddy ? " with the teddy at " : " at ") + c.doorTag);
        const Json zone = {{"type", "playerTeddyDoorOpen"}, {"hexina", "@Hexina"}, {"door", "@Door"}};
        // The Hexina object merely holds the flag that the zone looks up, and its disabled AI does
        // not run. The visitor is still the walker, even in the cases where it is tagged "hexina".
        TriggerWorld t(
            zone, {{{"name", "Hexina"}, {"components", {{{"type", "EnemyAIHexina"}, {"enabled", false}}}}}});
        t.w.find("Hexina")->get<EnemyAIHexina>()->playerHaveTeddy = c.teddy;
        t.doorObject().tag = c.doorTag;
        t.enter(c.walker);
        EXPECT_EQ(t.playing("HouseDoorOpen"), c.opens);
        // For a door that stays shut, the expected tag is the one it was given, so a zone that
        // retagged without playing the clip would fail here.
        EXPECT_EQ(t.doorObject().tag, c.opens ? "innerdooropen" : c.doorTag) << "tagged open at once";
    }
}

namespace {

// The house door with the shelf's zone before it; the shelf moves in and out of the zone.
struct ShelfWorld : TriggerWorld {
    // The shelf starts at the origin, inside the zone, so the two frames of the base constructor
    // already bring it into contact. It has no gravity and would otherwise drop out. This door is
    // a second one, because the zone's door needs an OpenCloseDoors and an AudioSource that the
    // plain one lacks.
    ShelfWorld()
        : TriggerWorld(
              {{"type", "HyllaBlockDoor"}, {"door", "@ShelfDoor"}, {"hylla", "@Hylla"}},
              {{{"name", "ShelfDoor"},
                {"tag", "innerdoorclosed"},
                {"position", {0, 0, 30}},
                {"components",
                 {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"HouseDoorOpen"}}},
                  {{"type", "AudioSource"}, {"playOnAwake", false}},
                  {{"type", "OpenCloseDoors"}}}}},
               {{"name", "Hylla"},
                {"position", {0, 0, 0}},
                {"components",
                 {{{"type", "BoxCollider"}, {"size", {0.5, 0.5, 0.5}}},
                  {{"type", "Rigidbody"}, {"useGravity", false}}}}}}) {}
    // The base's doorObject() still returns the plain "Door", which this zone does not touch;
    // tests of the shelf must use this one.
    engine::GameObject& shelfDoor() const { return *w.find("ShelfDoor"); }
    engine::Rigidbody& shelf() const { return *w.find("Hylla")->get<engine::Rigidbody>(); }
    // The shelf is half a unit deep, so it clears the zone once its centre is more than 1.25 away.
    // At z = -10 the contact has ended, and the frames let the zone react to that.
    void pushShelfOut() {
        w.find("Hylla")->transform().setPosition({0, 0, -10});
        w.runFrames(3);
    }
};

}  // namespace

TEST(DoorTriggers, TheShelfBeforeADoorLocksItUntilPushedAwayAndThenStaysPut) {
    ShelfWorld t;
    // No call comes before this check: the lock was put on while the world was being built.
    EXPECT_EQ(t.shelfDoor().tag, "innerdoorlocked");
    // Undoing the lock by hand shows that it is applied again while contact lasts, and not just
    // when the shelf first arrives.
    t.shelfDoor().tag = "innerdoorclosed";
    t.w.runFrames(2);
    EXPECT_EQ(t.shelfDoor().tag, "innerdoorlocked") << "every contact step";
    EXPECT_FALSE(t.shelf().isKinematic);
    // The end of contact does two things: it gives the door back its closed tag and makes the
    // shelf's body kinematic.
    t.pushShelfOut();
    EXPECT_EQ(t.shelfDoor().tag, "innerdoorclosed");
    EXPECT_TRUE(t.shelf().isKinematic);
}

TEST(DoorTriggers, TheShelfPushedAwayWhileTheDoorIsOpenChangesNothing) {
    ShelfWorld t;
    // By now the shelf has already locked the door, so both the script's flag and the tag are
    // overwritten to make it open before the frames run.
    t.shelfDoor().get<OpenCloseDoors>()->DoorOpen = true;
    t.shelfDoor().tag = "innerdooropen";
    t.w.runFrames(2);
    EXPECT_EQ(t.shelfDoor().tag, "innerdooropen");
    t.pushShelfOut();
    EXPECT_EQ(t.shelfDoor().tag, "innerdooropen");
    // The shelf is not frozen on this path, so it can still be pushed back.
    EXPECT_FALSE(t.shelf().isKinematic);
}

namespace {
// A free shelf with its scrape sound, pushed by writing its velocity.
void loadShelf(fixture::World& w) {
    // The sound has to be defined before the scene that names it as a clip is loaded.
    w.put("assets.json", kDoorTriggersAssets);
    // The sound object starts inactive, so finding it active later means that the mover switched
    // it on. Without gravity the shelf's speed comes from what a test writes.
    w.load(R"({ "objects": [
      { "name": "Hylla", "components": [ { "type": "BoxCollider", "size": [1, 2, 0.5] },
          { "type": "Rigidbody", "useGravity": false },
          { "type": "moveHylla", "hyllaSound": "@Scrape" } ] },
      { "name": "Scrape", "active": false, "components": [ { "type": "AudioSource", "clip": "scrape" } ] } ] })");
}
}  // namespace

TEST(DoorTriggers, TheShelfScrapesWhileItMovesAndFreezesOnceItNoLongerBlocks) {
    fixture::World w;
    loadShelf(w);
    auto shelf = w.find("Hylla");
    auto mover = shelf->get<moveHylla>();
    auto& body = *shelf->get<engine::Rigidbody>();
    // Held as a reference because the sound object spends part of the test inactive, when a lookup
    // by name would not find it.
    auto scrape = mover->hyllaSound;
    w.runFrames(2);
    EXPECT_FALSE(mover->hyllaMoves);
    body.velocity = {0.5f, 0, 0};
    w.runFrames(2);
    EXPECT_TRUE(mover->hyllaMoves);
    EXPECT_TRUE(scrape->activeSelf());
    // Slower than the 0.5 that started the slide but still over the limit, so the scrape must not
    // break off while the shelf slows down.
    body.velocity = {0.07f, 0, 0};
    w.runFrames(2);
    EXPECT_TRUE(mover->hyllaMoves) << "above 0.05 it goes on";
    body.velocity = {0, 0, 0};
    w.runFrames(2);
    EXPECT_FALSE(mover->hyllaMoves);
    EXPECT_FALSE(scrape->activeSelf());

    // The shelf is set sliding again first, so the freeze has a running sound to stop and a free
    // body to hold.
    body.velocity = {0.5f, 0, 0};
    w.runFrames(2);
    mover->hyllaNotBlocking = true;
    w.runFrames(1);
    EXPECT_TRUE(mover->noMoreFlytta);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(scrape->activeSelf());
}

TEST(DoorTriggers, TheShelfFrozenWhileItSlidesStopsScraping) {
    fixture::World w;
    loadShelf(w);
    auto mover = w.find("Hylla")->get<moveHylla>();
    auto& body = *w.find("Hylla")->get<engine::Rigidbody>();
    body.velocity = {2, 0, 0};
    w.runFrames(2);
    // An assertion, because without a running scrape the checks at the end would pass without
    // showing anything.
    ASSERT_TRUE(mover->hyllaSound->activeSelf());
    // The mover's own hyllaNotBlocking flag is left untouched here; the sound has to stop because
    // the body was frozen from outside.
    body.isKinematic = true;  // as the block zone freezes it where it was pushed
    w.runFrames(2);
    EXPECT_FALSE(mover->hyllaMoves);
    EXPECT_FALSE(mover->hyllaSound->activeSelf());
}

TEST(DoorTriggers, TheSecretDoorOpensOnceForThePlayer) {
    // `doorTrigger` points back at the zone that carries the component, so opening the door takes
    // away the very trigger that did it and a second visit cannot set it off.
    const Json zone = {{"type", "openSecretDoorTrigger"},
                       {"door", "@Door"},
                       {"doorljud", "@SecretSound"},
                       {"doorTrigger", "@Zone"}};
    TriggerWorld t(zone, {{{"name", "SecretSound"}, {"active", false}}});
    t.enter("hexina");
    EXPECT_FALSE(t.playing("SecretDoorOpen"));
    t.leave();
    t.enter("Player");
    EXPECT_TRUE(t.playing("SecretDoorOpen"));
    // The sound object was inactive at the start, so that it can be found at all shows it was
    // switched on.
    EXPECT_TRUE(t.w.find("SecretSound"));
    EXPECT_FALSE(t.w.find("Zone")) << "its trigger is gone";
}

TEST(DoorTriggers, TheLockerDoorIsUntaggedAsItOpensAndKeepsThatWhenItCloses) {
    fixture::World w;
    w.put("assets.json", kDoorTriggersAssets);
    w.load(R"({ "objects": [ { "name": "Locker", "tag": "lockerclosed", "components": [
        { "type": "Animation", "playAutomatically": false, "clips": ["LockerDoorOpen", "LockerDoorClose"] },
        { "type": "lockerdoorscript" } ] } ] })");
    auto locker = w.find("Locker");
    auto script = locker->get<lockerdoorscript>();
    // The test plays clips on the Animation directly, and the script has to notice which one is
    // running and set its flag from that.
    locker->get<engine::Animation>()->play("LockerDoorClose");
    w.runFrames(1);
    EXPECT_FALSE(script->doorOpen);
    EXPECT_EQ(locker->tag, "lockerclosed");
    // One second outlasts the half-second closing clip, so the two clips do not overlap when the
    // opening one starts.
    w.runSeconds(1);
    locker->get<engine::Animation>()->play("LockerDoorOpen");
    w.runFrames(1);
    EXPECT_TRUE(script->doorOpen);
    EXPECT_EQ(locker->tag, "Untagged");
    w.runSeconds(1);
    // A tag set by hand that differs from both "Untagged" and "lockerclosed" makes any write by
    // the script during closing visible.
    locker->tag = "lockeropen";
    locker->get<engine::Animation>()->play("LockerDoorClose");
    w.runFrames(1);
    EXPECT_FALSE(script->doorOpen);
    EXPECT_EQ(locker->tag, "lockeropen") << "the tag is not set back";
}
