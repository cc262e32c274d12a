// What acts on the hunters from outside their heads: the train, the helicopter, the door and the
// board triggers; and the old woman's creaking floorboard, footsteps and small scripts.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "game/days/CheckExitDoors.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/HexinaFootstep.h"
#include "game/hunters/HexinaGoneText.h"
#include "game/hunters/HexinaHear.h"
#include "game/hunters/HexinaOrGranpaBreakWood.h"
#include "support/Fixture.h"

namespace {

// Everything here is met by a box the test moves into and out of a trigger at the origin.
constexpr const char* kHunterTriggersAssets = R"({ "clips": {
    "HouseDoorOpen": { "length": 1.0 }, "HouseDoorClose": { "length": 1.0 }, "Attack": { "length": 1.0 }
}, "sounds": {
    "creak": { "length": 0.5 }, "crack": { "length": 0.5 }, "step1": { "length": 0.2 }, "step2": { "length": 0.2 },
    "stepGrus": { "length": 0.2 }, "stepWater": { "length": 0.2 }, "plank": { "length": 0.2 }
} })";

// Builds the body that the test moves about. It is parked at x = 20, far outside the trigger box,
// which reaches from -1 to 1. Being kinematic, it is not pulled down by gravity and stays where
// the test puts it. The text has no trailing comma, so it has to come last in the list of objects.
std::string visitorObject(const std::string& name, const std::string& tag) {
    return R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [20, 1, 0], "components": [
        { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] }, { "type": "Rigidbody", "isKinematic": true } ] })";
}

// A scene with one trigger that carries the components under test, both hunters as disabled
// components under their parents, and the visitor. The strings are pasted into the JSON as they
// are: triggerComponents closes its list and must not end in a comma, while extra stands before
// the visitor and must end in one unless it is empty.
struct TriggerWorld : fixture::World {
    TriggerWorld(const std::string& triggerComponents, const std::string& name, const std::string& tag,
                 const std::string& extra = "")
        : name_(name) {
        const std::string visitorJson = visitorObject(name, tag);
        // The assets and templates are put in place before load, because the scene names clips
        // and, with a leading $, templates that have to exist by the time they are used.
        put("assets.json", kHunterTriggersAssets);
        put("templates/HexinaGranpaHearObj.json",
            R"({ "name": "HexinaGranpaHearObj", "tag": "noiseobject" })");
        put("templates/HexinaRagdoll.json", R"({ "name": "HexinaRagdoll" })");
        put("templates/GranpaRagdoll.json", R"({ "name": "GranpaRagdoll" })");
        load(R"({ "objects": [
            { "name": "Trigger", "position": [0, 1, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                { "type": "AudioSource", "playOnAwake": false }, )" +
             triggerComponents + R"( ] },
            { "name": "HexinaParent", "children": [ { "name": "Hexina", "components": [
                { "type": "EnemyAIHexina", "enabled": false } ] } ] },
            { "name": "GranpaParent", "children": [ { "name": "Granpa", "components": [
                { "type": "EnemyAIGrandpa", "enabled": false } ] } ] },
            { "name": "GameController", "components": [ { "type": "CheckExitDoors", "enabled": false } ] }, )" +
             extra + visitorJson + " ] }");
    }
    // The visitor may share its name with a hunter's object: it is the last one of that name.
    engine::Ref<engine::GameObject> visitor() const {
        engine::Ref<engine::GameObject> last;
        for (const auto& o : engine.objects())
            if (o->name == name_) last = engine::Ref<engine::GameObject>(o.get());
        return last;
    }
    // Puts the visitor in the middle of the trigger and runs three frames, so that the physics can
    // notice the overlap and the trigger's callbacks have run before the test looks at the result.
    void enter() {
        visitor()->transform().setPosition(engine::Vec3(0, 1, 0));
        runFrames(3);
    }
    // Takes the visitor back to its parking place. A test that wants a second entry has to call
    // this first, since a body that is already inside does not enter again.
    void leave() {
        visitor()->transform().setPosition(engine::Vec3(20, 1, 0));
        runFrames(3);
    }
    std::string name_;
    // Goes through the parent, because a visitor may also be called Hexina and a search by that
    // name alone could return it instead. The result is dereferenced unchecked, so the parent must
    // still be in the scene.
    EnemyAIHexina& hexina() {
        return *find("HexinaParent")->transform().find("Hexina")->gameObject().get<EnemyAIHexina>();
    }
    EnemyAIGrandpa& granpa() {
        return *find("GranpaParent")->transform().find("Granpa")->gameObject().get<EnemyAIGrandpa>();
    }
    // Counts the plays of one clip since the world began. It is a running total, so a second creak
    // shows as 2 and not as another 1.
    int sounds(const char* clip) const { return static_cast<int>(engine.trace().of("sound", clip).size()); }
};

TEST(TrainHit, KnocksOutTheHunterWhoseBodyItMeetsOnlyDuringTheTrainEscape) {
    struct Case {
        const char* name;
        const char* tag;
        bool escape;
        bool hexinaHit;
        bool granpaHit;
    };
    // The first four rows use lower-case names, which differ from the hunters' own objects, Hexina
    // and Granpa. The fifth differs from the first just in the capital H and must miss, so the
    // comparison is sensitive to case.
    const Case cases[] = {
        {"hexina", "hexina", true, true, false},   {"granpa", "granpa", true, false, true},
        {"hexina", "hexina", false, false, false}, {"granpa", "granpa", false, false, false},
        {"Hexina", "hexina", true, false, false},  // by the body's name, not by the tag
        {"Other", "granpa", true, false, false},
    };
    const std::string train = R"({ "type": "TrainHitHexinaAndGranpa", "hexina": "@HexinaParent/Hexina",
        "granpa": "@GranpaParent/Granpa", "gameController": "@GameController" })";
    for (const auto& c : cases) {
        TriggerWorld w(train, c.name, c.tag);
        // The component is disabled in this scene and serves as the holder of the flag, which the
        // test sets by hand before the body enters.
        w.find("GameController")->get<CheckExitDoors>()->trainEscapeIsOn = c.escape;
        w.runFrames(1);
        w.enter();
        const std::string what = std::string(c.name) + (c.escape ? " in the escape" : " outside it");
        EXPECT_EQ(w.hexina().hitByGun, c.hexinaHit) << what;
        EXPECT_EQ(w.granpa().hitByGun, c.granpaHit) << what;
    }
}

TEST(HeliHit, ReplacesTheHuntersInTheGameByRagdollsNeverInPractice) {
    // hunters is the stored choice of who is in the game: 0 for both, 1 for the old woman alone, 2
    // for the old man alone. Difficulty 4 is practice, where nobody is replaced even with both
    // chosen.
    struct Case {
        int difficulty;
        int hunters;
        bool hexinaGone;
        bool granpaGone;
    };
    const Case cases[] = {{1, 0, true, true},
                          {1, 1, true, false},
                          {1, 2, false, true},
                          {4, 0, false, false},
                          {3, 0, true, true}};
    const std::string heli =
        R"({ "type": "HeliHitHexinaGrandpa", "Hexina": "@HexinaParent", "Grandpa": "@GranpaParent",
        "hexinaRagdoll": "$HexinaRagdoll", "grandpaRagdoll": "$GranpaRagdoll", "HexinaPos": "@HexinaPos",
        "GrandpaPos": "@GrandpaPos" })";
    // The two points lie on opposite sides of the trigger, so the x of a ragdoll tells which point
    // it was placed at. The trailing comma is needed because the visitor's JSON follows.
    const std::string points =
        R"({ "name": "HexinaPos", "position": [5, 0, 0] }, { "name": "GrandpaPos", "position": [-5, 0, 0] }, )";
    for (const auto& c : cases) {
        // Both names run through the same rows, but the front alone acts. With HeliBack all the
        // expectations below turn false, whatever the difficulty and the choice of hunters.
        for (const char* name : {"HeliFront", "HeliBack"}) {
            TriggerWorld w(heli, name, "Untagged", points);
            // Both settings are stored before the first frame, so they are in place whether a
            // script reads them at its start or at the hit.
            w.engine.settings().setInt("DifficultyData", c.difficulty);
            w.engine.settings().setInt("hexinagrampsboth", c.hunters);
            w.runFrames(1);
            w.enter();
            const bool front = name == std::string("HeliFront");
            const std::string what = std::string(name) + " difficulty " + std::to_string(c.difficulty) +
                                     " hunters " + std::to_string(c.hunters);
            // A hunter counts as gone when its parent object is no longer found. For difficulty 1
            // with hunters 1, the front removes HexinaParent and leaves GranpaParent standing.
            EXPECT_EQ(!w.find("HexinaParent"), front && c.hexinaGone) << what;
            EXPECT_EQ(!w.find("GranpaParent"), front && c.granpaGone) << what;
            // An object spawned from a template carries the template's name with (Clone) added,
            // which keeps it apart from the template itself.
            auto hers = w.find("HexinaRagdoll(Clone)");
            EXPECT_EQ(static_cast<bool>(hers), front && c.hexinaGone) << what;
            // Guards the dereference for the rows without a ragdoll; whether there should be one
            // has already been checked above.
            if (hers) {
                EXPECT_NEAR(hers->transform().position().x, 5.0f, 1e-4f) << what;
            }
            EXPECT_EQ(static_cast<bool>(w.find("GranpaRagdoll(Clone)")), front && c.granpaGone) << what;
        }
    }
}

TEST(HunterDoorTrigger, OpensForTheOldWomanWhileSheStandsInItAndNeverForTheOldMan) {
    const std::string door = R"({ "type": "HexinaGranpaOpenDoorTrigger", "door": "@Door" })";
    // Automatic play is off, so a clip that is found playing was started by the trigger.
    const std::string doorObject =
        R"({ "name": "Door", "components": [ { "type": "Animation", "playAutomatically": false,
            "clips": ["HouseDoorOpen", "HouseDoorClose"] } ] }, )";
    {
        TriggerWorld w(door, "Hexina", "hexina", doorObject);
        auto animation = w.find("Door")->get<engine::Animation>();
        w.runFrames(1);
        w.enter();
        EXPECT_TRUE(animation->isPlaying("HouseDoorOpen"));
        // The opening clip lasts 1 s. After 2 s it can still be playing only if it was started
        // again while she stood there.
        w.runSeconds(2.0);
        EXPECT_TRUE(animation->isPlaying("HouseDoorOpen")) << "played again at every stay";
        w.leave();
        EXPECT_TRUE(animation->isPlaying("HouseDoorClose"));
    }
    {
        TriggerWorld w(door, "Granpa", "granpa", doorObject);
        auto animation = w.find("Door")->get<engine::Animation>();
        w.runFrames(1);
        w.enter();
        w.runSeconds(1.0);
        w.leave();
        // Asked without a name, this covers both clips, so neither the entry and stay nor the
        // leaving may have started one.
        EXPECT_FALSE(animation->isPlaying());
    }
}

TEST(BreakWood, AHunterBringsTheBoardDownWithOneCrack) {
    struct Case {
        const char* tag;
        bool breaks;
    };
    const Case cases[] = {{"hexina", true}, {"granpa", true}, {"Player", false}};
    for (const auto& c : cases) {
        // The board starts out kinematic and so hangs in place; breaking it means switching that
        // off and letting the physics take it.
        TriggerWorld w(R"({ "type": "Rigidbody", "isKinematic": true, "useGravity": false },
            { "type": "HexinaOrGranpaBreakWood", "BreakWoodSound": "crack" })",
                       "Visitor", c.tag);
        auto board = w.find("Trigger")->get<HexinaOrGranpaBreakWood>();
        auto body = w.find("Trigger")->get<engine::Rigidbody>();
        w.runFrames(1);
        w.enter();
        // Leaving and entering again gives the trigger a second chance to act. The count of one
        // crack below shows that a broken board ignores it.
        w.leave();
        w.enter();
        EXPECT_EQ(board->HaveBreaked, c.breaks) << c.tag;
        EXPECT_EQ(body->isKinematic, !c.breaks) << c.tag;
        EXPECT_EQ(w.sounds("crack"), c.breaks ? 1 : 0) << c.tag;
    }
}

// The floorboard component by itself, without a trailing comma, so that it can close the component
// list of the usual trigger as well as that of a second board.
constexpr const char* kBoard =
    R"({ "type": "HexinaHear", "Hexina": "@HexinaParent", "spawnObject": "$HexinaGranpaHearObj",
    "PlayerLjud": "creak" })";

// Gives the fields values opposite to those a heard creak leaves behind, so the checks prove that
// they were written and did not merely hold their defaults. For example, timerSearch starts at 4
// and must read 0 after the creak.
void prefill(game::HunterBlackboard& h) {
    h.hexinaHearObject = false;
    h.startTimerSearch = true;
    h.HexinaSearching = true;
    h.resetSafeTimer = true;
    h.timerSearch = 4.0f;
}

TEST(Floorboard, CreaksOnceForALongStayAndAgainAfterTenSeconds) {
    TriggerWorld w(kBoard, "Player", "Player");
    prefill(w.hexina());
    // He gets the same values as she does, so a flag that turned true on him would show that the
    // board had reached the wrong hunter.
    prefill(w.granpa());
    w.runFrames(1);
    w.enter();
    EXPECT_EQ(w.sounds("creak"), 1);
    EXPECT_TRUE(w.hexina().hexinaHearObject);
    EXPECT_FALSE(w.hexina().startTimerSearch);
    EXPECT_FALSE(w.hexina().HexinaSearching);
    EXPECT_FALSE(w.hexina().resetSafeTimer);
    EXPECT_EQ(w.hexina().timerSearch, 0.0f);
    EXPECT_FALSE(w.granpa().hexinaHearObject) << "she alone hears the board";
    auto marker = w.find("HexinaGranpaHearObj(Clone)");
    ASSERT_TRUE(marker);
    EXPECT_NEAR(marker->transform().position().y, 1.0f, 1e-4f);
    // Twice the ten seconds pass without the player stepping off. The count stays at 1, so the end
    // of the wait is not enough: a new entry is needed.
    w.runSeconds(20.0);
    EXPECT_EQ(w.sounds("creak"), 1);
    w.leave();
    w.enter();
    EXPECT_EQ(w.sounds("creak"), 2);
    // Quiet up to its 10 s, ready from then on.
    w.runSeconds(9.5);
    // This entry comes a little over 9.5 s after the second creak, the extra being the few frames
    // spent moving, and is therefore still too early.
    w.leave();
    w.enter();
    EXPECT_EQ(w.sounds("creak"), 2);
    // The flag reads true while the board is still quiet, so it must not be taken for readiness to
    // creak.
    EXPECT_TRUE(w.find("Trigger")->get<HexinaHear>()->KnarrOK);
    // Brings the time since the second creak past 10 s. The third creak also shows that the silent
    // entry at about 9.5 s did not start the wait afresh.
    w.runSeconds(0.5);
    w.leave();
    w.enter();
    EXPECT_EQ(w.sounds("creak"), 3);
}

TEST(Floorboard, OnlyThePlayerCreaksIt) {
    TriggerWorld w(kBoard, "Hexina", "hexina");
    w.runFrames(1);
    w.enter();
    EXPECT_EQ(w.sounds("creak"), 0);
    EXPECT_FALSE(w.find("HexinaGranpaHearObj(Clone)"));
}

TEST(Floorboard, TwoBoardsInASecondLeaveOneMarkerAtTheSecond) {
    // This box spans x from 5 to 7 and the first one from -1 to 1. They do not overlap, so one
    // jump leaves the first board and enters the second.
    const std::string second = R"({ "name": "Board2", "position": [6, 1, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "AudioSource", "playOnAwake": false }, )" +
                               std::string(kBoard) + " ] }, ";
    TriggerWorld w(kBoard, "Player", "Player", second);
    w.runFrames(1);
    w.enter();
    w.runSeconds(0.5);
    w.visitor()->transform().setPosition(engine::Vec3(6, 1, 0));
    w.runFrames(3);
    // Leaves time for the earlier marker to go before the markers are counted.
    w.runSeconds(1.0);
    EXPECT_EQ(w.sounds("creak"), 2);
    int markers = 0;
    // Walks the whole object list, since a search by name returns one object and could not reveal
    // a second marker. Objects already marked as destroyed may still be listed and are left out.
    for (const auto& o : w.engine.objects())
        if (o->name == "HexinaGranpaHearObj(Clone)" && !o->destroyed()) ++markers;
    EXPECT_EQ(markers, 1);
    EXPECT_NEAR(w.find("HexinaGranpaHearObj(Clone)")->transform().position().x, 6.0f, 1e-4f);
}

struct StepCase {
    bool grus;
    bool water;
    const char* clip;
};

TEST(HexinaFootstep, StepsSoundByTheSurfaceAndNotInPracticeOrWithoutHer) {
    // The last row sets both surface flags and expects the gravel clip, so walkGrus takes
    // precedence over walkWater.
    const StepCase cases[] = {{false, false, "step1"},
                              {true, false, "stepGrus"},
                              {false, true, "stepWater"},
                              {true, true, "stepGrus"}};
    for (const auto& c : cases) {
        // Two things silence her steps: difficulty 4, which is practice, and hunters set to 2, the
        // game without her. The value 1 leaves her in, so the last pair is heard.
        for (const auto& [difficulty, hunters, heard] :
             {std::tuple{1, 0, true}, {4, 0, false}, {2, 2, false}, {3, 1, true}}) {
            fixture::World w;
            w.put("assets.json", kHunterTriggersAssets);
            w.engine.settings().setInt("DifficultyData", difficulty);
            w.engine.settings().setInt("hexinagrampsboth", hunters);
            w.load(R"({ "objects": [ { "name": "HexinaModel", "components": [
                { "type": "AudioSource", "playOnAwake": false },
                { "type": "HexinaFootstep", "footstepHexina": ["step1"], "footstepGrusHexina": ["stepGrus"],
                  "footstepWaterHexina": ["stepWater"] } ] } ] })");
            auto steps = w.find("HexinaModel")->get<HexinaFootstep>();
            steps->walkGrus = c.grus;
            steps->walkWater = c.water;
            // The floor flag is set when neither of the others is, so the flags agree with one
            // another except in the row that sets both.
            steps->walkFloor = !c.grus && !c.water;
            steps->step();
            const std::string what = std::string(c.clip) + " difficulty " + std::to_string(difficulty);
            EXPECT_EQ(w.engine.trace().of("sound", c.clip).size(), heard ? 1u : 0u) << what;
            // The line above looks for the right clip; this one counts every clip, so a second
            // sound played along with the right one would fail here.
            EXPECT_EQ(w.engine.trace().of("sound").size(), heard ? 1u : 0u) << what;
        }
    }
}

TEST(HexinaFootstep, AnEmptyListPlaysNothingAndSaysSoOnce) {
    fixture::World w;
    w.put("assets.json", kHunterTriggersAssets);
    w.load(R"({ "objects": [ { "name": "HexinaModel", "components": [
        { "type": "AudioSource", "playOnAwake": false },
        { "type": "HexinaFootstep", "footstepHexina": ["step1", "step2"] } ] } ] })");
    auto steps = w.find("HexinaModel")->get<HexinaFootstep>();
    // The scene gives no gravel list, so this flag sends the steps to an empty one.
    steps->walkGrus = true;
    for (int k = 0; k < 3; ++k) steps->step();
    EXPECT_TRUE(w.engine.trace().of("sound").empty());
    int lines = 0;
    // Three steps were taken, yet one line is expected: the warning must not repeat at each step
    // and flood the log.
    for (const auto& l : w.logs())
        if (l.find("HexinaFootstep") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    // The floor list still draws from both its clips.
    steps->walkGrus = false;
    // If both clips are equally likely, the chance that 40 draws miss one of them is about 2 in
    // 2^40, so the random choice does not make this test unreliable.
    for (int k = 0; k < 40; ++k) steps->step();
    EXPECT_FALSE(w.engine.trace().of("sound", "step1").empty());
    EXPECT_FALSE(w.engine.trace().of("sound", "step2").empty());
}

TEST(HexinaGoneText, AMessageStaysFiveSecondsEachTimeItShows) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "Message", "components": [ { "type": "HexinaGoneText" } ] } ] })");
    auto message = w.find("Message");
    auto text = message->get<HexinaGoneText>();
    // The two waits bracket the five seconds: at 4.8 s the message still stands, at 5.2 s it is
    // gone.
    w.runSeconds(4.8);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_TRUE(text->textOnOff);
    w.runSeconds(0.4);
    EXPECT_FALSE(message->activeSelf());
    EXPECT_FALSE(text->textOnOff);
    // The timer goes back to zero as the message hides. Without that, the second showing below
    // would not get its full five seconds.
    EXPECT_EQ(text->timer, 0.0f);
    message->setActive(true);
    w.runSeconds(4.8);
    EXPECT_TRUE(message->activeSelf());
    w.runSeconds(0.4);
    EXPECT_FALSE(message->activeSelf());
}

TEST(stopHexina, DropsThePlanksStillHangingWhenSheWalksThroughAndGoes) {
    // The second plank is linked as planka2 but bears the name P2. The link alone does not bring
    // it down, so renaming a plank in a scene changes what happens here.
    const std::string planks = R"(
        { "name": "PlankaVind", "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] },
        { "name": "P2", "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] },
        { "name": "PlankaVind3", "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] }, )";
    for (const auto& [tag, acts] : {std::pair{"hexina", true}, {"Player", false}}) {
        TriggerWorld w(R"({ "type": "stopHexina", "planka1": "@PlankaVind", "planka2": "@P2",
            "planka3": "@PlankaVind3", "taBortPlanka": "plank" })",
                       "Visitor", tag, planks);
        auto p1 = w.find("PlankaVind");
        auto p2 = w.find("P2");
        auto p3 = w.find("PlankaVind3");
        w.runFrames(1);
        w.enter();
        EXPECT_EQ(!p1->get<engine::Rigidbody>()->isKinematic, acts) << tag;
        EXPECT_EQ(p1->tag == "plankawalk", acts) << tag;
        // No "PlankaVind2" in the scene: the second plank hangs on.
        EXPECT_TRUE(p2->get<engine::Rigidbody>()->isKinematic) << tag;
        // The third plank drops although the second was not found, so a missing plank does not end
        // the work early.
        EXPECT_EQ(p3->tag == "plankawalk", acts) << tag;
        // One sound for each plank that came down: the first and the third.
        EXPECT_EQ(w.sounds("plank"), acts ? 2 : 0) << tag;
        // The trigger removes itself once it has acted, so it cannot act twice. For the player it
        // stays.
        EXPECT_EQ(!w.find("Trigger"), acts) << tag;
    }
}

TEST(SmallHunterScripts, TheBatsTheTempMarkerAndTheGhostsSlowAttack) {
    TriggerWorld w(R"({ "type": "resetFloorTrigger", "bats": "@Bats", "triggerHolder": "@Holder" })",
                   "Player", "Player",
                   R"({ "name": "Bats", "active": false }, { "name": "Holder" },
                            { "name": "Temp", "components": [ { "type": "destroyTempNav" } ] },
                            { "name": "Ghost", "components": [ { "type": "Animation", "playAutomatically": false,
                                "clips": ["Attack"] }, { "type": "animationSpeed", "duskmaid": "@Ghost" } ] }, )");
    w.runFrames(1);
    EXPECT_FLOAT_EQ(w.find("Ghost")->get<engine::Animation>()->state("Attack").speed, 0.1f);
    w.enter();
    // Bats starts inactive and find passes over inactive objects, so finding it now means that it
    // was switched on. Holder is the reverse case.
    EXPECT_TRUE(w.find("Bats"));
    EXPECT_FALSE(w.find("Holder"));
    // The marker's time runs from the start of the scene. Together with the few frames before, the
    // two waits bracket five seconds: about 4.5 s and then 5.1 s.
    w.runSeconds(4.5);
    EXPECT_TRUE(w.find("Temp"));
    w.runSeconds(0.6);
    EXPECT_FALSE(w.find("Temp"));
}

}  // namespace
