// The noise makers: which surfaces each member hears, the alert it writes and on whom, where its
// sound falls, the marker it leaves, and what becomes of the prop afterwards.
#include <gtest/gtest.h>

#include "NoiseScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/house/objectsFallFloorTavla.h"

using noise_test::Json;
using noise_test::Room;
using noise_test::RoomWorld;

namespace {

constexpr const char* kNoiseMakersOwnMarker = "TempNavObjects(Clone)";
constexpr const char* kOwnMarkerOld = "TempNavObjects(Clone)Old";
constexpr const char* kNoiseMakersSharedMarker = "HexinaGranpaHearObj(Clone)";

// One row drives both the set-up and the checks: shared picks the template the maker copies and
// the marker name looked for afterwards, and onProp puts the maker on the falling prop itself
// instead of on the Trigger child below it.
struct MemberCase {
    const char* type;
    std::vector<const char*> surfaces;  // each makes the noise
    const char* wrongSurface;           // a floor of another member: nothing happens
    game::NoiseAlert alert;
    bool sounds;
    bool shared = false;  // the both-hunters marker, by sweep
    bool alertsGranpa = false;
    bool onProp = false;
};

// Builds the maker's scene fields from its row. In these values "$" marks a template and "@" an
// object in the scene, while a sound is given by its plain name.
Json makerOf(const MemberCase& c) {
    Json m = {{"type", c.type}, {"spawnObject", c.shared ? "$HexinaGranpaHearObj" : "$TempNavObjects"}};
    const std::string type = c.type;
    // This member takes a list of sounds where the others take one, so its field has to be an
    // array.
    if (type == "objectsFallFloorTavla")
        m["ObjectLjud"] = Json::array({"thud"});
    else if (c.sounds)
        m["ObjectLjud"] = "thud";
    // A maker on the prop itself has no parent to name, and the two Hand members are set up
    // without the field as well.
    if (!c.onProp && type != "HandObjectFalls" && type != "HandObjectFallsOnes") m["ParentObject"] = "@Prop";
    if (type == "kartongTrigger") m["extraCollider"] = "@Extra";
    return m;
}

Room roomFor(const MemberCase& c, const std::string& surface) {
    Room r;
    r.surfaceTag = surface;
    r.makerOnProp = c.onProp;
    r.maker = makerOf(c);
    r.extraObjects.push_back({{"name", "Extra"}});
    return r;
}

// The static table is built once and lives until the program ends, so the references and pointers
// that tests take through member() stay valid.
const std::vector<MemberCase>& members() {
    static const std::vector<MemberCase> cases = {
        {"objectFallFloor", {"floor"}, "golv", game::kFullAlert, true},
        {"kartongTrigger", {"golv"}, "floor", game::kFullAlert, true},
        {"ObjectFallFloorMultiple", {"golv"}, "floor", game::kAlertKeepingLatch, true},
        {"ObjectFallFloorDestroys", {"golv"}, "floor", game::kAlertKeepingLatch, true},
        {"ljusstakeFallFloar", {"golv"}, "floor", game::kFullAlert, true},
        {"KartongMakeSound", {"golv"}, "floor", game::kAlertKeepingSearchFlag, true},
        {"PlanksMakesSound", {"golv"}, "floor", game::kFullAlert, true},
        {"objectSoundAndDestroys", {"golv"}, "floor", game::kFullAlert, true},
        {"objectsFallFloorTavla", {"golv"}, "floor", game::kFullAlert, true},
        {"noiceObjectFalls",
         {"golv", "grus", "balkong"},
         "floor",
         game::kAlertKeepingLatch,
         false,
         false,
         false,
         true},
        {"arrowFalls", {"golv"}, "floor", game::kAlertKeepingLatch, true},
        {"HandObjectFallsOnes", {"floor"}, "golv", game::kFullAlert, false, true, true},
        {"HandObjectFalls", {"floor", "mathiss"}, "golv", game::kFullAlert, true, true},
        {"noiceObjectHexinaGranpa", {"floor", "grus"}, "golv", game::kFullAlert, false, true, true, true},
    };
    return cases;
}

// An unknown type fails the test but still returns a real row, so the caller has a usable
// reference and can go on.
const MemberCase& member(const std::string& type) {
    for (const auto& m : members())
        if (m.type == type) return m;
    ADD_FAILURE() << "no member " << type;
    return members().front();
}

// Each surface gets its own room, where the prop lands at about 0.42 s; a run of 1 s also covers
// the half second a handover may wait. The wrong surface must then give no write, no marker and no
// sound.
TEST(NoiseMakers, EachMemberAlertsSoundsAndLeavesAMarkerOnlyOnItsOwnSurfaces) {
    for (const auto& c : members()) {
        for (const char* surface : c.surfaces) {
            RoomWorld w(roomFor(c, surface));
            w.runSeconds(1.0);
            const std::string what = std::string(c.type) + " on " + surface;
            EXPECT_TRUE(noise_test::sameWrites(noise_test::writesSeen(*w.hexina()), c.alert)) << what;
            // The second hunter is checked even when the member does not alert him, so a stray
            // write would show. HandObjectFalls, for one, leaves the shared marker yet alerts only
            // the first hunter.
            EXPECT_TRUE(noise_test::sameWrites(noise_test::writesSeen(*w.granpa()),
                                               c.alertsGranpa ? c.alert : noise_test::kNoWrites))
                << what;
            EXPECT_EQ(w.count(c.shared ? kNoiseMakersSharedMarker : kNoiseMakersOwnMarker), 1) << what;
            EXPECT_EQ(w.sounds("thud"), c.sounds ? 1 : 0) << what;
            if (c.sounds) {
                const auto played = w.engine.trace().of("sound", "thud");
                ASSERT_EQ(played.size(), 1u) << what;
                EXPECT_NE(played[0].detail.find(c.onProp ? "Prop" : "Prop/Trigger"), std::string::npos)
                    << what;
            }
            // The marker lies where the maker was when it landed.
            auto marker = w.find(c.shared ? kNoiseMakersSharedMarker : kNoiseMakersOwnMarker);
            ASSERT_TRUE(marker) << what;
            EXPECT_LT(marker->transform().position().y, 0.5f) << what;
            EXPECT_FALSE(w.errors()) << what;
        }
        RoomWorld w(roomFor(c, c.wrongSurface));
        w.runSeconds(1.0);
        const std::string what = std::string(c.type) + " on " + c.wrongSurface;
        EXPECT_TRUE(noise_test::sameWrites(noise_test::writesSeen(*w.hexina()), noise_test::kNoWrites))
            << what;
        EXPECT_EQ(w.count(kNoiseMakersOwnMarker) + w.count(kNoiseMakersSharedMarker), 0) << what;
        EXPECT_EQ(w.sounds("thud"), 0) << what;
    }
}

struct OldOnlyCase {
    const char* type;
    bool copies;  // copying member: a new marker over the left-over one
    bool sounds;
};

// The room starts with a left-over old marker and no current one. The old one goes in each row,
// but a member with copies set to false puts nothing in its place, so both counts end at 0.
TEST(NoiseMakers, ALeftOverOldMarkerGoesAndOnlyCopyingMembersPlaceANewOne) {
    const OldOnlyCase cases[] = {
        {"objectFallFloor", true, true},         {"kartongTrigger", true, true},
        {"ObjectFallFloorMultiple", true, true},  // its sound goes with the copy
        {"ObjectFallFloorDestroys", true, true}, {"ljusstakeFallFloar", true, true},
        {"KartongMakeSound", false, true},       {"PlanksMakesSound", false, false},  // no copy, so no sound
        {"objectSoundAndDestroys", false, true}, {"objectsFallFloorTavla", false, true},
        {"noiceObjectFalls", false, false},      {"arrowFalls", false, false},
    };
    for (const auto& oc : cases) {
        const MemberCase* c = &member(oc.type);
        Room r = roomFor(*c, c->surfaces[0]);
        r.extraObjects.push_back({{"name", kOwnMarkerOld}});
        RoomWorld w(r);
        w.runSeconds(1.0);
        EXPECT_EQ(w.count(kOwnMarkerOld), 0) << oc.type;
        EXPECT_EQ(w.count(kNoiseMakersOwnMarker), oc.copies ? 1 : 0) << oc.type;
        EXPECT_EQ(w.sounds("thud"), oc.sounds ? 1 : 0) << oc.type;
        // The alert stands either way.
        EXPECT_TRUE(w.hexina()->hexinaHearObject) << oc.type;
    }
}

// The earlier marker stands at x = 3 and the prop falls at about x = 0, so the position of the
// survivor tells which one it is. A landing at 0.42 s puts the removal near 0.92 s, inside the 60
// frames of 0.02 s, or 1.2 s.
TEST(NoiseMakers, ARenameHandoverKeepsTheNewMarkerAndDropsTheOldHalfASecondLater) {
    Room r = roomFor(member("objectFallFloor"), "floor");
    r.extraObjects.push_back({{"name", kNoiseMakersOwnMarker}, {"position", noise_test::vec(3, 0, 3)}});
    RoomWorld w(r);
    auto previous = w.find(kNoiseMakersOwnMarker);
    // Lands at about 0.42 s.
    bool sawBoth = false;
    for (int i = 0; i < 60; ++i) {
        w.runFrames(1, 0.02f);
        // Both names must be seen in the same frame; the counts after the loop could not show that
        // the two markers overlapped.
        if (w.count(kOwnMarkerOld) == 1 && w.count(kNoiseMakersOwnMarker) == 1) sawBoth = true;
    }
    EXPECT_TRUE(sawBoth);
    EXPECT_FALSE(previous);
    EXPECT_EQ(w.count(kOwnMarkerOld), 0);
    ASSERT_EQ(w.count(kNoiseMakersOwnMarker), 1);
    EXPECT_NEAR(w.find(kNoiseMakersOwnMarker)->transform().position().x, 0.0f, 0.2f);
}

TEST(NoiseMakers, MembersWithoutALatchCallAgainOnEveryLandingAndLatchedOnesOnlyOnce) {
    const std::pair<const char*, bool> cases[] = {
        {"objectFallFloor", true},          {"kartongTrigger", false},  // its own trigger is off by then
        {"ObjectFallFloorDestroys", false}, {"arrowFalls", false},
        {"HandObjectFallsOnes", false},     {"HandObjectFalls", true},
    };
    for (const auto& [type, again] : cases) {
        const MemberCase* c = &member(type);
        RoomWorld w(roomFor(*c, c->surfaces[0]));
        w.runSeconds(1.0);
        ASSERT_TRUE(w.hexina()->hexinaHearObject) << type;
        // Puts hexinaHearObject back to false, so a true at the end comes from the second landing
        // and not from the first.
        RoomWorld::prefill(*w.hexina());
        w.dropAgain();
        w.runSeconds(1.0);
        EXPECT_EQ(w.hexina()->hexinaHearObject, again) << type;
    }
}

// --- after the handover ---------------------------------------------------------------------

struct SettleCase {
    const char* type;
    float settlesAt;  // seconds after the landing
    bool ownTriggerOff;
    bool renamed;
    float destroyedAt;  // 0: never
};

TEST(NoiseMakers, PropsSettleRenameAndGoAtTheirOwnTimes) {
    const SettleCase cases[] = {
        {"kartongTrigger", 5, true, true, 0},           {"ObjectFallFloorMultiple", 5, true, true, 0},
        {"ObjectFallFloorDestroys", 3, true, true, 13}, {"ljusstakeFallFloar", 3, true, true, 0},
        {"objectsFallFloorTavla", 6, false, true, 0},   {"objectSoundAndDestroys", 0, false, false, 10},
    };
    for (const auto& sc : cases) {
        const MemberCase* c = &member(sc.type);
        Room r = roomFor(*c, c->surfaces[0]);
        RoomWorld w(r);
        auto prop = w.prop();
        auto trigger = w.find("Trigger")->get<engine::BoxCollider>();
        // A second collider on the prop, as on the candlestick: settling switches both off.
        auto capsule = prop->add<engine::CapsuleCollider>();
        capsule->radius = 0.05f;
        capsule->height = 0.1f;
        double t = 0;
        // Steps by 0.02 s to catch the landing, from which the later times are counted. The 2 s
        // limit makes a prop that never lands fail at the assert and not loop for good.
        while (!w.hexina()->hexinaHearObject && t < 2) {
            w.runFrames(1, 0.02f);
            t += 0.02;
        }
        ASSERT_TRUE(w.hexina()->hexinaHearObject) << sc.type;
        w.runFrames(1, 0.02f);
        EXPECT_EQ(trigger->enabled(), !sc.ownTriggerOff) << sc.type;
        if (sc.settlesAt > 0) {
            // Brackets the settling: kartongTrigger, at 5 s, must leave the prop loose and
            // unrenamed at 4.8 s and have it settled at 5.2 s.
            w.runSeconds(sc.settlesAt - 0.2);
            EXPECT_FALSE(prop->get<engine::Rigidbody>()->isKinematic) << sc.type;
            EXPECT_EQ(prop->name, "Prop") << sc.type;
            w.runSeconds(0.4);
            EXPECT_TRUE(prop->get<engine::Rigidbody>()->isKinematic) << sc.type;
            EXPECT_FALSE(prop->get<engine::BoxCollider>()->enabled()) << sc.type;
            EXPECT_FALSE(capsule->enabled()) << sc.type;
            EXPECT_EQ(prop->name, sc.renamed ? "Prop(Clone)" : "Prop") << sc.type;
            if (std::string(sc.type) == "kartongTrigger") {
                EXPECT_FALSE(w.find("Extra")) << "extra collider";
            }
        }
        if (sc.destroyedAt > 0) {
            // Takes off the time already run. ObjectFallFloorDestroys stands at 3.2 s here, so 13
            // - 3 - 0.5 = 9.5 s more gives 12.7 s, and the next 0.6 s gives 13.3 s.
            // objectSoundAndDestroys skipped the settling block and is checked at 9.5 and 10.1 s.
            w.runSeconds(sc.destroyedAt - std::max(sc.settlesAt, 0.0f) - 0.5);
            EXPECT_TRUE(prop) << sc.type;
            w.runSeconds(0.6);
            EXPECT_FALSE(prop) << sc.type;
        } else {
            // By now the run goes well past 13 s, the longest destroy time in the table.
            w.runSeconds(15);
            EXPECT_TRUE(prop) << sc.type;
        }
        EXPECT_FALSE(w.errors()) << sc.type;
    }
}

// Each round of 7.5 s covers the fall of about 0.42 s and the 6 s until this member settles the
// prop and makes its body kinematic. The painting is then freed and raised to land once more.
TEST(NoiseMakers, APaintingIsRenamedOnceHoweverOftenItLands) {
    Room r = roomFor(member("objectsFallFloorTavla"), "golv");
    r.maker["ObjectLjud"] = Json::array({"thud", "thud2", "thud3"});
    RoomWorld w(r);
    auto painting = w.prop();
    auto& body = *painting->get<engine::Rigidbody>();
    for (int landing = 0; landing < 2; ++landing) {
        w.runSeconds(7.5);
        EXPECT_TRUE(body.isKinematic);
        // Hung back up with its colliders on, it falls again.
        body.isKinematic = false;
        painting->get<engine::BoxCollider>()->setEnabled(true);
        painting->transform().setPosition(engine::Vec3(0, 1, 0));
        body.velocity = engine::Vec3(0.0f);
    }
    // A rename at each settling would have added a second "(Clone)".
    EXPECT_EQ(painting->name, "Prop(Clone)");
    EXPECT_TRUE(w.find("Trigger")->get<objectsFallFloorTavla>()->notMore);
    // One of its sounds for each landing.
    EXPECT_EQ(w.sounds("thud") + w.sounds("thud2") + w.sounds("thud3"), 2);
    EXPECT_EQ(w.count("TempNavObjects(Clone)"), 1);
}

// A landing at 0.42 s puts the removal at about 5.42 s, so the prop must still be there at 5.0 s
// and be gone at 5.6 s.
TEST(NoiseMakers, MakersOnTheFallingObjectStopItAndRemoveItFiveSecondsOn) {
    for (const char* type : {"noiceObjectFalls", "noiceObjectHexinaGranpa"}) {
        const MemberCase* c = &member(type);
        RoomWorld w(roomFor(*c, c->surfaces[0]));
        auto prop = w.prop();
        w.runSeconds(1.0);
        EXPECT_TRUE(prop->get<engine::Rigidbody>()->isKinematic) << type;
        // Both members stop the body, but only noiceObjectHexinaGranpa also switches the prop's
        // collider off.
        EXPECT_EQ(prop->get<engine::BoxCollider>()->enabled(), std::string(type) == "noiceObjectFalls")
            << type;
        // It landed at about 0.42 s.
        w.runSeconds(4.0);
        EXPECT_TRUE(prop) << type;
        w.runSeconds(0.6);
        EXPECT_FALSE(prop) << type;
    }
}

// The older tagged object gives the sweep something to remove, and the handover then waits half a
// second before the body is stopped: still loose 0.4 s after the landing, held at 0.6 s.
TEST(NoiseMakers, TheBothHuntersObjectWaitsAfterASweepBeforeItLiesStill) {
    MemberCase c = member("noiceObjectHexinaGranpa");
    Room r = roomFor(c, "floor");
    r.extraObjects.push_back({{"name", "OlderMarker"}, {"tag", "noiseobject"}});
    RoomWorld w(r);
    auto prop = w.prop();
    while (!w.hexina()->hexinaHearObject) w.runFrames(1, 0.02f);
    EXPECT_FALSE(w.find("OlderMarker"));
    w.runSeconds(0.4);
    EXPECT_FALSE(prop->get<engine::Rigidbody>()->isKinematic);
    w.runSeconds(0.2);
    EXPECT_TRUE(prop->get<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(w.count(kNoiseMakersSharedMarker), 1);
}

// Letting the player through shows in the physics world as an ignored pair of colliders. The two
// touches come about 0.6 s and 2.7 s after the noise, one on each side of the 2 s.
TEST(NoiseMakers, AFallenPropLetsThePlayerThroughOnlyTwoSecondsAfterItsNoise) {
    for (const char* type : {"KartongMakeSound", "PlanksMakesSound", "objectSoundAndDestroys"}) {
        const MemberCase* c = &member(type);
        Room r = roomFor(*c, "golv");
        r.extraObjects.push_back(
            {{"name", "Player"},
             {"tag", "Player"},
             {"position", noise_test::vec(0, 5, 3)},
             {"components", {{{"type", "CharacterController"}, {"height", 1.8}, {"radius", 0.3}}}}});
        RoomWorld w(r);
        auto player = w.find("Player");
        auto cc = player->get<engine::CharacterController>();
        auto propCollider = w.prop()->get<engine::BoxCollider>();
        auto* world = engine::physics::world();
        // Puts the player on the prop and takes it away again, so each call makes a fresh contact.
        // The height of 0.9 is half the controller's 1.8, which brings its lower end to the floor.
        // One call runs six frames, 0.12 s.
        auto touch = [&] {
            player->transform().setPosition(engine::Vec3(0, 0.9f, 0));
            w.runFrames(3, 0.02f);
            player->transform().setPosition(engine::Vec3(0, 5, 3));
            w.runFrames(3, 0.02f);
        };
        w.runSeconds(1.0);
        ASSERT_TRUE(w.hexina()->hexinaHearObject) << type;
        touch();  // about 0.6 s after the noise
        EXPECT_FALSE(world->isCollisionIgnored(*propCollider, *cc)) << type;
        w.runSeconds(2.0);
        touch();
        EXPECT_TRUE(world->isCollisionIgnored(*propCollider, *cc)) << type;
    }
}

// The reset point lies at x = 20, z = 5, far from the fall at about x = 0, so the position shows
// the move. Landing on this surface must not call the hunter either.
TEST(NoiseMakers, AnArrowBelowTheMapIsPutBackAtTheResetPoint) {
    const MemberCase* c = &member("arrowFalls");
    RoomWorld w(roomFor(*c, "resetfloor"));
    w.runSeconds(0.6);
    const auto at = w.prop()->transform().position();
    EXPECT_NEAR(at.x, 20.0f, 0.1f);
    EXPECT_NEAR(at.z, 5.0f, 0.1f);
    EXPECT_FALSE(w.hexina()->hexinaHearObject);
}

// This surface is neither in kartongTrigger's list nor its wrong one: the sound plays, but the
// alert and the marker handover are left out.
TEST(NoiseMakers, ACardboardBoxOnTheAtticFloorOnlyThuds) {
    RoomWorld w(roomFor(member("kartongTrigger"), "golvVind"));
    w.runSeconds(1.0);
    EXPECT_EQ(w.sounds("thud"), 1);
    EXPECT_FALSE(w.hexina()->hexinaHearObject);
    EXPECT_EQ(w.count(kNoiseMakersOwnMarker), 0);
}

// --- a hunter root that is switched off ------------------------------------------------------

TEST(NoiseMakers, ASwitchedOffHunterRootIsPassedOverAndTheNoiseStillHappens) {
    struct Case {
        const char* type;
        bool hexinaActive, granpaActive;
    };
    // HandObjectFallsOnes alerts both hunters, so it comes twice, with a different one switched
    // off each time; the other must still be called.
    const Case cases[] = {
        {"objectFallFloor", false, true},         {"HandObjectFalls", false, true},
        {"HandObjectFallsOnes", false, true},     {"HandObjectFallsOnes", true, false},
        {"noiceObjectHexinaGranpa", false, true},
    };
    for (const auto& k : cases) {
        const MemberCase* c = &member(k.type);
        Room r = roomFor(*c, c->surfaces[0]);
        r.hexinaActive = k.hexinaActive;
        r.granpaActive = k.granpaActive;
        RoomWorld w(r);
        w.runSeconds(1.0);
        const std::string what =
            std::string(k.type) + (k.hexinaActive ? " without the old man" : " without her");
        EXPECT_EQ(w.hexina()->hexinaHearObject, k.hexinaActive) << what;
        // Hearing takes both an active root and a member that alerts this hunter: objectFallFloor
        // runs with this root on and still expects false.
        EXPECT_EQ(w.granpa()->hexinaHearObject, k.granpaActive && c->alertsGranpa) << what;
        EXPECT_EQ(w.count(c->shared ? kNoiseMakersSharedMarker : kNoiseMakersOwnMarker), 1) << what;
        EXPECT_EQ(w.sounds("thud"), c->sounds ? 1 : 0) << what;
        EXPECT_FALSE(w.errors()) << what;
    }
}

// objectFallFloor keeps the empty result of its lookup at the start, so it misses a root switched
// on later. The other three look again when they land.
TEST(NoiseMakers, OnlyMembersThatLookTheHuntersUpAgainHearFromARootSwitchedOnLater) {
    const std::pair<const char*, bool> cases[] = {
        {"objectFallFloor", false},
        {"HandObjectFalls", true},
        {"HandObjectFallsOnes", true},
        {"noiceObjectHexinaGranpa", true},
    };
    for (const auto& [type, hears] : cases) {
        Room r = roomFor(member(type), member(type).surfaces[0]);
        r.hexinaActive = false;
        RoomWorld w(r);
        w.runFrames(1, 0.02f);  // the maker has started and found no root
        // Walks the object list directly, because looking up a root that is switched off gives
        // nothing.
        for (const auto& o : w.engine.objects())
            if (o->name == "HexinaParent") o->setActive(true);
        w.runSeconds(1.0);
        EXPECT_EQ(w.hexina()->hexinaHearObject, hears) << type;
    }
}

// Losing the source may cost only the sound: the alert and the marker come as usual, and a log
// line names the object's path, the component type and the sound that could not play.
TEST(NoiseMakers, AMakerWithoutAnAudioSourceStillCallsTheHunters) {
    Room r = roomFor(member("objectFallFloor"), "floor");
    RoomWorld w(r);
    engine::destroy(*w.find("Trigger")->get<engine::AudioSource>());
    w.runSeconds(1.0);
    EXPECT_TRUE(w.hexina()->hexinaHearObject);
    EXPECT_EQ(w.count(kNoiseMakersOwnMarker), 1);
    EXPECT_TRUE(w.logged("Prop/Trigger#objectFallFloor: no AudioSource for thud"));
}

}  // namespace
