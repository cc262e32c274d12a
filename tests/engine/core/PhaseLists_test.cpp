// Each frame phase walks only the behaviours that have its hook, in creation order, and what a hook
// changes during the walk (enable, disable, create, destroy) takes effect as in a walk over all.
#include <gtest/gtest.h>

#include <functional>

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
    w.runFrames(3);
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

}  // namespace
