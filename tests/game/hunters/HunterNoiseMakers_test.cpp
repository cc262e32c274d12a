// The hunters' own noise makers: what each hears, whom it calls, the marker it leaves and what
// becomes of its object; the motion detector's blinking.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/house/NoiseScene.h"
#include "game/hunters/MotionDetector.h"

using noise_test::Json;
using noise_test::Room;
using noise_test::RoomWorld;

namespace {

// The copy shotgunNoiceObj leaves. Its earlier copies are swept by tag and not renamed to "Old",
// so the hand-over test skips the row with this name and the sweep test covers it instead.
constexpr const char* kHunterNoiseMakersShared = "HexinaGranpaHearObj(Clone)";

// One row per maker, read twice: makerOf and roomFor build the scene from it, and the tests take
// their expected results from it. The list of surfaces must not be empty, since most tests land
// the object on surfaces[0].
struct MakerCase {
    const char* type;
    std::vector<const char*> surfaces;
    const char* wrongSurface;
    // Expected of a hunter only if his or her flag below is set; the other one must show no writes
    // at all.
    game::NoiseAlert alert;
    bool hexina;
    bool granpa;
    const char* sound;   // on the maker's own source, or null
    const char* marker;  // the copy it leaves
    // A maker that fires once must leave both hunters untouched at a second landing.
    bool once;
    // False for the makers that sit elsewhere in the room and are told through ParentObject which
    // object is theirs.
    bool onProp;
    bool oldOnlyPlaces;                       // a left-over "Old" marker alone: removed, and a copy placed
    std::function<void(RoomWorld&)> after5s;  // what became of the object
};

// Builds the maker's component. "$" names a template and "@" an object of the scene, so
// "$TempNavObjects" here is what later turns up as "TempNavObjects(Clone)" in the marker column.
Json makerOf(const MakerCase& c) {
    const std::string type = c.type;
    Json m = {{"type", c.type}};
    if (type == "shotgunNoiceObj") m["spawnObject"] = "$HexinaGranpaHearObj";
    if (type == "NoiceObjectGranpa") m["spawnObject"] = "$TempNavObjectsGranpa";
    if (type == "MakeNoiceAndDestroys" || type == "babyCallHexina") {
        m["spawnObject"] = "$TempNavObjects";
        m["ParentObject"] = "@Prop";
    }
    if (type == "MakeNoiceAndDestroys") {
        m["trigger"] = "@Prop/Trigger";
        m["ObjectLjud"] = "thud";
    }
    return m;
}

// The surface is passed apart from the row, so that the same row can also be dropped on its
// wrongSurface.
Room roomFor(const MakerCase& c, const std::string& surface) {
    Room r;
    r.surfaceTag = surface;
    r.makerOnProp = c.onProp;
    r.maker = makerOf(c);
    return r;
}

// Built once and kept for the whole run, which is what lets maker() hand out references into it.
const std::vector<MakerCase>& makers() {
    static const std::vector<MakerCase> cases = {
        {"shotgunNoiceObj",
         {"floor", "grus"},
         "golv",
         game::kFullAlert,
         true,
         true,
         nullptr,
         kHunterNoiseMakersShared,
         true,
         true,
         true,
         [](RoomWorld& w) {
             // The gun stays as it fell: a free body, found by name.
             ASSERT_TRUE(w.prop());
             EXPECT_FALSE(w.prop()->get<engine::Rigidbody>()->isKinematic);
         }},
        {"NoiceObjectGranpa",
         {"golv"},
         "floor",
         game::kFullAlert,
         false,
         true,
         nullptr,
         "TempNavObjectsGranpa(Clone)",
         false,
         true,
         false,
         [](RoomWorld& w) { EXPECT_FALSE(w.prop()); }},
        {"MakeNoiceAndDestroys",
         {"golv", "concrete", "balkong"},
         "floor",
         game::kAlertKeepingSearchFlag,
         true,
         false,
         "thud",
         "TempNavObjects(Clone)",
         true,
         false,
         false,
         [](RoomWorld& w) {
             // A failed ASSERT leaves only this lambda, not the test that called it, so the loop
             // there still goes on to the next maker.
             ASSERT_TRUE(w.prop());
             EXPECT_TRUE(w.prop()->get<engine::Rigidbody>()->isKinematic);
             EXPECT_FALSE(w.prop()->get<engine::BoxCollider>()->enabled());
             EXPECT_FALSE(w.prop()->transform().find("Trigger")->gameObject().activeSelf());
         }},
        {"babyCallHexina",
         {"golv", "balkong"},
         "floor",
         game::kFullAlert,
         true,
         false,
         nullptr,
         "TempNavObjects(Clone)",
         false,
         false,
         true,
         [](RoomWorld& w) {
             // The toy is replaced rather than removed: the original is gone and a copy of it
             // stands in the room.
             EXPECT_FALSE(w.prop());
             EXPECT_TRUE(w.find("Prop(Clone)"));
         }},
    };
    return cases;
}

// An unknown type fails the test but still returns the first row, because a reference has to refer
// to something; the checks that follow then run against that row.
const MakerCase& maker(const std::string& type) {
    for (const auto& m : makers())
        if (m.type == type) return m;
    ADD_FAILURE() << "no maker " << type;
    return makers().front();
}

// Checks both hunters, so a call that reaches the wrong one fails too. For NoiceObjectGranpa on
// "golv", heard is true: he must show kFullAlert and she kNoWrites. With heard false, both must
// show kNoWrites.
void expectWrites(RoomWorld& w, const MakerCase& c, bool heard, const std::string& what) {
    using noise_test::kNoWrites;
    using noise_test::sameWrites;
    using noise_test::writesSeen;
    EXPECT_TRUE(sameWrites(writesSeen(*w.hexina()), heard && c.hexina ? c.alert : kNoWrites))
        << what << " her";
    EXPECT_TRUE(sameWrites(writesSeen(*w.granpa()), heard && c.granpa ? c.alert : kNoWrites))
        << what << " him";
}

// Puts both hunters back to the state that counts as no writes. Call it after one landing and
// before the next, or what the first landing wrote is taken for the second's.
void prefillBoth(RoomWorld& w) {
    RoomWorld::prefill(*w.hexina());
    RoomWorld::prefill(*w.granpa());
}

TEST(HunterNoiseMakers, EachMakerOnItsSurfacesOnlyAlertsSoundsAndLeavesItsMarker) {
    for (const auto& c : makers()) {
        for (const char* surface : c.surfaces) {
            const std::string what = std::string(c.type) + " on " + surface;
            // A new room for each surface, so that the counts of markers and sounds start from
            // zero.
            RoomWorld w(roomFor(c, surface));
            w.runSeconds(1.0);
            expectWrites(w, c, true, what);
            EXPECT_EQ(w.count(c.marker), 1) << what;
            EXPECT_EQ(w.sounds("thud"), c.sound ? 1 : 0) << what;
            auto marker = w.find(c.marker);
            ASSERT_TRUE(marker) << what;
            EXPECT_LT(marker->transform().position().y, 0.5f) << what;
            EXPECT_FALSE(w.errors()) << what;
        }
        const std::string what = std::string(c.type) + " on " + c.wrongSurface;
        RoomWorld w(roomFor(c, c.wrongSurface));
        w.runSeconds(1.0);
        expectWrites(w, c, false, what);
        EXPECT_EQ(w.count(c.marker), 0) << what;
        // Counts sounds of any name here, not just the thud: the wrong surface must stay silent
        // altogether.
        EXPECT_EQ(w.sounds(), 0) << what;
    }
}

TEST(HunterNoiseMakers, ASecondLandingAlertsAgainUnlessTheMakerFiresOnce) {
    for (const auto& c : makers()) {
        RoomWorld w(roomFor(c, c.surfaces[0]));
        w.runSeconds(1.0);
        prefillBoth(w);
        w.dropAgain();
        w.runSeconds(1.0);
        expectWrites(w, c, !c.once, std::string(c.type) + " second landing");
        EXPECT_EQ(w.sounds("thud"), c.sound ? 1 : 0) << c.type;
        // Still one after two landings: a maker that fires again gives the name to its new marker,
        // and one that fires once keeps its first.
        EXPECT_EQ(w.count(c.marker), 1) << c.type;
    }
}

TEST(HunterNoiseMakers, WhatBecomesOfTheObjectFiveSecondsOn) {
    for (const auto& c : makers()) {
        RoomWorld w(roomFor(c, c.surfaces[0]));
        w.runSeconds(4.0);
        EXPECT_TRUE(w.prop()) << c.type << " still there before the 5 s";
        // That makes 6.5 s from the start of the scene, which leaves 1.5 s for the fall before the
        // five seconds run out.
        w.runSeconds(2.5);
        // The checks in after5s do not say which maker they belong to, so the trace has to.
        SCOPED_TRACE(c.type);
        c.after5s(w);
    }
}

TEST(HunterNoiseMakers, ACurrentMarkerIsHandedOverAndALeftOverOneCleared) {
    for (const auto& c : makers()) {
        if (c.marker == std::string(kHunterNoiseMakersShared)) continue;
        const std::string old = std::string(c.marker) + "Old";
        {
            Room r = roomFor(c, c.surfaces[0]);
            // Placed at x = 4, away from the landing. The count of one would also hold if this
            // marker had simply stayed, so the position below x = 1 is what proves that the new
            // one took its place.
            r.extraObjects.push_back({{"name", c.marker}, {"position", noise_test::vec(4, 0, 4)}});
            RoomWorld w(r);
            w.runSeconds(1.5);
            EXPECT_EQ(w.count(c.marker), 1) << c.type;
            EXPECT_EQ(w.count(old), 0) << c.type << ": the renamed one is gone 0.5 s on";
            EXPECT_LT(w.find(c.marker)->transform().position().x, 1.0f) << c.type << ": the new one";
        }
        {
            Room r = roomFor(c, c.surfaces[0]);
            r.extraObjects.push_back({{"name", old}});
            RoomWorld w(r);
            w.runSeconds(1.0);
            EXPECT_EQ(w.count(old), 0) << c.type;
            // Of the makers that get here only babyCallHexina places a copy beside a left-over
            // marker. The others just clear it, yet the hunters are alerted either way.
            EXPECT_EQ(w.count(c.marker), c.oldOnlyPlaces ? 1 : 0) << c.type;
            expectWrites(w, c, true, std::string(c.type) + " with a left-over marker");
        }
    }
}

TEST(HunterNoiseMakers, TheSharedMarkerSweepsEveryNoiseObject) {
    Room r = roomFor(maker("shotgunNoiceObj"), "floor");
    // Shares only the tag with the marker, not the name, so its removal shows that the sweep goes
    // by tag.
    r.extraObjects.push_back({{"name", "Earlier"}, {"tag", "noiseobject"}});
    r.extraObjects.push_back(
        {{"name", kHunterNoiseMakersShared}, {"tag", "noiseobject"}, {"position", noise_test::vec(4, 0, 4)}});
    RoomWorld w(r);
    w.runSeconds(1.0);
    EXPECT_FALSE(w.find("Earlier"));
    EXPECT_EQ(w.count(kHunterNoiseMakersShared), 1);
    EXPECT_LT(w.find(kHunterNoiseMakersShared)->transform().position().x, 1.0f);
}

// Without an earlier marker this object is gone by 6.5 s, as the table says. Finding one at its
// landing is what keeps it, here still present at 7 s and able to alert him again.
TEST(HunterNoiseMakers, GranpasObjectThatHandedOverStaysAndHearsTheNextLanding) {
    Room r = roomFor(maker("NoiceObjectGranpa"), "golv");
    r.extraObjects.push_back({{"name", "TempNavObjectsGranpa(Clone)"}});
    RoomWorld w(r);
    w.runSeconds(7.0);
    ASSERT_TRUE(w.prop());
    RoomWorld::prefill(*w.granpa());
    w.dropAgain();
    w.runSeconds(1.0);
    EXPECT_TRUE(w.granpa()->hexinaHearObject);
    // This landing found the marker the first one left: it stays again.
    w.runSeconds(6.0);
    EXPECT_TRUE(w.prop());
}

TEST(HunterNoiseMakers, WithOnlyTheOldManItSoundsAndLeavesHerMarkerButAlertsNobody) {
    Room r = roomFor(maker("MakeNoiceAndDestroys"), "golv");
    RoomWorld w(r);
    // Set before the first frame, so that it already holds when the object lands.
    w.engine.settings().setInt("hexinagrampsboth", 2);
    prefillBoth(w);
    w.runSeconds(1.0);
    expectWrites(w, maker("MakeNoiceAndDestroys"), false, "old man only");
    EXPECT_EQ(w.count("TempNavObjects(Clone)"), 1);
    EXPECT_EQ(w.sounds("thud"), 1);
}

// The doubled suffix shows that the second clone is copied from the first one and not from the
// toy, which is gone by then. The checks come at 5.5 s and 8.5 s, because each landing gets its
// clone only some seconds later.
TEST(HunterNoiseMakers, TheToyLandingTwiceGetsTwoClones) {
    RoomWorld w(roomFor(maker("babyCallHexina"), "golv"));
    w.runSeconds(2.0);
    w.dropAgain();
    w.runSeconds(3.5);
    EXPECT_TRUE(w.find("Prop(Clone)"));
    w.runSeconds(3.0);
    EXPECT_TRUE(w.find("Prop(Clone)(Clone)"));
}

TEST(HunterNoiseMakers, AMissingHunterRootStillLeavesTheOtherHunterTheSoundAndTheMarker) {
    for (const char* type : {"shotgunNoiceObj", "MakeNoiceAndDestroys"}) {
        const auto& c = maker(type);
        Room r = roomFor(c, c.surfaces[0]);
        // She cannot be reached in this room. The maker must pass over her without logging an
        // error and still do the rest of its work.
        r.hexinaActive = false;
        RoomWorld w(r);
        w.runSeconds(1.0);
        EXPECT_EQ(w.granpa()->hexinaHearObject, c.granpa) << type;
        EXPECT_EQ(w.count(c.marker), 1) << type;
        EXPECT_EQ(w.sounds("thud"), c.sound ? 1 : 0) << type;
        EXPECT_FALSE(w.errors()) << type;
    }
}

// The detector with a lamp, a spawn point and a player box the test moves in and out.
struct DetectorWorld : fixture::World {
    // The asset and template files are put in place before load, which needs them to resolve
    // "alarm" and "$Noise". The trigger box reaches 1 from the origin to each side, so the player
    // at x = 10 starts well outside it.
    DetectorWorld() {
        put("assets.json", R"({ "sounds": { "alarm": { "length": 0.4 } } })");
        put("templates/Noise.json", R"({ "name": "Noise" })");
        load(R"({ "objects": [
            { "name": "Detector", "position": [0, 1, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                { "type": "AudioSource", "playOnAwake": false },
                { "type": "MotionDetector", "NoiceObject": "$Noise", "NoiceSP": "@Spawn", "Lamp": "@Lamp",
                  "alarmLjud": "alarm" } ] },
            { "name": "Spawn", "position": [0, 3, 0] },
            { "name": "Lamp", "components": [ { "type": "Renderer" } ] },
            { "name": "Player", "tag": "Player", "position": [10, 1, 0], "components": [
                { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] },
                { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    }
    MotionDetector& detector() { return *find("Detector")->get<MotionDetector>(); }
    // Red and white both have full red, so the green channel tells them apart: 0 for red, 1 for
    // white.
    bool red() { return find("Lamp")->get<engine::Renderer>()->material.getColor("_Color").g < 0.5f; }
    void enter() { find("Player")->transform().setPosition(engine::Vec3(0, 1, 0)); }
    void leave() { find("Player")->transform().setPosition(engine::Vec3(10, 1, 0)); }
    int copies() const {
        int n = 0;
        // A destroyed copy may still be in the engine's list, so it is left out of the count.
        for (const auto& o : engine.objects())
            if (o->name == "Noise(Clone)" && !o->destroyed()) ++n;
        return n;
    }
};

TEST(MotionDetector, BlinksRedAndWhiteForSevenAndAHalfSecondsWithTheAlarmInTheFirstFive) {
    DetectorWorld w;
    w.runSeconds(0.1);
    w.enter();
    w.runFrames(3);
    EXPECT_TRUE(w.detector().detectingPlayer);
    EXPECT_EQ(w.copies(), 1);
    auto spawned = w.find("Noise(Clone)");
    ASSERT_TRUE(spawned);
    EXPECT_NEAR(spawned->transform().position().y, 3.0f, 1e-4f);
    // Sampled in the middle of each half second: red on the whole seconds 0 to 7.
    std::string seen;
    // Three frames and 0.2 s put the first sample at about 0.25 s, and the sixteenth falls at
    // about 7.75 s. The last red is seen near 7.25 s, and by the final sample the blinking is
    // over, so the flag checked below is down again.
    for (int half = 0; half < 16; ++half) {
        w.runSeconds(half == 0 ? 0.2 : 0.5);
        seen += w.red() ? 'R' : 'W';
    }
    EXPECT_EQ(seen, "RWRWRWRWRWRWRWRW");
    EXPECT_FALSE(w.detector().detectingPlayer);
    EXPECT_FALSE(w.red());
    EXPECT_EQ(w.engine.trace().of("sound", "alarm").size(), 5u);
}

TEST(MotionDetector, IsBusyWhileItBlinksAndGoesOffAgainAfterwards) {
    DetectorWorld w;
    w.runSeconds(0.1);
    w.enter();
    w.runSeconds(1.0);
    w.leave();
    w.runSeconds(1.0);
    // This entry must not start the blinking anew. If it did, the detector would still be busy at
    // 8 s, when the flag is checked below.
    w.enter();  // while it blinks
    w.runSeconds(1.0);
    EXPECT_EQ(w.copies(), 1);
    w.leave();
    w.runSeconds(5.0);
    EXPECT_FALSE(w.detector().detectingPlayer);
    w.enter();
    w.runSeconds(0.5);
    EXPECT_EQ(w.copies(), 2);
    EXPECT_TRUE(w.detector().detectingPlayer);
    // Five from the first round and one from the half second of the second.
    EXPECT_EQ(w.engine.trace().of("sound", "alarm").size(), 6u);
}

}  // namespace
