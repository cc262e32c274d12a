// Lifecycle hooks: order, deferral while inactive, enable at each activation, and the callback
// boundary for calls through empty handles.
#include <gtest/gtest.h>

#include "CoreTypes.h"
#include "engine/core/Dispatch.h"
#include "engine/physics/Collider.h"
#include "support/Fixture.h"

using coretest::hooks;
using coretest::hooksOf;
using coretest::Recorder;
using Strings = std::vector<std::string>;

namespace {

// Checks when the engine calls each lifecycle hook and what happens when a hook fails. Most tests
// load a scene or create objects, run a fixed number of frames and compare the hook entries that
// Recorder left in the engine's trace; clearing the trace between steps limits a comparison to
// what came after. The later tests use behaviours that read empty handles or throw, and look at
// the error lines in the same trace and at counters kept in the components.
struct Lifecycle : ::testing::Test {
    fixture::World w;
    Lifecycle() { coretest::registerTypes(w.engine); }
};

// A1 sits between A and B, so a parent's child comes before the parent's next sibling in the
// expected orders.
constexpr const char* kTree = R"({ "objects": [
    { "name": "A", "components": [ { "type": "TestRecorder", "frames": true } ],
      "children": [ { "name": "A1", "components": [ { "type": "TestRecorder", "frames": true } ] } ] },
    { "name": "B", "components": [ { "type": "TestRecorder", "frames": true } ] } ] })";

// Each component gets awake and onEnable as a pair before the next one wakes, while onSceneLoaded
// waits until the whole scene is awake. No start is logged by the load itself.
TEST_F(Lifecycle, LoadWakesInFileOrderAndStartsBeforeTheFirstFrame) {
    w.load(kTree);
    EXPECT_EQ(hooks(w.engine),
              (Strings{"A.awake", "A.onEnable", "A1.awake", "A1.onEnable", "B.awake", "B.onEnable",
                       "A.onSceneLoaded", "A1.onSceneLoaded", "B.onSceneLoaded"}));
    w.engine.trace().clear();
    w.runFrames(1);  // 1/60 s: no fixed step yet
    EXPECT_EQ(hooks(w.engine), (Strings{"A.start", "A1.start", "B.start", "A.update", "A1.update", "B.update",
                                        "A.lateUpdate", "A1.lateUpdate", "B.lateUpdate"}));
}

// Two frames of 1/60 s add up to 0.0333 s: one step of 0.02 is taken and 0.0133 s stays for the
// next frame.
TEST_F(Lifecycle, FixedStepsComeBeforeTheFrameAndFollowCreationOrder) {
    w.load(kTree);
    // Uses up the start hooks, so the frame compared below holds frame hooks alone.
    w.runFrames(1);
    w.engine.trace().clear();
    w.runFrames(1);  // the accumulator passes 0.02: one fixed step
    EXPECT_EQ(hooks(w.engine),
              (Strings{"A.fixedUpdate", "A1.fixedUpdate", "B.fixedUpdate", "A.update", "A1.update",
                       "B.update", "A.lateUpdate", "A1.lateUpdate", "B.lateUpdate"}));
}

TEST_F(Lifecycle, ComponentsAddedLaterRunAfterOlderOnes) {
    w.load(kTree);
    // A stands first in the tree, but its new component still updates last: the order is that of
    // the components' creation, not of their objects.
    auto late = w.find("A")->add<Recorder>();
    // Without a label both recorders on A would write "A.update" and could not be told apart.
    late->label = "A+";
    late->frames = true;
    w.runFrames(1);
    EXPECT_EQ(hooksOf(w.engine, "update"), (Strings{"A.update", "A1.update", "B.update", "A+.update"}));
}

TEST_F(Lifecycle, StartWaitsWhileInactiveAndEnableComesWithEveryActivation) {
    w.load(R"({ "objects": [ { "name": "P", "active": false, "components": [ { "type": "TestRecorder" } ],
        "children": [ { "name": "C", "components": [ { "type": "TestRecorder" } ] } ] } ] })");
    // The child is active itself but sits under an inactive parent, so it gets no hook either, not
    // even onSceneLoaded.
    w.runFrames(5);
    EXPECT_TRUE(hooks(w.engine).empty());

    // Lookups by name skip inactive objects, so P has to be taken from the object list.
    auto p = w.engine.objects().front().get();
    p->setActive(true);  // hooks run inside the call
    EXPECT_EQ(hooks(w.engine), (Strings{"P.awake", "P.onEnable", "C.awake", "C.onEnable"}));
    w.engine.trace().clear();
    w.runFrames(1);
    EXPECT_EQ(hooks(w.engine), (Strings{"P.start", "C.start"}));

    w.engine.trace().clear();
    p->setActive(false);
    p->setActive(true);
    w.runFrames(3);
    // The second activation brings onEnable again but neither awake nor start; those two come once
    // in a component's life. The parent goes before the child in both directions.
    EXPECT_EQ(hooks(w.engine), (Strings{"P.onDisable", "C.onDisable", "P.onEnable", "C.onEnable"}));
}

TEST_F(Lifecycle, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
    w.load(
        R"({ "objects": [ { "name": "D", "components": [ { "type": "TestRecorder", "enabled": false } ] } ] })");
    w.runFrames(3);
    // The object is active, so awake runs; onEnable, onSceneLoaded and start do not reach the
    // disabled component.
    EXPECT_EQ(hooks(w.engine), (Strings{"D.awake"}));

    auto r = w.find("D")->get<Recorder>();
    r->frames = true;
    r->setEnabled(true);
    // Three frames have left 0.01 s in the accumulator (0.05 less two steps of 0.02); this one
    // makes it 0.0267, so a fixed step runs, after start and before update.
    w.runFrames(1);
    r->setEnabled(false);
    w.runFrames(2);
    EXPECT_EQ(hooks(w.engine), (Strings{"D.awake", "D.onEnable", "D.start", "D.fixedUpdate", "D.update",
                                        "D.lateUpdate", "D.onDisable"}));
}

TEST_F(Lifecycle, AStartThatWasQueuedWaitsIfTheObjectGoesInactiveFirst) {
    auto o = w.engine.createObject("Q");
    o->add<Recorder>();
    // The start is still pending here, so the engine has to look at the object's state when it
    // runs the queue, not when it fills it.
    o->setActive(false);
    w.runFrames(2);
    EXPECT_EQ(hooksOf(w.engine, "start"), Strings{});
    o->setActive(true);
    // The start skipped above must not be lost: it comes with the first frame after the
    // activation, and once.
    w.runFrames(1);
    EXPECT_EQ(hooksOf(w.engine, "start"), (Strings{"Q.start"}));
}

// Reads other objects in its create hook, as game code does to find its partners.
class Seeker : public engine::Behaviour {
public:
    std::string seek;
    bool found = false;
    static void describe(engine::Schema<Seeker>& s) { s.field("seek", &Seeker::seek); }

protected:
    // The result is stored because the test can only look after the load, when a lookup would
    // succeed in any case.
    void awake() override { found = static_cast<bool>(engine::find(seek)); }
};

TEST_F(Lifecycle, CreateHooksSeeTheWholeSceneThatIsLoading) {
    w.engine.registry().add<Seeker>("TestSeeker");
    // First looks for an object further down the file, which works only if the whole scene is
    // built before the first awake runs.
    w.load(R"({ "objects": [
        { "name": "First", "components": [ { "type": "TestSeeker", "seek": "Later" } ] },
        { "name": "Hidden", "active": false },
        { "name": "Later", "components": [ { "type": "TestSeeker", "seek": "First" } ] },
        { "name": "Third", "components": [ { "type": "TestSeeker", "seek": "Hidden" } ] } ] })");
    EXPECT_TRUE(w.find("First")->get<Seeker>()->found);
    EXPECT_TRUE(w.find("Later")->get<Seeker>()->found);
    EXPECT_FALSE(w.find("Third")->get<Seeker>()->found);  // inactive objects stay unseen
}

TEST_F(Lifecycle, AHookThatActivatesALaterObjectWakesItOnce) {
    class Activator : public engine::Behaviour {
    protected:
        // Walks the object list because find() would not see the inactive Sleeper.
        void awake() override {
            for (const auto& o : gameObject().engine().objects())
                if (o->name == "Sleeper") o->setActive(true);
        }
    };
    w.engine.registry().add<Activator>("TestActivator");
    // Waker comes first in the file, so Sleeper is activated while the load is still waking
    // objects. When the load gets to Sleeper it must not wake it a second time, hence one awake
    // and one onEnable below.
    w.load(R"({ "objects": [ { "name": "Waker", "components": [ { "type": "TestActivator" } ] },
        { "name": "Sleeper", "active": false, "components": [ { "type": "TestRecorder" } ] } ] })");
    w.runFrames(1);
    EXPECT_EQ(hooks(w.engine),
              (Strings{"Sleeper.awake", "Sleeper.onEnable", "Sleeper.onSceneLoaded", "Sleeper.start"}));
}

// --- the callback boundary ---------------------------------------------------------------------

class Broken : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    bool failInStart = false;
    int tries = 0;
    int reached = 0;
    static void describe(engine::Schema<Broken>& s) {
        s.field("target", &Broken::target).field("failInStart", &Broken::failInStart);
    }

protected:
    void start() override {
        if (failInStart) (void)target->name;
    }
    // Reading through the empty handle throws, so tries counts the calls and reached the calls
    // that got past the read. Unequal counts show that the hook was left halfway.
    void update() override {
        ++tries;
        (void)target->name;
        ++reached;
    }
};

// B1 fails in start and again in every update: one line for its field. B2, of the same type with the
// same fault, has a line of its own.
TEST_F(Lifecycle, AnEmptyHandleIsLoggedOncePerObjectAndFieldAndTheNextComponentRuns) {
    w.engine.registry().add<Broken>("TestBroken");
    // B1 fails first in start, so its single line names start and its failures in update add
    // nothing. B2 first fails in update, and its line names that hook.
    w.load(R"({ "objects": [
        { "name": "B1", "components": [ { "type": "TestBroken", "failInStart": true } ] },
        { "name": "B2", "components": [ { "type": "TestBroken" } ] },
        { "name": "After", "components": [ { "type": "TestCounter" } ] } ] })");
    w.runFrames(5);

    const auto errors = coretest::errorLogs(w.engine);
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("TestBroken"), std::string::npos);
    EXPECT_NE(errors[0].find("start"), std::string::npos);
    EXPECT_NE(errors[0].find("target"), std::string::npos);
    EXPECT_NE(errors[0].find("'B1'"), std::string::npos);
    EXPECT_NE(errors[1].find("update"), std::string::npos);
    EXPECT_NE(errors[1].find("target"), std::string::npos);
    EXPECT_NE(errors[1].find("'B2'"), std::string::npos);
    for (const char* name : {"B1", "B2"}) {
        auto b = w.find(name)->get<Broken>();
        // Five tries in five frames: a failing behaviour stays enabled and is called again each
        // frame.
        EXPECT_EQ(b->tries, 5) << name;
        EXPECT_EQ(b->reached, 0) << name;
    }
    EXPECT_EQ(w.find("After")->get<coretest::Counter>()->updates, 5);
}

// Reads through one of its empty handles, chosen by `which`.
class Dangling : public engine::Behaviour {
public:
    int which = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Collider> zone;
    static void describe(engine::Schema<Dangling>& s) {
        s.field("which", &Dangling::which).field("target", &Dangling::target).field("zone", &Dangling::zone);
    }

protected:
    // Each value of which gets its empty handle in another way: two fields, a typed get, a find by
    // path, a find by tag and a get by type name. The log line has to describe the handle by where
    // it came from.
    void update() override {
        if (which == 0) (void)target->name;
        if (which == 1) (void)zone->isTrigger;
        if (which == 2) (void)gameObject().get<engine::BoxCollider>()->size;
        if (which == 3) (void)engine::find("Nowhere/Door")->name;
        if (which == 4) (void)engine::findWithTag("NoSuchTag")->name;
        if (which == 5) (void)gameObject().get("TestCounter")->gameObject();
    }
};

TEST_F(Lifecycle, AMissingReferenceNamesTheComponentTheFieldAndTheTypeItHolds) {
    w.engine.registry().add<Dangling>("TestDangling");
    for (int which = 0; which < 6; ++which)
        w.engine.createObject("D" + std::to_string(which))->add<Dangling>()->which = which;
    // The second frame repeats the six failures and must add no line. These objects were made in
    // code, so their lines carry no file.
    w.runFrames(2);
    EXPECT_EQ(
        coretest::errorLogs(w.engine),
        (Strings{
            "error: missing reference: TestDangling on 'D0', update: target (GameObject) is empty",
            "error: missing reference: TestDangling on 'D1', update: zone (Collider) is empty",
            "error: missing reference: TestDangling on 'D2', update: a lookup result (BoxCollider) "
            "is empty",
            "error: missing reference: TestDangling on 'D3', update: find(\"Nowhere/Door\") (GameObject) "
            "is empty",
            "error: missing reference: TestDangling on 'D4', update: findWithTag(\"NoSuchTag\") "
            "(GameObject) is empty",
            "error: missing reference: TestDangling on 'D5', update: get(\"TestCounter\") (Component) "
            "is empty"}));
}

// Two loaded objects of one type with the same empty field: each has its line, with its file and line.
TEST_F(Lifecycle, AMissingReferenceOfALoadedObjectNamesItsFileAndLineForEachObject) {
    w.engine.registry().add<Dangling>("TestDangling");
    w.load(R"({ "objects": [
        { "name": "Shelf", "children": [
            { "name": "Left", "components": [ { "type": "TestDangling" } ] },
            { "name": "Right", "components": [ { "type": "TestDangling" } ] } ] },
        { "name": "Wired", "components": [ { "type": "TestDangling", "target": "@Shelf" } ] } ] })",
           "Room");
    w.runFrames(3);
    EXPECT_EQ(
        coretest::errorLogs(w.engine),
        (Strings{"error: missing reference: TestDangling on 'Shelf/Left' (scenes/Room.json:3), update: "
                 "target (GameObject) is empty",
                 "error: missing reference: TestDangling on 'Shelf/Right' (scenes/Room.json:4), update: "
                 "target (GameObject) is empty"}));
    // A copy says the line of the object it was copied from.
    ASSERT_TRUE(engine::instantiate(w.find("Shelf/Left")));
    // The copy counts as an object of its own: it gets a line although the same field at the same
    // file line was reported for Shelf/Left.
    w.runFrames(1);
    const auto errors = coretest::errorLogs(w.engine);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[2],
              "error: missing reference: TestDangling on 'Left(Clone)' (scenes/Room.json:3), update: target "
              "(GameObject) is empty");
}

TEST_F(Lifecycle, AnUnexpectedErrorInAHookIsLoggedAndTheFrameGoesOn) {
    class Thrower : public engine::Behaviour {
    protected:
        void update() override { throw std::runtime_error("boom"); }
    };
    w.engine.registry().add<Thrower>("TestThrower");
    auto o = w.engine.createObject("T");
    o->add<Thrower>();
    // Placed after Thrower on the same object, so its two updates show that the exception ends one
    // hook and not the object's turn or the frame.
    auto c = o->add<coretest::Counter>();
    w.runFrames(2);
    EXPECT_EQ(c->updates, 2);
    ASSERT_FALSE(coretest::errorLogs(w.engine).empty());
    const std::string line = coretest::errorLogs(w.engine).front();
    EXPECT_NE(line.find("TestThrower on 'T'"), std::string::npos) << line;
    EXPECT_NE(line.find("boom"), std::string::npos) << line;
    // The prefix must appear once, even though the text passes through both the error handling and
    // the log.
    EXPECT_EQ(line.find("error: error:"), std::string::npos) << line;
}

// Contact reports reach disabled behaviours, but only the ones that take them.
class Hit : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    int hits = 0;
    static void describe(engine::Schema<Hit>& s) { s.field("target", &Hit::target); }

protected:
    void onParticleCollision(engine::GameObject&) override {
        // Counted before the read that fails, so the test can tell that the hook was entered.
        ++hits;
        (void)target->name;
    }
};

TEST_F(Lifecycle, ReportsReachDisabledBehavioursThatOverrideTheHook) {
    w.engine.registry().add<Hit>("TestHit");
    auto o = w.engine.createObject("Target");
    auto other = w.engine.createObject("Emitter");
    auto hit = o->add<Hit>();
    o->add<Recorder>();
    hit->setEnabled(false);
    // The report passes through the callback boundary as well: the empty target ends up in the log
    // and no exception reaches the test.
    engine::Dispatch::toObject(*o, [&](engine::Behaviour& b) { engine::Dispatch::particleHit(b, *other); });
    EXPECT_EQ(hit->hits, 1);
    EXPECT_TRUE(w.logged("onParticleCollision"));
    EXPECT_TRUE(w.logged("target"));
}

}  // namespace
