// Routines and invocation by name: waits against the clock and the host rules.
#include <functional>

#include <gtest/gtest.h>

#include "CoreTypes.h"
#include "support/Fixture.h"

using Strings = std::vector<std::string>;

namespace {

// Emits "routine <what>" into the trace when its frame is freed, so a test sees a dropped routine go.
struct FrameWatch {
    std::string what;
    // The watch is a local of the routine, so this runs when the routine ends normally and also
    // when its frame is destroyed in the middle of a wait. The trace entry is the same in both
    // cases.
    ~FrameWatch() {
        // A frame can be freed when no engine is current, and then there is no trace to write to.
        if (auto* e = engine::Engine::current()) e->trace().emit("routine", what + " freed");
    }
};

// A component whose routines leave marks the tests can read: steps counts the waits that were
// passed, began and done bracket a single wait, and notes go into the engine's trace. A routine is
// a member of one Runner but can be started on another, which is how the tests tell its owner from
// its host.
class Runner : public engine::Behaviour {
public:
    int steps = 0;
    bool began = false;
    bool done = false;
    double doneAt = -1;
    // No test sets this handle, and brokenChild depends on that.
    engine::Ref<engine::GameObject> target;

    static void describe(engine::Schema<Runner>& s) { s.field("target", &Runner::target); }

    // The mark before the first wait is set as soon as the routine is started. With a wait of 0.1
    // the steps come at about 0.1 and 0.2 seconds, so a routine dropped at 0.05 leaves 0 steps and
    // one left alone reaches 2.
    engine::Routine twoSteps(float wait) {
        began = true;
        co_await engine::seconds(wait);
        ++steps;
        co_await engine::seconds(wait);
        ++steps;
    }
    // Takes the name by value, so the routine's frame owns its copy. The wait is far longer than
    // any test runs, so a "freed" entry from here means that the routine was dropped and not that
    // it finished.
    engine::Routine watched(std::string name) {
        FrameWatch watch{name};
        co_await engine::seconds(100.0f);
        ++steps;
    }
    engine::Routine deactivatesItsHost() {
        co_await engine::nextFrame();
        // This is called from inside the routine that it drops, so the frame cannot go at this
        // point; it has to last at least until the next wait.
        gameObject().setActive(false);
        ++steps;  // the step in progress completes
        co_await engine::nextFrame();
        ++steps;
    }
    enum class Kind { Scaled, Real, Frame };
    // Only one of the three waits matches the kind, so the routine waits exactly once before it
    // marks itself done.
    engine::Routine waitFor(Kind kind, float s) {
        began = true;
        if (kind == Kind::Scaled) co_await engine::seconds(s);
        if (kind == Kind::Real) co_await engine::realSeconds(s);
        if (kind == Kind::Frame) co_await engine::nextFrame();
        done = true;
        doneAt = engine::time().unscaledTime();
    }
    engine::Routine child(float s) {
        note("child begins");
        co_await engine::seconds(s);
        note("child ends");
    }
    // Awaits another routine in the middle of its own. The notes around that await and around the
    // frame wait after it let a test compare the frames in which each part ran.
    engine::Routine parent(float s) {
        note("parent begins");
        co_await child(s);
        note("parent goes on");
        co_await engine::nextFrame();
        note("parent ends");
    }
    // The co_return is what makes this a coroutine although it never waits. Whoever awaits it must
    // go on without losing a frame.
    engine::Routine noWaits() {
        note("no waits");
        co_return;
    }
    // Gets through a child that ends at once, then waits itself. With middle() above it this makes
    // a chain three routines deep, with a watch in the two that can be caught waiting.
    engine::Routine grandchild() {
        FrameWatch watch{"grandchild"};
        co_await noWaits();
        co_await engine::seconds(0.2f);
        ++steps;
    }
    engine::Routine middle() {
        FrameWatch watch{"middle"};
        co_await grandchild();
        ++steps;
    }
    // Waits a frame first, so the failure comes while the scheduler is resuming the routine and
    // not inside the call that started it. Reading through the empty target ends the routine, and
    // the note is not reached.
    engine::Routine brokenChild() {
        co_await engine::nextFrame();
        (void)target->name;
        note("unreachable");
    }
    engine::Routine brokenParent() {
        co_await brokenChild();
        note("parent after the broken child");
    }

    // Stores the frame number as the event's detail, which lets a test check that two notes fell
    // in the same frame or one apart.
    void note(const std::string& what) {
        gameObject().engine().trace().emit("routine", what, std::to_string(engine::time().frameCount()));
    }
};

// Returns the names of the routine events in the order they were emitted. Frame numbers are left
// out, so the result can be compared with a plain list.
std::vector<std::string> routineLog(engine::Engine& e) {
    std::vector<std::string> out;
    for (const auto& ev : e.trace().events())
        if (ev.kind == "routine") out.push_back(ev.name);
    return out;
}

// Gives each test one active object, Host, with one Runner on it. Both are held as Refs, which
// test false once the thing they refer to is destroyed, so a test can look at them after a
// destroy.
struct Routines : ::testing::Test {
    fixture::World w;
    engine::Ref<engine::GameObject> host;
    engine::Ref<Runner> runner;
    Routines() {
        coretest::registerTypes(w.engine);
        // The scene test names the component "TestRunner" in its text, so it must be registered
        // under that name.
        w.engine.registry().add<Runner>("TestRunner");
        host = w.engine.createObject("Host");
        runner = host->add<Runner>();
    }
};

struct HostRule {
    const char* name;
    std::function<void(Routines&)> act;
    int steps;  // after a long run
};

class HostRules : public Routines, public ::testing::WithParamInterface<HostRule> {};

// The action comes at 0.05 seconds, inside the first 0.1 second wait, so no step has been made
// yet. The long run afterwards leaves time for both steps if the routine survived.
TEST_P(HostRules, DecideWhetherPendingStepsRun) {
    runner->startRoutine(runner->twoSteps(0.1f));
    w.runSeconds(0.05);
    GetParam().act(*this);
    w.runSeconds(1.0);
    // Some actions destroy the host, and then there is nothing to switch back on.
    if (host) {
        host->setActive(true);  // coming back does not bring a dropped routine back
        w.runSeconds(1.0);
    }
    // A destroyed runner cannot be asked, so it counts as 0 steps.
    EXPECT_EQ(runner ? runner->steps : 0, GetParam().steps);
}

// Disabling the component leaves its routine running, while an inactive host drops it, whether the
// host itself was switched off or its parent.
INSTANTIATE_TEST_SUITE_P(
    Routines, HostRules,
    ::testing::Values(HostRule{"Nothing", [](Routines&) {}, 2},
                      HostRule{"DeactivateHost", [](Routines& t) { t.host->setActive(false); }, 0},
                      HostRule{"DeactivateParent",
                               [](Routines& t) {
                                   auto p = t.w.engine.createObject("Parent");
                                   t.host->transform().setParent(&p->transform());
                                   p->setActive(false);
                                   // Parent is back on before another frame runs, and still 0
                                   // steps are expected. The routine has to be dropped at the
                                   // moment of deactivation, since a check at the next resume
                                   // would find the host active.
                                   p->setActive(true);
                               },
                               0},
                      HostRule{"DestroyHost", [](Routines& t) { t.w.engine.destroy(*t.host); }, 0},
                      HostRule{"DisableComponent", [](Routines& t) { t.runner->setEnabled(false); }, 2},
                      HostRule{"DestroyTheComponentItBelongsTo",
                               [](Routines& t) { engine::destroy(*t.runner); }, 0},
                      HostRule{"StopIt", [](Routines& t) { t.runner->stopAllRoutines(); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, StoppingOneByItsIdLeavesTheOthersRunning) {
    auto second = host->add<Runner>();
    const auto first = runner->startRoutine(runner->twoSteps(0.1f));
    const auto other = second->startRoutine(second->twoSteps(0.1f));
    const auto third = runner->startRoutine(runner->watched("third"));
    // An id of 0 means that nothing was started, so a running routine must have another.
    EXPECT_TRUE(first != 0 && other != 0 && third != 0);
    EXPECT_TRUE(first != other && other != third && first != third);
    w.runSeconds(0.05);
    runner->stopRoutine(first);
    // The ids are all nonzero, so their sum equals none of them. Stopping an unknown id must do
    // nothing, and the checks below show that the other two still run.
    runner->stopRoutine(first + other + third);  // no such routine
    EXPECT_FALSE(w.engine.scheduler().running(first));
    EXPECT_TRUE(w.engine.scheduler().running(other));
    EXPECT_TRUE(w.engine.scheduler().running(third));
    w.runSeconds(1.0);
    EXPECT_EQ(runner->steps, 0);
    EXPECT_EQ(second->steps, 2);
    EXPECT_EQ(routineLog(w.engine), Strings{});  // the third still waits
    second->stopRoutine(third);                  // any component may stop it by its id
    // The log is read only after a frame has run, so the freeing may be put off until the
    // scheduler's next turn.
    w.runFrames(1);
    EXPECT_EQ(routineLog(w.engine), Strings{"third freed"});
}

TEST_F(Routines, TheStepInProgressCompletesAfterItsHostGoesInactive) {
    runner->startRoutine(runner->deactivatesItsHost());
    w.runFrames(3);
    host->setActive(true);
    w.runFrames(3);
    // One step and not two: the step that switched the host off finished, and the wait after it
    // was never resumed, even with the host active again.
    EXPECT_EQ(runner->steps, 1);
}

TEST_F(Routines, StartingOnAnInactiveObjectDoesNothing) {
    host->setActive(false);
    // A return of 0 says that no routine was started. Since began stays false too, the body has
    // not run even as far as its first wait, and reactivating the host does not start it late.
    EXPECT_EQ(runner->startRoutine(runner->twoSteps(0.1f)), 0u);
    host->setActive(true);
    w.runSeconds(1.0);
    EXPECT_FALSE(runner->began);
    EXPECT_EQ(runner->steps, 0);
}

TEST_F(Routines, TheHostIsTheObjectItWasStartedOnNotTheOneWhoseMemberItIs) {
    auto other = w.engine.createObject("Owner");
    auto owner = other->add<Runner>();
    // The body works on Owner's runner, but startRoutine is called on Host's, and that call
    // decides the host. Switching Owner off therefore changes nothing.
    runner->startRoutine(owner->twoSteps(0.1f));  // runs on Host
    other->setActive(false);
    w.runSeconds(0.5);
    EXPECT_EQ(owner->steps, 2);

    auto second = w.engine.createObject("Owner2")->add<Runner>();
    runner->startRoutine(second->twoSteps(0.1f));
    // The reverse: Owner2 stays active, but the object that the routine was started on goes
    // inactive, and that drops it.
    host->setActive(false);
    w.runSeconds(0.5);
    EXPECT_EQ(second->steps, 0);
}

TEST_F(Routines, ARoutineWhoseComponentIsDestroyedStopsInsteadOfRunningOnIt) {
    auto other = w.engine.createObject("Owner");
    auto owner = other->add<Runner>();
    runner->startRoutine(owner->twoSteps(0.1f));
    // Host stays alive and active, so the host rules alone would let this routine go on. It has to
    // stop because the component whose member it is has gone.
    w.engine.destroy(*other);
    w.runSeconds(0.5);  // would resume on freed memory
    EXPECT_FALSE(owner);
    // The stopped routine must be removed from the scheduler as well and not just skipped each
    // frame.
    EXPECT_EQ(w.engine.scheduler().count(), 0u);
    EXPECT_TRUE(w.logged("routine on 'Host' stopped"));
}

struct WaitCase {
    const char* name;
    Runner::Kind kind;
    float amount;
    float timeScale;
    double notYet;  // unscaled seconds at which it has not ended
    double by;      // ... and by which it has
};

class Waits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

// Brackets the end of a wait between two moments: not done after notYet seconds, done after by
// seconds. The run times are unscaled, so the time scale affects only the wait itself.
TEST_P(Waits, EndWhenTheirClockSaysSo) {
    const WaitCase& c = GetParam();
    w.engine.setTimeScale(c.timeScale);
    runner->startRoutine(runner->waitFor(c.kind, c.amount));
    EXPECT_TRUE(runner->began);
    w.runSeconds(c.notYet);
    EXPECT_FALSE(runner->done);
    w.runSeconds(c.by - c.notYet);
    // A negative by marks a wait that must never end, and then done is expected to be still false.
    EXPECT_EQ(runner->done, c.by > 0) << "at " << w.engine.time().unscaledTime();
}

// One scaled second at half speed takes two real ones, hence 1.95 and 2.05 for ScaledAtHalf. Real
// waits ignore the scale and keep 0.95 and 1.05 at a scale of 0.5 and of 0. A wait for the next
// frame ends even when scaled time stands still.
INSTANTIATE_TEST_SUITE_P(
    Routines, Waits,
    ::testing::Values(WaitCase{"Scaled", Runner::Kind::Scaled, 1.0f, 1.0f, 0.95, 1.05},
                      WaitCase{"ScaledAtHalf", Runner::Kind::Scaled, 1.0f, 0.5f, 1.95, 2.05},
                      WaitCase{"ScaledAtZeroNeverEnds", Runner::Kind::Scaled, 0.1f, 0.0f, 10.0, -1},
                      WaitCase{"RealAtZero", Runner::Kind::Real, 1.0f, 0.0f, 0.95, 1.05},
                      WaitCase{"RealAtHalf", Runner::Kind::Real, 1.0f, 0.5f, 0.95, 1.05},
                      WaitCase{"NextFrameAtZero", Runner::Kind::Frame, 0, 0.0f, 0, 1.0 / 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, AScaledWaitResumesOnceTheScaleComesBack) {
    runner->startRoutine(runner->waitFor(Runner::Kind::Scaled, 0.5f));
    w.runSeconds(0.25);
    w.engine.setTimeScale(0);
    // The wait has used 0.25 of its 0.5 seconds, and five seconds at scale 0 add nothing to that.
    // The last run brings it to 0.55, just past the end.
    w.runSeconds(5.0);
    EXPECT_FALSE(runner->done);
    w.engine.setTimeScale(1);
    w.runSeconds(0.3);
    EXPECT_TRUE(runner->done);
}

TEST_F(Routines, WaitingOnAnotherRoutineGoesOnInTheFrameItEnds) {
    runner->startRoutine(runner->parent(0.1f));
    EXPECT_EQ(routineLog(w.engine),
              (Strings{"parent begins", "child begins"}));  // at once, up to the first wait
    w.runSeconds(0.5);
    EXPECT_EQ(routineLog(w.engine),
              (Strings{"parent begins", "child begins", "child ends", "parent goes on", "parent ends"}));
    const auto& ev = w.engine.trace().events();
    auto frameOf = [&](const std::string& what) {
        for (const auto& e : ev)
            if (e.kind == "routine" && e.name == what) return e.detail;
        return std::string();
    };
    // The parent resumes in the same frame in which its child ends; only its own wait for the next
    // frame moves it on by one.
    EXPECT_EQ(frameOf("child ends"), frameOf("parent goes on"));
    EXPECT_EQ(std::stoi(frameOf("parent ends")), std::stoi(frameOf("parent goes on")) + 1);
}

TEST_F(Routines, AChainRunsThroughChildrenWithoutWaitsAndGoesAsAWhole) {
    runner->startRoutine(runner->middle());
    // The innermost routine has already run during the start, before any frame, because nothing in
    // front of it waits.
    EXPECT_EQ(routineLog(w.engine), (Strings{"no waits"}));
    w.runSeconds(0.5);
    // One step from the grandchild after its 0.2 seconds and one from middle, which resumed when
    // the grandchild ended. The inner frame is freed first.
    EXPECT_EQ(runner->steps, 2);
    EXPECT_EQ(routineLog(w.engine), (Strings{"no waits", "grandchild freed", "middle freed"}));

    // Empties the trace so the second run's entries can be compared without those of the first.
    w.engine.trace().clear();
    runner->startRoutine(runner->middle());
    w.runSeconds(0.1);
    host->setActive(false);  // while the grandchild waits
    EXPECT_EQ(routineLog(w.engine), (Strings{"no waits"}));
    // Deactivating the host drops the whole chain, but the frames are freed only when the next
    // frame runs, again from the inside out. The step count stays at 2 from the first run.
    w.runFrames(1);
    EXPECT_EQ(routineLog(w.engine), (Strings{"no waits", "grandchild freed", "middle freed"}));
    EXPECT_EQ(runner->steps, 2);
}

TEST_F(Routines, AnEmptyHandleInARoutineIsLoggedAndOnlyThatRoutineEnds) {
    runner->startRoutine(runner->brokenParent());  // its target was never set
    // A healthy routine on the same component and host, which must reach both its steps although
    // the broken one has failed beside it.
    runner->startRoutine(runner->twoSteps(0.1f));
    w.runSeconds(0.5);
    EXPECT_TRUE(w.logged("routine"));
    EXPECT_TRUE(w.logged("target"));
    // Neither note was written: the failure ends the child before its note, and the parent
    // awaiting it does not go on either.
    EXPECT_EQ(routineLog(w.engine), Strings{});
    EXPECT_EQ(runner->steps, 2);
}

TEST_F(Routines, ASceneLoadFreesTheOldScenesRoutinesAndKeepsTheKeptOnes) {
    w.load(R"({ "objects": [ { "name": "Old", "components": [ { "type": "TestRunner" } ] },
                             { "name": "Kept", "keep": true, "components": [ { "type": "TestRunner" } ] } ] })");
    auto old = w.find("Old")->get<Runner>();
    auto kept = w.find("Kept")->get<Runner>();
    // Two routines are crossed on purpose, each a member of one object's runner and started on the
    // other's, so that the loss of the host and the loss of the owner can be told apart. The third
    // lies wholly on the kept object and must survive.
    kept->startRoutine(old->watched("old's, on Kept"));
    old->startRoutine(kept->watched("kept's, on Old"));
    kept->startRoutine(kept->twoSteps(0.2f));
    w.runFrames(2);
    w.load(R"({ "objects": [ { "name": "New" } ] })", "Next");
    // Right after the load only the routine hosted on Old is gone, since its host went with the
    // scene.
    EXPECT_EQ(routineLog(w.engine), (Strings{"kept's, on Old freed"}));
    w.runSeconds(1.0);
    EXPECT_EQ(kept->steps, 2);
    // The one hosted on Kept belonged to Old's component, which went with its scene.
    EXPECT_EQ(routineLog(w.engine), (Strings{"kept's, on Old freed", "old's, on Kept freed"}));
}

// --- invocation by name ------------------------------------------------------------------------

struct Invokes : ::testing::Test {
    fixture::World w;
    engine::Ref<engine::GameObject> host;
    engine::Ref<coretest::Linker> target;
    Invokes() {
        coretest::registerTypes(w.engine);
        host = w.engine.createObject("Host");
        target = host->add<coretest::Linker>();
    }
};

TEST_F(Invokes, OnceAfterTheDelay) {
    target->invoke("bump", 0.5f);
    EXPECT_TRUE(target->isInvoking("bump"));
    w.runSeconds(0.45);
    EXPECT_EQ(target->count, 0);
    // The total is now 1.45 seconds, nearly three times the delay, so a single invocation that
    // wrongly repeated would show here.
    w.runSeconds(1.0);
    EXPECT_EQ(target->count, 1);
    // Without a name this asks about all of the component's invocations, so nothing may be left
    // pending after the one has fired.
    EXPECT_FALSE(target->isInvoking());
}

TEST_F(Invokes, RepeatingFirstDelayThenPeriodInScaledTime) {
    target->invokeRepeating("bump", 0.5f, 0.25f);
    w.runSeconds(0.45);
    EXPECT_EQ(target->count, 0);
    w.runSeconds(0.6);  // 0.5, 0.75, 1.0
    EXPECT_EQ(target->count, 3);
    w.engine.setTimeScale(0);
    w.runSeconds(2.0);
    EXPECT_EQ(target->count, 3);
    w.engine.setTimeScale(0.5f);
    w.runSeconds(1.02);  // half a scaled second: 1.25, 1.5
    // The scaled clock stood still at about 1.05 while the scale was 0. The last run adds 0.51 to
    // it, which reaches 1.56 and passes the due times 1.25 and 1.5 but not 1.75.
    EXPECT_EQ(target->count, 5);
}

struct InvokeRule {
    const char* name;
    std::function<void(Invokes&)> act;  // 0.05 s after invokeRepeating("bump", 0.1, 0.1)
    int count;                          // after 0.5 s more
    friend std::ostream& operator<<(std::ostream& os, const InvokeRule& r) { return os << r.name; }
};

class InvokeRules : public Invokes, public ::testing::WithParamInterface<InvokeRule> {};

// Due times are 0.1, 0.2 and so on, and the run ends at 0.55 seconds, so an invocation left alone
// fires five times. The action comes at 0.05, before the first, so one that is cancelled or
// destroyed gives 0.
TEST_P(InvokeRules, DecideWhetherTheyGoOn) {
    target->invokeRepeating("bump", 0.1f, 0.1f);
    w.runSeconds(0.05);
    GetParam().act(*this);
    w.runSeconds(0.5);
    EXPECT_EQ(target ? target->count : 0, GetParam().count);
    // A surviving invocation must still be pending afterwards, and a cancelled one must be gone
    // and not merely silent. The handle is tested first because some actions destroy the
    // component.
    EXPECT_EQ(target && target->isInvoking("bump"), GetParam().count > 0);
}

// Set beside HostRules, the difference is plain: inactive hosts, inactive parents and
// stopAllRoutines leave invocations alone. They end when cancelled by name or all together, or
// when their component or object is destroyed; cancelling another name does not touch them.
INSTANTIATE_TEST_SUITE_P(
    Invokes, InvokeRules,
    ::testing::Values(InvokeRule{"Nothing", [](Invokes&) {}, 5},
                      InvokeRule{"DisableComponent", [](Invokes& t) { t.target->setEnabled(false); }, 5},
                      // They fire on the inactive object too.
                      InvokeRule{"DeactivateHost", [](Invokes& t) { t.host->setActive(false); }, 5},
                      InvokeRule{"DeactivateAndReactivateHost",
                                 [](Invokes& t) {
                                     t.host->setActive(false);
                                     t.host->setActive(true);
                                 },
                                 5},
                      InvokeRule{"DeactivateParent",
                                 [](Invokes& t) {
                                     auto p = t.w.engine.createObject("Parent");
                                     t.host->transform().setParent(&p->transform());
                                     p->setActive(false);
                                 },
                                 5},
                      InvokeRule{"StopAllRoutines", [](Invokes& t) { t.target->stopAllRoutines(); }, 5},
                      InvokeRule{"CancelIt", [](Invokes& t) { t.target->cancelInvoke("bump"); }, 0},
                      InvokeRule{"CancelAll", [](Invokes& t) { t.target->cancelInvoke(); }, 0},
                      InvokeRule{"CancelAnother", [](Invokes& t) { t.target->cancelInvoke("add"); }, 5},
                      InvokeRule{"DestroyTheComponent", [](Invokes& t) { engine::destroy(*t.target); }, 0},
                      InvokeRule{"DestroyTheHost", [](Invokes& t) { engine::destroy(t.host); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Invokes, StartOnAnInactiveObjectAndGoOnWithAKeptOne) {
    host->setActive(false);
    // Unlike a routine, an invocation can be started while its object is inactive, and it fires
    // there.
    target->invoke("bump", 0.1f);
    w.runSeconds(0.5);
    EXPECT_EQ(target->count, 1);

    w.load(
        R"({ "objects": [ { "name": "Kept", "keep": true, "components": [ { "type": "TestLinker" } ] } ] })");
    auto kept = w.find("Kept")->get<coretest::Linker>();
    kept->invokeRepeating("bump", 0.1f, 0.1f);
    w.runSeconds(0.25);
    w.load(R"({ "objects": [] })", "Next");
    w.runSeconds(0.2);
    // Two firings before the load, at 0.1 and 0.2, and two after it, at 0.3 and 0.4, since the
    // clock has reached about 0.45. The new scene neither stops the invocation nor starts its
    // period again.
    EXPECT_EQ(kept->count, 4);
}

// One component, one routine and one invocation: switching its object off and on keeps only the
// invocation.
class Both : public engine::Behaviour {
public:
    int routineSteps = 0;
    int count = 0;
    // Describes bump as an operation, which makes it reachable by name for invokeRepeating.
    static void describe(engine::Schema<Both>& s) { s.op("bump", &Both::bump); }
    void bump() { ++count; }
    // Never ends by itself, so once the steps stop rising the routine has been dropped.
    engine::Routine ticks() {
        while (true) {
            co_await engine::seconds(0.1f);
            ++routineSteps;
        }
    }
};

TEST_F(Invokes, DeactivationDropsRoutinesButKeepsInvocations) {
    w.engine.registry().add<Both>("TestBoth");
    auto both = w.engine.createObject("Both")->add<Both>();
    both->startRoutine(both->ticks());
    both->invokeRepeating("bump", 0.1f, 0.1f);
    w.runSeconds(0.25);
    EXPECT_EQ(both->routineSteps, 2);
    EXPECT_EQ(both->count, 2);
    // Off and on again with no frame between, so whatever is lost is lost through the deactivation
    // itself.
    both->gameObject().setActive(false);
    both->gameObject().setActive(true);
    w.runSeconds(0.3);
    EXPECT_EQ(both->routineSteps, 2);
    // At about 0.55 seconds the invocation has gone on to its fifth firing, while the routine
    // still has the two steps it made by 0.25.
    EXPECT_EQ(both->count, 5);
}

TEST_F(Invokes, AnUnknownOperationIsLoggedAndDropped) {
    target->invokeRepeating("nope", 0.1f, 0.1f);
    w.runSeconds(0.5);
    EXPECT_FALSE(target->isInvoking());
    const auto errors = coretest::errorLogs(w.engine);
    // The run is long enough for several periods of 0.1, yet exactly one error is expected: the
    // invocation is dropped after the first and does not log again each time.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'nope'"), std::string::npos);
    EXPECT_NE(errors[0].find("Host"), std::string::npos);
}

}  // namespace
