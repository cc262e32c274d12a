// The guillotine: what a blade arriving under it does to the coconut, the old woman, her marker
// and the lever, for each state the marker may be in, and with pieces of the scene missing.
#include <gtest/gtest.h>

#include <string>

#include "ObjectAt.h"
#include "engine/core/Api.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/items/giljotinTrigger.h"
#include "support/Fixture.h"

namespace {

// The blade at z = 20 and the log at z = 30 are clear of the 1-unit trigger at the origin.
// EnemyAIHexina is disabled, so her own updates do not disturb the fields the tests read.
// SpawnPlace has a position and a turn of its own, so a marker that failed to take them over would
// show.
constexpr const char* kGuillotineScene = R"({ "objects": [
    { "name": "Giljotin", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1] },
        { "type": "AudioSource", "playOnAwake": false },
        { "type": "giljotinTrigger", "coconut": "@Coconut", "deladCoconut": "@DeladCoconut", "keyShow": "@Key",
          "spak": "@Spak", "Hexina": "@HexinaParent/Hexina", "spawnObject": "$TempNavObjects",
          "spawnPlace": "@SpawnPlace", "ObjectLjud": "split" } ] },
    { "name": "Coconut" },
    { "name": "DeladCoconut", "active": false },
    { "name": "Key", "active": false },
    { "name": "Spak", "tag": "giljotinspak" },
    { "name": "SpawnPlace", "position": [3, 0, 2], "rotation": [0, 90, 0] },
    { "name": "HexinaParent", "children": [
        { "name": "Hexina", "components": [ { "type": "EnemyAIHexina", "enabled": false } ] } ] },
    { "name": "Blade", "tag": "giljotinklinga", "position": [0, 0, 20], "components": [
        { "type": "BoxCollider", "size": [0.8, 0.1, 0.8] }, { "type": "Rigidbody", "isKinematic": true } ] },
    { "name": "Log", "tag": "Untagged", "position": [0, 0, 30], "components": [
        { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] }, { "type": "Rigidbody", "isKinematic": true } ] }
] })";

// At this step 0.5 s is 25 frames. The counts below sit on either side of that: 22 and 26 frames
// in one test, 23 and 26 in another.
constexpr float kGuillotineFrame = 0.02f;
constexpr const char* kMarker = "TempNavObjects(Clone)";
// Begins with the whole of kMarker, so the checks need find() to match full names: with only an
// Old marker present, a search for kMarker has to come back empty.
constexpr const char* kOld = "TempNavObjects(Clone)Old";

struct GuillotineWorld {
    fixture::World w;
    engine::Ref<giljotinTrigger> g;

    GuillotineWorld() {
        w.put("assets.json", R"({ "sounds": { "split": {"length": 0.6} } })");
        w.put("templates/TempNavObjects.json", R"({ "name": "TempNavObjects" })");
        w.load(kGuillotineScene);
        g = w.find("Giljotin")->get<giljotinTrigger>();
        frames(1);
    }
    void frames(int n) { w.runFrames(n, kGuillotineFrame); }
    // The object falls into the trigger and is taken out again.
    void drop(const std::string& obj = "Blade") {
        // One frame inside the trigger, then out. No frame follows the move out, so it is seen in
        // the next one run; without it a second drop would not be a new arrival. The log is also
        // put back at z = 20, which is clear of the box too.
        w.find(obj)->transform().setPosition({0, 0, 0});
        frames(1);
        w.find(obj)->transform().setPosition({0, 0, 20});
    }
    EnemyAIHexina& hexina() const {
        return *items_test::objectAt(w, "HexinaParent/Hexina").get<EnemyAIHexina>();
    }
    std::string lever() const { return w.find("Spak")->tag; }
    bool shown(const char* name) const { return items_test::objectAt(w, name).activeSelf(); }
    // Seconds from now until the lever is armed again.
    double untilArmed(double limit = 5) {
        // Counts in whole frames, so the result can be up to a frame late. It is 0 if the lever is
        // armed already, and about `limit` if it never is, which then fails the caller's
        // comparison instead of hanging the test.
        const double start = w.engine.time().time();
        while (lever() != "giljotinspak" && w.engine.time().time() - start < limit) frames(1);
        return w.engine.time().time() - start;
    }
    void placeMarker(const char* name) {
        // Stands at x = -5, away from SpawnPlace, so the position check tells a newly placed
        // marker from this one.
        auto m = w.engine.createObject(name);
        m->transform().setPosition({-5, 0, 0});
    }
};

TEST(Guillotine, TheBladeSplitsTheCoconutAndFreesTheKey) {
    GuillotineWorld t;
    t.g->coconutInPlace = true;
    t.drop();
    EXPECT_FALSE(t.shown("Coconut"));
    EXPECT_TRUE(t.shown("DeladCoconut"));
    EXPECT_TRUE(t.shown("Key"));
    EXPECT_FALSE(t.g->coconutInPlace);
    EXPECT_EQ(t.w.engine.trace().of("sound", "split").size(), 1u);
    // A second drop finds no coconut: no second split sound.
    t.frames(150);
    // The 150 frames before this are 3 s, longer than the longest lever wait of 2.1 s, so nothing
    // from the first drop is still pending. The trace keeps the first split, hence a total of 1
    // and not 0.
    t.drop();
    EXPECT_EQ(t.w.engine.trace().of("sound", "split").size(), 1u);
}

TEST(Guillotine, EachDropAlertsTheOldWomanAndHandsOverHerMarker) {
    enum class Before { None, Marker, OnlyOld };
    struct Case {
        const char* what;
        bool coconut;
        Before before;
        const char* falling;
        bool alerts;
        bool placesMarker;  // a new marker at the spawn place
        double armedAfter;  // -1: the lever is not touched
    };
    // The lever's wait depends on the marker. It is 1.6 s normally and 2.1 s when a marker is
    // there, longer by the 0.5 s for which the old one stays. An Old marker alone is removed
    // without that wait, so it keeps 1.6 s, but no new marker is placed.
    const Case cases[] = {
        {"no coconut", false, Before::None, "Blade", true, true, 1.6},
        {"with the coconut", true, Before::None, "Blade", true, true, 1.6},
        {"a marker is there", false, Before::Marker, "Blade", true, true, 2.1},
        {"only an Old marker", false, Before::OnlyOld, "Blade", true, false, 1.6},
        {"another object", true, Before::None, "Log", false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuillotineWorld t;
        t.g->coconutInPlace = c.coconut;
        if (c.before == Before::Marker) t.placeMarker(kMarker);
        if (c.before == Before::OnlyOld) t.placeMarker(kOld);
        EnemyAIHexina& h = t.hexina();
        // Starting values that differ from what an alert leaves, so both outcomes show: the blade
        // clears the first two flags and the timer, while the log must leave the timer at 4.
        h.startTimerSearch = h.HexinaSearching = h.resetSafeTimer = true;
        h.timerSearch = 4;
        t.drop(c.falling);

        EXPECT_EQ(h.hexinaHearObject, c.alerts);
        EXPECT_EQ(h.startTimerSearch, !c.alerts);
        EXPECT_EQ(h.HexinaSearching, !c.alerts);
        EXPECT_EQ(h.timerSearch, c.alerts ? 0.0f : 4.0f);
        EXPECT_TRUE(h.resetSafeTimer) << "the latch is never touched";
        // Stays true only for the log: true && !false. With the blade and a coconut it is true &&
        // !true, so the coconut is used up.
        EXPECT_EQ(t.g->coconutInPlace, c.coconut && !c.alerts);

        auto marker = t.w.find(kMarker);
        EXPECT_EQ(static_cast<bool>(marker), c.placesMarker);
        if (marker) {
            EXPECT_EQ(marker->transform().position(), engine::Vec3(3, 0, 2));
            EXPECT_NEAR(marker->transform().eulerAngles().y, 90.0f, 1e-3f);
        }
        if (c.before == Before::Marker) {
            EXPECT_TRUE(t.w.find(kOld)) << "the old one stays for 0.5 s";
            // 22 frames are 0.44 s and the 4 after them make 0.52 s, one check on each side of the
            // half second.
            t.frames(22);
            EXPECT_TRUE(t.w.find(kOld));
            t.frames(4);
            EXPECT_FALSE(t.w.find(kOld));
            EXPECT_TRUE(t.w.find(kMarker));
        }
        if (c.before == Before::OnlyOld) {
            t.frames(1);
            EXPECT_FALSE(t.w.find(kOld)) << "removed at once";
        }

        if (c.armedAfter < 0) {
            EXPECT_EQ(t.lever(), "giljotinspak");
            continue;
        }
        EXPECT_EQ(t.lever(), "Untagged");
        // The drop's own frame counts towards the wait; each wait may end up to a frame late.
        const double already = c.before == Before::Marker    ? 26 * kGuillotineFrame
                               : c.before == Before::OnlyOld ? kGuillotineFrame
                                                             : 0;
        // With a marker there, 26 frames or 0.52 s have already gone, so untilArmed() should give
        // about 1.58 and the sum 2.1. The tolerance is two frames plus rounding.
        EXPECT_NEAR(t.untilArmed() + already, c.armedAfter, 2 * kGuillotineFrame + 1e-3);
    }
}

TEST(Guillotine, TwoQuickDropsLeaveOneMarkerAndTheFirstGoesHalfASecondOn) {
    GuillotineWorld t;
    t.drop();
    auto first = t.w.find(kMarker);
    ASSERT_TRUE(first);
    // Only 0.1 s, so the first marker still has its plain name and the lever is not yet armed when
    // the blade falls again.
    t.frames(5);
    t.drop();
    // The reference follows the object through its rename, so it can be told from the new marker
    // and its removal watched later.
    EXPECT_EQ(first->name, kOld);
    auto second = t.w.find(kMarker);
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), first.get());
    t.frames(23);
    EXPECT_TRUE(first);
    t.frames(3);
    EXPECT_FALSE(first) << "gone 0.5 s after the second drop";
    EXPECT_TRUE(second);
}

TEST(Guillotine, AMissingHunterOrTemplateIsLoggedAndTheLeverStillReArms) {
    struct Case {
        const char* what;
        void (*breakIt)(giljotinTrigger&);
        const char* logged;
    };
    // The template and the spawn place are both needed to make a marker, so losing either one
    // gives the same log text.
    const Case cases[] = {
        {"no Hexina", [](giljotinTrigger& g) { g.Hexina = nullptr; }, "blade: Hexina"},
        {"no template", [](giljotinTrigger& g) { g.spawnObject = nullptr; }, "blade: marker"},
        {"no spawn place", [](giljotinTrigger& g) { g.spawnPlace = nullptr; }, "blade: marker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuillotineWorld t;
        c.breakIt(*t.g);
        t.g->coconutInPlace = true;
        t.drop();
        EXPECT_TRUE(t.w.logged(c.logged));
        EXPECT_TRUE(t.shown("Key")) << "the split still happens";
        // The same 1.6 s as in a whole scene with no marker there: the failed step neither
        // shortens the wait nor stops it.
        EXPECT_NEAR(t.untilArmed(), 1.6, 0.03);
    }
}

}  // namespace
