// The noise protocol that the makers, traps and devices share: the alert's writes and the four
// forms of marker handover, driven as a maker drives them.
#include <gtest/gtest.h>

#include "NoiseScene.h"
#include "engine/audio/AudioSource.h"

using noise_test::Json;

namespace {

// A copy of a template carries the template's name plus "(Clone)", and a rename handover appends
// "Old" to that, so the name tells the live marker from the one on its way out.
constexpr const char* kNoiseHandoverCurrent = "TempNavObjects(Clone)";
constexpr const char* kNoiseHandoverOld = "TempNavObjects(Clone)Old";

// The maker stands away from the origin, at (2, 0, 3), so a marker left at the origin would fail
// the position check. The hunter's component is disabled, yet the alert tests still expect the
// writes to reach it.
struct HandoverWorld : fixture::World {
    HandoverWorld() {
        put("templates/TempNavObjects.json", R"({ "name": "TempNavObjects" })");
        put("templates/HexinaGranpaHearObj.json",
            R"({ "name": "HexinaGranpaHearObj", "tag": "noiseobject" })");
        load(R"({ "objects": [
            { "name": "Maker", "position": [2, 0, 3], "components": [ { "type": "AudioSource" } ] },
            { "name": "HexinaParent", "children": [
                { "name": "Hexina", "components": [ { "type": "EnemyAIHexina", "enabled": false } ] } ] } ] })");
        maker = find("Maker");
    }
    engine::Ref<engine::GameObject> tmpl(const char* name) {
        return engine::Ref<engine::GameObject>(engine.templateObject(name));
    }
    void markerNamed(const std::string& name, const char* tag = "Untagged") {
        engine.createObject(name)->tag = tag;
    }
    // Several objects may share a name, so this counts them all. One whose destroy is still
    // pending counts until the frame ends.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.objects())
            if (o->name == name && !o->destroyed()) ++n;
        return n;
    }
    // The rest of the handover runs as a step of a routine on the maker's object.
    void finish(game::Handover h) {
        maker->get<engine::AudioSource>()->startRoutine(game::finishHandover(std::move(h)));
    }
    engine::Ref<engine::GameObject> maker;
};

enum class Form { Rename, RenamePlacing, Trap };

// The two rename forms differ only in OnlyOld, which matters when a left-over marker is there
// without a current one: Clear then places nothing, ClearAndPlace places a new marker.
game::Handover handOver(HandoverWorld& w, Form f) {
    const auto tmpl = w.tmpl("TempNavObjects");
    const auto& at = w.maker->transform();
    switch (f) {
        case Form::Rename:
            return game::renameHandover(tmpl, kNoiseHandoverCurrent, at, game::OnlyOld::Clear);
        case Form::RenamePlacing:
            return game::renameHandover(tmpl, kNoiseHandoverCurrent, at, game::OnlyOld::ClearAndPlace);
        case Form::Trap:
            return game::trapHandover(tmpl, kNoiseHandoverCurrent, at);
    }
    return {};
}

struct HandoverCase {
    const char* what;
    Form form;
    bool current, old;  // markers before the handover
    // Right after the handover, and 1 s later.
    int currentNow, oldNow, currentLater, oldLater;
};

TEST(NoiseHandover, EachFormRenamesPlacesAndRemovesAtItsTimes) {
    // In the first row the marker is renamed and a new one placed, giving 1 and 1; after 1 s the
    // renamed one is gone, giving 1 and 0. The trap form starts the same way but leaves the
    // renamed one standing.
    const HandoverCase cases[] = {
        {"rename, a marker there", Form::Rename, true, false, 1, 1, 1, 0},
        {"rename, nothing there", Form::Rename, false, false, 1, 0, 1, 0},
        {"rename, only an old one (clear only)", Form::Rename, false, true, 0, 1, 0, 0},
        {"rename, only an old one (clear and place)", Form::RenamePlacing, false, true, 1, 1, 1, 0},
        {"trap, a marker there: the old one stays", Form::Trap, true, false, 1, 1, 1, 1},
        {"trap, nothing there", Form::Trap, false, false, 1, 0, 1, 0},
        {"trap, only an old one", Form::Trap, false, true, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        HandoverWorld w;
        if (c.current) w.markerNamed(kNoiseHandoverCurrent);
        if (c.old) w.markerNamed(kNoiseHandoverOld);
        auto h = handOver(w, c.form);
        // Destroys take effect at the end of the frame: until then the left-over one is still found.
        EXPECT_EQ(w.count(kNoiseHandoverCurrent), c.currentNow) << c.what;
        EXPECT_EQ(w.count(kNoiseHandoverOld), c.oldNow) << c.what;
        // The handover holds a marker only if it placed one, so it must be empty in the rows that
        // just clear an old one.
        EXPECT_EQ(static_cast<bool>(h.marker), c.currentNow == 1) << c.what;
        if (h.marker) {
            EXPECT_EQ(h.marker->transform().position(), engine::Vec3(2, 0, 3)) << c.what;
        }
        w.finish(std::move(h));
        // Runs of 0.4 s and 0.6 s put a check on each side of the half-second removal.
        w.runSeconds(0.4);
        // A renamed marker is still there before the half second is up.
        EXPECT_EQ(w.count(kNoiseHandoverOld), c.current ? 1 : 0) << c.what << ", 0.4 s on";
        w.runSeconds(0.6);
        EXPECT_EQ(w.count(kNoiseHandoverCurrent), c.currentLater) << c.what;
        EXPECT_EQ(w.count(kNoiseHandoverOld), c.oldLater) << c.what;
    }
}

// Each renamed marker has its own half second: a is renamed at 0 s and goes at 0.5 s, b is renamed
// at 0.2 s and goes at 0.7 s. The checks at 0.2, 0.6 and 0.9 s therefore see two, one and no old
// markers.
TEST(NoiseHandover, TwoRenameHandoversWithinHalfASecondLeaveOnlyTheNewest) {
    HandoverWorld w;
    w.markerNamed(kNoiseHandoverCurrent);
    // The reference follows its object through the rename and reads false once that object is
    // destroyed; the shared name could not tell a from b.
    auto a = w.engine.find(kNoiseHandoverCurrent);
    w.finish(handOver(w, Form::Rename));
    auto b = w.engine.find(kNoiseHandoverCurrent);
    w.runSeconds(0.2);
    w.finish(handOver(w, Form::Rename));
    auto c = w.engine.find(kNoiseHandoverCurrent);
    // For a while two objects carry the old name.
    EXPECT_EQ(w.count(kNoiseHandoverOld), 2);
    w.runSeconds(0.4);
    EXPECT_EQ(w.count(kNoiseHandoverOld), 1);
    w.runSeconds(0.3);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, kNoiseHandoverCurrent);
    EXPECT_EQ(w.count(kNoiseHandoverOld), 0);
}

// The sweep goes by tag, so the untagged bystander must survive. The new copy takes the same tag
// from its template and must not be swept with the others.
TEST(NoiseHandover, ASweepRemovesEveryNoiseObjectAndKeepsItsOwnCopy) {
    for (int before : {0, 1, 3}) {
        HandoverWorld w;
        for (int i = 0; i < before; ++i) w.markerNamed("Marker" + std::to_string(i), "noiseobject");
        w.markerNamed("Bystander");
        auto h = game::sweepHandover(w.tmpl("HexinaGranpaHearObj"), w.maker->transform());
        EXPECT_EQ(h.waits, before > 0) << before;
        ASSERT_TRUE(h.marker) << before;
        w.runFrames(1);
        EXPECT_EQ(w.engine.findAllWithTag("noiseobject").size(), 1u) << before;
        EXPECT_EQ(w.engine.findWithTag("noiseobject")->name, "HexinaGranpaHearObj(Clone)") << before;
        EXPECT_TRUE(w.engine.find("Bystander")) << before;
    }
}

TEST(NoiseHandover, AMakerThatSweptWaitsHalfASecond) {
    for (bool swept : {false, true}) {
        HandoverWorld w;
        if (swept) w.markerNamed("Older", "noiseobject");
        auto h = game::sweepHandover(w.tmpl("HexinaGranpaHearObj"), w.maker->transform());
        auto routine = game::finishHandover(std::move(h));
        // With nothing swept the routine reaches its end inside startRoutine, so it is already
        // over at the next check. After a sweep it still runs at 0.45 s and is done at 0.55 s.
        const auto id = w.maker->get<engine::AudioSource>()->startRoutine(std::move(routine));
        EXPECT_EQ(w.engine.scheduler().running(id), swept);
        w.runSeconds(0.45);
        EXPECT_EQ(w.engine.scheduler().running(id), swept);
        w.runSeconds(0.1);
        EXPECT_FALSE(w.engine.scheduler().running(id));
    }
}

struct AlertCase {
    const char* what;
    game::NoiseAlert alert;
    bool hear, startTimerSearch, searching, latch;
    float timer;
};

// The prefilled values make an untouched field visible: the latch and the 5 s timer survive
// kAlertHearEndAndStop, while kFullAlert clears the latch and sets the timer to 0.
TEST(NoiseAlert, EachVariantWritesOnlyItsFields) {
    // Before: not hearing, searching for 5 s, the latch set.
    const AlertCase cases[] = {
        {"full", game::kFullAlert, true, false, false, false, 0},
        {"keeping the search flag", game::kAlertKeepingSearchFlag, true, false, true, false, 0},
        {"keeping the latch", game::kAlertKeepingLatch, true, false, false, true, 0},
        {"hear, end and stop", game::kAlertHearEndAndStop, true, false, false, true, 5},
        {"hear, end and restart", game::kAlertHearEndAndRestart, true, false, true, true, 0},
    };
    for (const auto& c : cases) {
        HandoverWorld w;
        auto& her = *w.find("Hexina")->get<EnemyAIHexina>();
        noise_test::RoomWorld::prefill(her);
        // The alert is given the root while the component sits on its child, so it has to look
        // below the root.
        game::alertHunter(w.find("HexinaParent"), c.alert);
        EXPECT_EQ(her.hexinaHearObject, c.hear) << c.what;
        EXPECT_EQ(her.startTimerSearch, c.startTimerSearch) << c.what;
        EXPECT_EQ(her.HexinaSearching, c.searching) << c.what;
        EXPECT_EQ(her.resetSafeTimer, c.latch) << c.what;
        EXPECT_EQ(her.timerSearch, c.timer) << c.what;
    }
}

TEST(NoiseAlert, AMissingOrSwitchedOffRootIsPassedOverQuietly) {
    HandoverWorld w;
    auto& her = *w.find("Hexina")->get<EnemyAIHexina>();
    game::alertHunter({}, game::kFullAlert);
    // This world has no such root, so the lookup gives an empty reference, which alertHunter must
    // accept just as it accepts {}.
    EXPECT_FALSE(game::findGranpaRoot());
    game::alertHunter(game::findGranpaRoot(), game::kFullAlert);
    w.find("HexinaParent")->setActive(false);
    EXPECT_FALSE(game::findHexinaRoot());
    game::alertHunter(game::findHexinaRoot(), game::kFullAlert);
    EXPECT_FALSE(her.hexinaHearObject);
    w.runFrames(1);
    for (const auto& l : w.logs()) EXPECT_EQ(l.find("error"), std::string::npos) << l;
}

}  // namespace
