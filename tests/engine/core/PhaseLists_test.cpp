// Each frame phase walks only the behaviours that have its hook, in creation order, and what a hook
// changes during the walk (enable, disable, create, destroy) takes effect as in a walk over all.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "CoreTypes.h"
#include "support/Fixture.h"

using coretest::hooksOf;
using Strings = std::vector<std::string>;

namespace {

// A frame hook only; `act` runs after each of its calls, with the number of the call.
class PhaseListsUpdater : public engine::Behaviour {
public:
    std::function<void(int)> act;
    int calls = 0;
    static void describe(engine::Schema<PhaseListsUpdater>&) {}

protected:
    void update() override {
        coretest::note(*this, gameObject().name, "update");
        if (act) act(++calls);
    }
};

class PhaseListsLate : public engine::Behaviour {
public:
    static void describe(engine::Schema<PhaseListsLate>&) {}

protected:
    void lateUpdate() override { coretest::note(*this, gameObject().name, "lateUpdate"); }
    void fixedUpdate() override { coretest::note(*this, gameObject().name, "fixedUpdate"); }
};

struct PhaseLists : ::testing::Test {
    fixture::World w;
    PhaseLists() {
        w.engine.registry().add<PhaseListsUpdater>("PhaseListsUpdater");
        w.engine.registry().add<PhaseListsLate>("PhaseListsLate");
        w.load(R"({ "objects": [
            { "name": "A", "components": [ { "type": "PhaseListsUpdater" }, { "type": "PhaseListsLate" } ] },
            { "name": "B", "components": [ { "type": "PhaseListsLate" } ] },
            { "name": "C", "components": [ { "type": "PhaseListsUpdater" } ] },
            { "name": "D", "components": [ { "type": "PhaseListsUpdater" } ] } ] })");
    }
    engine::Ref<PhaseListsUpdater> updater(const char* name) {
        return w.find(name)->get<PhaseListsUpdater>();
    }
    // The hooks of one frame of `what`.
    Strings frame(const std::string& what) {
        w.engine.trace().clear();
        w.runFrames(1);
        return hooksOf(w.engine, what);
    }
};

TEST_F(PhaseLists, OnlyTheHooksAClassHasRunInCreationOrderAndChangesInAHookTakeEffectAsBefore) {
    EXPECT_EQ(frame("update"), (Strings{"A.update", "C.update", "D.update"}));
    w.engine.trace().clear();
    w.runFrames(1);  // the first fixed step
    EXPECT_EQ(hooksOf(w.engine, "fixedUpdate"), (Strings{"A.fixedUpdate", "B.fixedUpdate"}));
    EXPECT_EQ(hooksOf(w.engine, "lateUpdate"), (Strings{"A.lateUpdate", "B.lateUpdate"}));

    auto a = updater("A");
    const int first = a->calls + 1;
    a->act = [&, first](int call) {
        engine::Engine& e = w.engine;
        if (call == first) {
            updater("D")->setEnabled(false);                // later in this walk: skipped now
            e.createObject("E")->add<PhaseListsUpdater>();  // from the next frame, last
            e.destroy(*updater("C"));                       // at the end of the frame
            e.destroy(*w.find("B"));                        // likewise
            w.find("C")->add<PhaseListsLate>();             // a late hook later in this frame
        } else if (call == first + 1) {
            updater("D")->setEnabled(true);  // later in this walk: runs now
            a->setEnabled(false);            // itself, after its call
        }
    };
    EXPECT_EQ(frame("update"), (Strings{"A.update", "C.update"}));
    EXPECT_EQ(hooksOf(w.engine, "lateUpdate"), (Strings{"A.lateUpdate", "B.lateUpdate", "C.lateUpdate"}));
    EXPECT_EQ(frame("update"), (Strings{"A.update", "D.update", "E.update"}));
    EXPECT_EQ(hooksOf(w.engine, "lateUpdate"), (Strings{"A.lateUpdate", "C.lateUpdate"}));
    EXPECT_EQ(frame("update"), (Strings{"D.update", "E.update"}));

    // A copy joins at the end; a component destroyed at once leaves every list.
    ASSERT_TRUE(w.engine.instantiate(*w.find("D")));
    w.engine.destroy(*w.find("E")->get<PhaseListsUpdater>());
    EXPECT_EQ(frame("update"), (Strings{"D.update", "E.update", "D(Clone).update"}));
    EXPECT_EQ(frame("update"), (Strings{"D.update", "D(Clone).update"}));
    a->setEnabled(true);
    w.find("D")->setActive(false);
    EXPECT_EQ(frame("update"), (Strings{"A.update", "D(Clone).update"}));
}

TEST_F(PhaseLists, AClassFoundWithoutAHookLeavesThatListWithItsInactiveOnesAndKeepsItsOthers) {
    // More of both classes, inactive: none of those has run a hook yet.
    w.load(R"({ "objects": [
        { "name": "A", "components": [ { "type": "PhaseListsUpdater" }, { "type": "PhaseListsLate" } ] },
        { "name": "Off", "active": false, "components": [
            { "type": "PhaseListsLate" }, { "type": "PhaseListsLate" }, { "type": "PhaseListsUpdater" } ] } ] })");
    w.runFrames(2);  // the first call of the late class's frame hook finds it missing
    EXPECT_EQ(w.engine.phaseListed(engine::Hook::Update), 2u);
    w.runFrames(1);
    // The late class has no frame hook, so its inactive ones leave that list too; the updater class
    // has no late hook or fixed step.
    EXPECT_EQ(w.engine.phaseListed(engine::Hook::Update), 2u);
    EXPECT_EQ(w.engine.phaseListed(engine::Hook::LateUpdate), 3u);
    EXPECT_EQ(w.engine.phaseListed(engine::Hook::FixedUpdate), 3u);
    w.engine.trace().clear();
    for (const auto& o : w.engine.objects())
        if (o->name == "Off") o->setActive(true);
    w.runFrames(2);
    EXPECT_EQ(hooksOf(w.engine, "update"), (Strings{"A.update", "Off.update", "A.update", "Off.update"}));
    EXPECT_EQ(hooksOf(w.engine, "lateUpdate"), (Strings{"A.lateUpdate", "Off.lateUpdate", "Off.lateUpdate",
                                                        "A.lateUpdate", "Off.lateUpdate", "Off.lateUpdate"}));
}

// The frame and late-frame hooks hand their calls to the test, which acts on the scene from inside.
class PhaseListsActor : public engine::Behaviour {
public:
    int id = 0;
    std::function<void(PhaseListsActor&, bool late)> act;
    static void describe(engine::Schema<PhaseListsActor>&) {}

protected:
    void update() override {
        if (act) act(*this, false);
    }
    void lateUpdate() override {
        if (act) act(*this, true);
    }
};

// Random sleeps, wakes, copies and destroys from inside the hooks, against a walk over every
// behaviour in creation order that calls the ones able to run when it reaches them.
TEST(PhaseListsWalk, CallsWhatAWalkOverAllWouldThroughWakesSleepsAddsAndDestroysInsideIt) {
    enum Kind { Active, Enabled, Add, Destroy };
    struct Act {
        Kind kind;
        int target;
    };
    struct Call {
        int id;
        bool late;
        std::vector<Act> acts;
    };
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fixture::World w;
        w.engine.registry().add<PhaseListsActor>("PhaseListsActor");
        std::mt19937 rng(seed);
        std::vector<engine::Ref<engine::GameObject>> objs;
        std::vector<engine::Ref<PhaseListsActor>> actors;
        std::vector<int> parent;
        std::vector<std::vector<Call>> frames(1);
        std::function<void(PhaseListsActor&, bool)> act;
        auto make = [&](int parentId) {
            const int id = static_cast<int>(objs.size());
            engine::Transform* under = parentId < 0 ? nullptr : &objs[parentId]->transform();
            objs.push_back(w.engine.createObject("O" + std::to_string(id), under));
            actors.push_back(objs.back()->add<PhaseListsActor>());
            actors.back()->id = id;
            actors.back()->act = act;
            parent.push_back(parentId);
        };
        act = [&](PhaseListsActor& self, bool late) {
            Call call{self.id, late, {}};
            const int count = static_cast<int>(rng() % 3);
            for (int k = 0; k < count; ++k) {
                const int roll = static_cast<int>(rng() % 40);
                // O0 never sleeps, so that the scene never falls asleep for good.
                const int target = 1 + static_cast<int>(rng() % (objs.size() - 1));
                if (roll < 2 && objs.size() < 16) {
                    call.acts.push_back({Add, static_cast<int>(objs.size())});
                    make(-1);
                } else if (roll < 3 && objs[target]) {
                    call.acts.push_back({Destroy, target});
                    w.engine.destroy(*objs[target]);
                } else if (roll < 22 && objs[target]) {
                    call.acts.push_back({Active, target});
                    objs[target]->setActive(!objs[target]->activeSelf());
                } else if (objs[target]) {
                    call.acts.push_back({Enabled, target});
                    actors[target]->setEnabled(!actors[target]->enabled());
                }
            }
            frames.back().push_back(std::move(call));
        };
        for (int i = 0; i < 9; ++i) make(-1);
        make(2);  // a child: its parent's sleep is its own
        make(9);
        constexpr int kFrames = 80;
        for (int f = 0; f < kFrames; ++f) {
            w.runFrames(1);
            frames.emplace_back();
        }

        // The walk over all, played on the recorded acts.
        struct Model {
            bool alive = true, active = true, enabled = true, started = false, dying = false;
            int parent = -1;
        };
        std::vector<Model> m;
        auto activeInHierarchy = [&](int id) {
            for (int i = id; i >= 0; i = m[i].parent)
                if (!m[i].active) return false;
            return true;
        };
        auto canRun = [&](int id) {
            return m[id].alive && m[id].started && m[id].enabled && activeInHierarchy(id);
        };
        for (int i = 0; i < 11; ++i) m.push_back(Model{.parent = parent[i]});
        int calls = 0;
        for (int f = 0; f < kFrames; ++f) {
            const auto& got = frames[f];
            size_t next = 0;
            for (const bool late : {false, true}) {
                for (size_t i = 0; i < m.size(); ++i)
                    if (m[i].alive && m[i].enabled && activeInHierarchy(static_cast<int>(i)))
                        m[i].started = true;
                for (size_t i = 0, n = m.size(); i < n; ++i) {
                    if (!canRun(static_cast<int>(i))) continue;
                    ASSERT_LT(next, got.size()) << "frame " << f << ": O" << i << " was not called";
                    const Call& c = got[next++];
                    ASSERT_EQ(c.id, static_cast<int>(i)) << "frame " << f << (late ? " late" : "");
                    ASSERT_EQ(c.late, late) << "frame " << f << ": O" << i;
                    ++calls;
                    for (const Act& a : c.acts) {
                        if (a.kind == Add) m.push_back(Model{});
                        if (a.kind == Destroy) m[a.target].dying = true;
                        if (a.kind == Active) m[a.target].active = !m[a.target].active;
                        if (a.kind == Enabled) m[a.target].enabled = !m[a.target].enabled;
                    }
                }
            }
            EXPECT_EQ(next, got.size()) << "frame " << f << ": calls the walk over all does not make";
            // A destroyed object goes at the end of the frame, with what is below it.
            for (size_t i = 0; i < m.size(); ++i)
                for (int p = static_cast<int>(i); p >= 0; p = m[p].parent)
                    if (m[p].dying) m[i].alive = false;
        }
        EXPECT_GT(calls, 300);
    }
}

// Sleeping behaviours leave the walks, and each one woken takes its old place again.
TEST(PhaseListsWalk, SleepersAreNotWalkedAndWakeIntoTheirOwnPlace) {
    fixture::World w;
    w.engine.registry().add<PhaseListsUpdater>("PhaseListsUpdater");
    w.engine.registry().add<PhaseListsLate>("PhaseListsLate");
    w.load(R"({ "objects": [
        { "name": "A", "components": [ { "type": "PhaseListsUpdater" }, { "type": "PhaseListsLate" } ] },
        { "name": "B", "components": [ { "type": "PhaseListsUpdater" }, { "type": "PhaseListsLate" } ] },
        { "name": "P", "children": [
            { "name": "C", "components": [ { "type": "PhaseListsUpdater" }, { "type": "PhaseListsLate" } ] } ] },
        { "name": "D", "components": [ { "type": "PhaseListsUpdater" }, { "type": "PhaseListsLate" } ] } ] })");
    w.runFrames(4);  // a few fixed steps: the first finds that the updaters have none
    const auto walked = [&] {
        return std::vector<size_t>{w.engine.phaseWalked(engine::Hook::FixedUpdate),
                                   w.engine.phaseWalked(engine::Hook::Update),
                                   w.engine.phaseWalked(engine::Hook::LateUpdate)};
    };
    EXPECT_EQ(walked(), (std::vector<size_t>{4, 4, 4}));
    const auto p = w.find("P");
    const auto d = w.find("D")->get<PhaseListsUpdater>();
    w.find("B")->setActive(false);
    p->setActive(false);
    d->setEnabled(false);  // its late hook's component stays awake
    w.runFrames(4);        // every phase has walked at least twice
    EXPECT_EQ(walked(), (std::vector<size_t>{2, 1, 2}));
    d->setEnabled(true);
    p->setActive(true);
    w.engine.trace().clear();
    w.runFrames(1);
    EXPECT_EQ(hooksOf(w.engine, "update"), (Strings{"A.update", "C.update", "D.update"}));
    EXPECT_EQ(hooksOf(w.engine, "lateUpdate"), (Strings{"A.lateUpdate", "C.lateUpdate", "D.lateUpdate"}));
    EXPECT_EQ(walked(), (std::vector<size_t>{3, 3, 3}));
}

// A scene load inside a frame hook lets go of the old scene's behaviours that the walk has not
// reached; the new scene's wait for the next frame.
TEST(PhaseListsWalk, ALoadInsideAHookEndsTheOldSceneWalkAndTheNewOneRunsFromTheNextFrame) {
    fixture::World w;
    w.engine.registry().add<PhaseListsUpdater>("PhaseListsUpdater");
    const char* scene = R"({ "objects": [
        { "name": "A", "components": [ { "type": "PhaseListsUpdater" } ] },
        { "name": "B", "components": [ { "type": "PhaseListsUpdater" } ] },
        { "name": "C", "components": [ { "type": "PhaseListsUpdater" } ] } ] })";
    w.load(scene);
    w.runFrames(1);
    w.find("B")->get<PhaseListsUpdater>()->act = [&](int) {
        ASSERT_FALSE(w.engine.loadSceneFromText("Next", R"({ "objects": [
            { "name": "N1", "components": [ { "type": "PhaseListsUpdater" } ] },
            { "name": "N2", "components": [ { "type": "PhaseListsUpdater" } ] } ] })"));
    };
    w.engine.trace().clear();
    w.runFrames(1);
    EXPECT_EQ(hooksOf(w.engine, "update"), (Strings{"A.update", "B.update"}));
    w.engine.trace().clear();
    w.runFrames(2);
    EXPECT_EQ(hooksOf(w.engine, "update"), (Strings{"N1.update", "N2.update", "N1.update", "N2.update"}));
}

}  // namespace
