// The striking clock: the alert, the strike and the marker of each pass; and the clocks' small
// sound scripts.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/house/KlockTrigger.h"
#include "game/house/disableClockSound.h"
#include "game/house/klockaRinger.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Fixture.h"

namespace {

// The name a copy of the TempNavObjects template gets when it is placed; the marker that bears it
// is the current one.
constexpr const char* kClockAlarmCurrent = "TempNavObjects(Clone)";
// The name of a marker that has been replaced. It is compared as a whole, so counting one name
// never counts the other.
constexpr const char* kClockAlarmOld = "TempNavObjects(Clone)Old";

// Klocka and klocka are two clips that differ in case alone: the first belongs to the striking
// clock, the second to the shop bell. The looping tickTock calls its two events once in every 2 s
// round.
constexpr const char* kClockAlarmAssets = R"({
  "clips": { "Klocka": { "length": 2 }, "klocka": { "length": 1 },
             "tickTock": { "length": 2, "wrap": "loop", "events": [ { "time": 0.5, "op": "tik" }, { "time": 1.5, "op": "tak" } ] } },
  "sounds": { "chime": { "length": 2 }, "tick": { "length": 0.1 }, "tock": { "length": 0.1 }, "bell": { "length": 1 } } })";

// Also an inactive object, which lookups by name do not see.
engine::Ref<engine::GameObject> clockAlarmNamed(const fixture::World& w, const std::string& name) {
    // Destroyed objects may still be in the engine's list, so they are passed over. The first
    // match wins, and no match gives an empty reference.
    for (const auto& o : w.engine.objects())
        if (o->name == name && !o->destroyed()) return engine::Ref<engine::GameObject>(o.get());
    return {};
}

// The striking clock, its trigger zone, the player 20 units away and Hexina. Her script is
// disabled so that it does not itself change the flags the tests set and read. Without withHexina
// the trigger lacks its reference to her, though she still stands in the scene.
struct ClockWorld {
    fixture::World w;
    explicit ClockWorld(bool withHexina = true) {
        w.put("assets.json", kClockAlarmAssets);
        w.put("templates/TempNavObjects.json", R"({ "name": "TempNavObjects" })");
        w.load(std::string(R"({ "objects": [
            { "name": "ClockZone", "position": [0, 1, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                { "type": "klockaTrigger", )") +
               (withHexina ? R"("Hexina": "@HexinaParent/Hexina", )" : "") +
               R"("spawnObject": "$TempNavObjects", "ljudHolder": "@Clock" } ] },
            { "name": "Clock", "position": [3, 1, 0], "components": [
                { "type": "AudioSource", "playOnAwake": false },
                { "type": "Animation", "playAutomatically": false, "clips": ["Klocka"] },
                { "type": "klockaRinger", "klockljud": "chime" } ] },
            { "name": "Player", "tag": "Player", "position": [20, 1, 0], "components": [
                { "type": "CharacterController", "height": 2, "radius": 0.4 } ] },
            { "name": "HexinaParent", "children": [
                { "name": "Hexina", "components": [ { "type": "EnemyAIHexina", "enabled": false } ] } ] } ] })");
        w.runFrames(1);
    }
    EnemyAIHexina& her() { return *w.find("Hexina")->get<EnemyAIHexina>(); }
    // Walks the player into the zone and out again. Leaving matters, as the next pass counts only
    // if it is a new entry; three frames each way let the trigger notice.
    void pass() {
        w.find("Player")->transform().setPosition(engine::Vec3(0, 1, 0));
        w.runFrames(3);
        w.find("Player")->transform().setPosition(engine::Vec3(20, 1, 0));
        w.runFrames(3);
    }
    // Counts the chimes since the scene was loaded, so the number grows over a test's passes.
    size_t strikes() const { return w.engine.trace().of("sound", "chime").size(); }
    // Goes through the whole object list, because find returns one object and cannot tell one
    // marker from several.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& o : w.engine.objects())
            if (o->name == name && !o->destroyed()) ++n;
        return n;
    }
};

TEST(ClockAlarm, EveryPassAlertsHerWithThreeWritesAndStrikesTheClock) {
    ClockWorld c;
    // The flags are set against the expected result before each pass, so the second pass has to
    // write them anew. The two values expected to stay as they are show that the alert touches no
    // more than it should.
    for (int pass = 1; pass <= 2; ++pass) {
        c.her().hexinaHearObject = false;
        c.her().startTimerSearch = true;
        c.her().HexinaSearching = true;
        c.her().resetSafeTimer = true;
        c.her().timerSearch = 5;
        c.pass();
        EXPECT_TRUE(c.her().hexinaHearObject) << pass;
        EXPECT_FALSE(c.her().startTimerSearch) << pass;
        EXPECT_FALSE(c.her().HexinaSearching) << pass;
        EXPECT_TRUE(c.her().resetSafeTimer) << "left alone, pass " << pass;
        EXPECT_EQ(c.her().timerSearch, 5.0f) << "left alone, pass " << pass;
        EXPECT_EQ(c.strikes(), static_cast<size_t>(pass));
        EXPECT_TRUE(c.w.find("Clock")->get<engine::Animation>()->isPlaying("Klocka"));
    }
}

// The request is a flag and not a counter: setting it twice before the ringer looks is the same as
// setting it once. The ringer then clears it, so the second frame brings no further strike.
TEST(ClockAlarm, TwoRequestsInOneFrameMakeOneStrike) {
    ClockWorld c;
    auto ringer = c.w.find("Clock")->get<klockaRinger>();
    ringer->startKlock = true;
    ringer->startKlock = true;
    c.w.runFrames(2);
    EXPECT_EQ(c.strikes(), 1u);
    EXPECT_FALSE(ringer->startKlock);
}

// With a current marker present, a strike renames it and puts a fresh copy in its place, so there
// is one current marker at a time while the old ones pile up.
TEST(ClockAlarm, ACurrentMarkerIsRenamedAndStaysWhileTheCopyTakesItsName) {
    ClockWorld c;
    auto before = c.w.engine.createObject(kClockAlarmCurrent);
    c.w.find("Player")->transform().setPosition(engine::Vec3(0, 1, 0));
    c.w.runFrames(3);
    EXPECT_EQ(before->name, kClockAlarmOld);
    EXPECT_EQ(c.count(kClockAlarmCurrent), 1);
    // The zone and the player are both at (0, 1, 0) here, so either could have given the copy its
    // place.
    EXPECT_EQ(c.w.find(kClockAlarmCurrent)->transform().position(), engine::Vec3(0, 1, 0));
    c.w.runSeconds(1.0);
    EXPECT_TRUE(before) << "the clock never removes the marker it renamed";
    EXPECT_EQ(c.count(kClockAlarmCurrent), 1);
    // Each strike renames the copy before it; a noise maker's handover removes them one by one.
    c.w.find("Player")->transform().setPosition(engine::Vec3(20, 1, 0));
    c.w.runFrames(3);
    // One old and one current marker stand here. Each pass turns the current one old and adds a
    // copy, which makes three old and one current.
    for (int i = 0; i < 2; ++i) c.pass();
    c.w.runSeconds(1.0);
    EXPECT_EQ(c.count(kClockAlarmOld), 3);
    EXPECT_EQ(c.count(kClockAlarmCurrent), 1);
}

// An old marker without a current one takes the other path: it is destroyed and nothing is put
// down. The alert and the strike do not depend on which path is taken.
TEST(ClockAlarm, OnlyAnOldMarkerIsDestroyedWithNoCopyAndTheAlertStands) {
    ClockWorld c;
    auto old = c.w.engine.createObject(kClockAlarmOld);
    c.pass();
    EXPECT_FALSE(old);
    EXPECT_EQ(c.count(kClockAlarmCurrent), 0);
    EXPECT_TRUE(c.her().hexinaHearObject);
    EXPECT_EQ(c.strikes(), 1u);
}

TEST(ClockAlarm, WithoutHerItLogsOnceAndStillStrikesAndPlacesItsMarker) {
    ClockWorld c(/*withHexina=*/false);
    c.pass();
    c.pass();
    int lines = 0;
    // Adds 1 for each log line that names Hexina. Two passes must give one such line, so the
    // complaint is not repeated.
    for (const auto& l : c.w.logs()) lines += l.find("Hexina") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(c.strikes(), 2u);
    // The second pass has renamed the first copy, which leaves a single current marker after two
    // strikes.
    EXPECT_EQ(c.count(kClockAlarmCurrent), 1);
}

TEST(ClockSounds, TheClocksAnimationTicksAndTocks) {
    fixture::World w;
    w.put("assets.json", kClockAlarmAssets);
    w.load(R"({ "objects": [ { "name": "WallClock", "components": [
        { "type": "AudioSource", "playOnAwake": false },
        { "type": "Animation", "clip": "tickTock" },
        { "type": "clockSound", "clockLjud1": "tick", "clockLjud2": "tock" } ] } ] })");
    // Ticks fall at 0.5 and 2.5 s, tocks at 1.5 and 3.5 s. The next tick would come at 4.5 s, so
    // 4.2 s holds two of each.
    w.runSeconds(4.2);
    EXPECT_EQ(w.engine.trace().of("sound", "tick").size(), 2u);
    EXPECT_EQ(w.engine.trace().of("sound", "tock").size(), 2u);
    for (const auto& l : w.logs()) EXPECT_EQ(l.find("error"), std::string::npos) << l;
}

TEST(ClockSounds, TheReTaggerWaitsTwoSecondsAfterEachSwitchOnAndASwitchOffEndsTheWait) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "BackyardClock" },
        { "name": "ReTag", "active": false, "components": [ { "type": "disableClockSound", "clock": "@BackyardClock" } ] } ] })");
    // The object starts inactive, where find would miss it.
    auto retag = clockAlarmNamed(w, "ReTag");
    auto clock = w.find("BackyardClock");
    retag->setActive(true);
    w.runSeconds(1.5);
    retag->setActive(false);
    // Had the wait gone on while switched off, it would have ended at 2.5 s in all and the tag
    // would have changed.
    w.runSeconds(1.0);
    EXPECT_EQ(clock->tag, "Untagged");
    retag->setActive(true);
    // 1.9 s after the second switch-on is still too early, so the first 1.5 s were not carried
    // over. The 0.2 s below take it past two seconds.
    w.runSeconds(1.9);
    EXPECT_EQ(clock->tag, "Untagged");
    w.runSeconds(0.2);
    EXPECT_EQ(clock->tag, "backyardclock");
    // Having done its work, it switches itself off, ready to be switched on again.
    EXPECT_FALSE(retag->activeSelf());
}

// The door has no tag and the other body is tagged Player, yet the door is the one that rings, so
// the tag does not decide.
TEST(ClockSounds, TheShopBellRingsOnEveryEntryOfTheDoorOnly) {
    fixture::World w;
    w.put("assets.json", kClockAlarmAssets);
    w.load(R"({ "objects": [
        { "name": "BellZone", "components": [ { "type": "BoxCollider", "isTrigger": true },
            { "type": "AudioSource", "playOnAwake": false },
            { "type": "KlockTrigger", "klocka": "@Bell", "klockaSound": "bell", "callHexina": "@CallHexina" } ] },
        { "name": "Bell", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["klocka"] } ] },
        { "name": "CallHexina", "active": false },
        { "name": "Subway_ShopDoor", "tag": "Untagged", "position": [5, 0, 0], "components": [
            { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] }, { "type": "Rigidbody", "isKinematic": true } ] },
        { "name": "Subway_Other", "tag": "Player", "position": [5, 0, 5], "components": [
            { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] }, { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    auto door = w.find("Subway_ShopDoor");
    auto other = w.find("Subway_Other");
    // The other body goes in first and stays there, so the later rings are also counted with it
    // inside the zone.
    other->transform().setPosition(engine::Vec3(0, 0, 0));
    w.runSeconds(0.1);
    EXPECT_EQ(w.engine.trace().of("sound", "bell").size(), 0u);
    for (int swing = 1; swing <= 2; ++swing) {
        door->transform().setPosition(engine::Vec3(0, 0, 0));
        w.runSeconds(0.1);
        // Out again, so that the next swing is a new entry; one entry gives one ring even though
        // the door stays inside for several frames.
        door->transform().setPosition(engine::Vec3(5, 0, 0));
        w.runSeconds(0.1);
        EXPECT_EQ(w.engine.trace().of("sound", "bell").size(), static_cast<size_t>(swing));
    }
    // It was inactive in the scene, so the bell has switched it on.
    EXPECT_TRUE(w.find("CallHexina"));
    EXPECT_TRUE(w.find("Bell")->get<engine::Animation>()->isPlaying("klocka"));
}

}  // namespace
