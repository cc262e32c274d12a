// Objects: lookups, copies and destroy timing.
#include <gtest/gtest.h>

#include <functional>

#include "CoreTypes.h"
#include "support/Fixture.h"

using coretest::hooks;
using coretest::hooksOf;
using coretest::Linker;
using Strings = std::vector<std::string>;

namespace {

// Covers how objects are found, copied and destroyed. The lookup tests compare names, paths, tags
// and kept handles against objects that are inactive, renamed or gone. The copy tests check that
// references inside a copied tree point into the copy and the others stay as they were. The
// destroy tests depend on removal being put off to the end of a frame, so they run a frame or some
// seconds between asking and looking; the last test watches tree versions through a series of
// changes to one tree.
struct Objects : ::testing::Test {
    fixture::World w;
    Objects() { coretest::registerTypes(w.engine); }
};

// --- lookups -----------------------------------------------------------------------------------

TEST_F(Objects, LookupsSeeOnlyActiveObjectsAndTheFirstCreatedWins) {
    // Child is active itself and hidden only by its parent, and the twins differ only in layer,
    // which tells the checks below which one was found.
    w.load(R"({ "objects": [
        { "name": "Off", "active": false, "tag": "enemy" },
        { "name": "Parent", "active": false, "children": [ { "name": "Child", "tag": "enemy" } ] },
        { "name": "Twin", "tag": "enemy", "layer": 1 },
        { "name": "Twin", "tag": "enemy", "layer": 2 },
        { "name": "Other", "tag": "Enemy" } ] })");
    EXPECT_FALSE(w.find("Off"));
    EXPECT_FALSE(w.find("Child"));
    EXPECT_FALSE(w.find("Parent/Child"));
    ASSERT_TRUE(w.find("Twin"));
    EXPECT_EQ(w.find("Twin")->layer, 1);
    ASSERT_TRUE(w.engine.findWithTag("enemy"));
    EXPECT_EQ(w.engine.findWithTag("enemy")->layer, 1);
    const auto all = w.engine.findAllWithTag("enemy");
    // The two twins: Off and Child are inactive, and Other is tagged "Enemy" with a capital.
    ASSERT_EQ(all.size(), 2u);  // tags are exact
    EXPECT_EQ(all[0]->layer, 1);
    EXPECT_EQ(all[1]->layer, 2);

    // With the first twin inactive, the lookup moves on to the second instead of coming back
    // empty.
    w.find("Twin")->setActive(false);
    EXPECT_EQ(w.find("Twin")->layer, 2);
}

TEST_F(Objects, ARenameIsSeenAtOnce) {
    auto a = w.engine.createObject("Before");
    // The name is a plain field, so no call tells the engine of the change; a lookup has to go by
    // the name as it is now.
    a->name = "After";
    EXPECT_FALSE(w.find("Before"));
    EXPECT_EQ(w.find("After").get(), a.get());
}

TEST_F(Objects, PathsFromTheRoot) {
    // Two objects are called Text: one deep in the Canvas, created first, and one at the root.
    w.load(R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "Panel", "children": [ { "name": "Text" } ] } ] },
        { "name": "Text" } ] })");
    auto deep = w.find("Canvas/Panel/Text");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->path(), "Canvas/Panel/Text");
    // A leading slash is accepted and leads to the same objects as the path without it.
    ASSERT_TRUE(w.find("/Canvas/Panel"));
    EXPECT_EQ(w.find("/Canvas/Panel").get(), &deep->transform().parent()->gameObject());
    ASSERT_TRUE(w.find("/Canvas"));
    EXPECT_EQ(w.find("/Canvas")->path(), "Canvas");
    EXPECT_FALSE(w.find("Canvas/Nope"));
    // A bare name matches at any depth, so the deep Text wins over the one at the root.
    EXPECT_EQ(w.find("Text")->path(), "Canvas/Panel/Text");  // first created
}

TEST_F(Objects, APathTriesEveryNamesakeAndTakesTheFirstActiveOne) {
    // Each object's tag says which one it is.
    w.load(R"({ "objects": [
        { "name": "Hall", "children": [
            { "name": "Door", "tag": "hall door 1", "active": false },
            { "name": "Door", "tag": "hall door 2" },
            { "name": "Door", "tag": "hall door 3" },
            { "name": "Wing", "active": false, "children": [ { "name": "Bell", "tag": "bell 1" } ] },
            { "name": "Wing", "children": [ { "name": "Bell", "tag": "bell 2", "active": false } ] },
            { "name": "Wing", "children": [ { "name": "Lamp" } ] },
            { "name": "Wing", "children": [ { "name": "Bell", "tag": "bell 4" } ] } ] },
        { "name": "Yard", "active": false, "children": [ { "name": "Gate", "tag": "gate 1" } ] },
        { "name": "Yard", "children": [ { "name": "Gate", "tag": "gate 2" } ] } ] })");
    // For "Hall/Wing/Bell" the first Wing is inactive, the second holds an inactive Bell and the
    // third has none, so the search must go back up each time and reach the fourth. A search that
    // settled on the first Wing would find nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Hall/Door", "hall door 2"}, {"/Hall/Door", "hall door 2"}, {"Hall/Wing/Bell", "bell 4"},
        {"Yard/Gate", "gate 2"},      {"Hall/Wing/Nope", nullptr},   {"Hall/Wing/Lamp/Bell", nullptr},
    };
    for (const auto& [path, tag] : cases) {
        auto found = w.find(path);
        // A null tag in the table means the path must find nothing; both sides then become the
        // same text, so a wrong hit prints the tag it found.
        EXPECT_EQ(found ? found->tag : "(nothing)", tag ? tag : "(nothing)") << path;
    }
    // The scene's own references still name the first of a name, active or not.
    EXPECT_EQ(w.find("Hall")->transform().find("Door")->gameObject().tag, "hall door 1");
}

TEST_F(Objects, ComponentsByTypeAndByNameOnInactiveObjectsToo) {
    w.load(R"({ "objects": [ { "name": "Root", "active": false, "components": [ { "type": "TestCounter" } ],
        "children": [ { "name": "Leaf", "components": [ { "type": "TestLinker" } ] } ] } ] })");
    auto root = w.engine.objects().front().get();
    EXPECT_TRUE(root->get<coretest::Counter>());
    EXPECT_TRUE(root->get("TestCounter"));
    // The lookup by type name stays on the object itself; the Linker sits on the child.
    EXPECT_FALSE(root->get("TestLinker"));
    // A name that was never registered gives an empty handle, not an error.
    EXPECT_FALSE(root->get("NoSuchType"));
    // The whole tree is inactive, so a search through the children finds nothing unless inactive
    // objects are asked for.
    EXPECT_FALSE(root->getInChildren<Linker>());
    EXPECT_TRUE(root->getInChildren<Linker>(true));
    auto leaf = root->transform().find("Leaf");
    ASSERT_NE(leaf, nullptr);
    // The search upwards reaches the Counter on Root although Root is inactive, with no extra
    // argument.
    EXPECT_EQ(leaf->gameObject().getInParent<coretest::Counter>().get(),
              root->get<coretest::Counter>().get());
}

TEST_F(Objects, AKeptComponentAnswersAsAFreshLookupUntilItIsGone) {
    auto o = w.engine.createObject("Box");
    auto asker = o->add<coretest::Recorder>();
    engine::Ref<coretest::Counter> slot;
    // An empty answer must not be remembered, or the Counter added next would be missed.
    EXPECT_FALSE(asker->getKept(slot));  // none yet, and nothing is kept
    auto first = o->add<coretest::Counter>();
    EXPECT_EQ(asker->getKept(slot).get(), first.get());
    auto second = o->add<coretest::Counter>();
    EXPECT_EQ(asker->getKept(slot).get(), first.get());  // a later one comes after it
    // Destroying only marks the component; it goes at the end of the frame, and until then a fresh
    // lookup would return it too.
    engine::destroy(*first);
    EXPECT_EQ(asker->getKept(slot).get(), first.get());  // still there until the frame ends
    w.runFrames(1);
    // The slot's component is gone, so the call has to look again and now finds the second one.
    EXPECT_EQ(asker->getKept(slot).get(), second.get());
    EXPECT_EQ(asker->getKept(slot).get(), o->get<coretest::Counter>().get());
    // A copy of the asker carries the slot it was copied with, and asks on its own object.
    auto other = w.engine.createObject("Other");
    // The slot still holds Box's Counter, which is alive. The answer must come from Other all the
    // same, so being alive is not enough: the kept component has to belong to the object asked.
    auto itsOwn = other->add<coretest::Counter>();
    EXPECT_EQ(other->add<coretest::Recorder>()->getKept(slot).get(), itsOwn.get());
}

TEST_F(Objects, AComponentKeptOnAnotherObjectFollowsTheObjectAsked) {
    auto a = w.engine.createObject("A");
    auto b = w.engine.createObject("B");
    engine::Ref<coretest::Counter> slot;
    EXPECT_FALSE(a->getKept(slot));  // none yet
    auto onA = a->add<coretest::Counter>();
    EXPECT_EQ(a->getKept(slot).get(), onA.get());
    a->add<coretest::Counter>();
    EXPECT_EQ(a->getKept(slot).get(), onA.get());  // a later one comes after it
    // The holder's reference now names another object: asked there, not answered from A.
    EXPECT_FALSE(b->getKept(slot));
    // The empty answer for B just before must not stick either: once B has a Counter, the next
    // call finds it.
    auto onB = b->add<coretest::Counter>();
    EXPECT_EQ(b->getKept(slot).get(), onB.get());
    engine::destroy(*onB);
    w.runFrames(1);
    EXPECT_FALSE(b->getKept(slot));  // gone with its component
    // A has two Counters, and the one added first answers again after the slot has been used for
    // B.
    EXPECT_EQ(a->getKept(slot).get(), onA.get());
}

TEST_F(Objects, AKeptFindStandsWhileItsObjectIsAnActiveOneOfThatName) {
    engine::Ref<engine::GameObject> slot;
    // Nothing has that name yet, so the slot stays empty and the next call searches again.
    EXPECT_FALSE(engine::findKept(slot, "Root"));  // none yet
    auto first = w.engine.createObject("Root");
    EXPECT_EQ(engine::findKept(slot, "Root").get(), first.get());
    auto second = w.engine.createObject("Root");
    // The newer namesake changes nothing, as a fresh search would also give the first created.
    EXPECT_EQ(engine::findKept(slot, "Root").get(), first.get());
    first->setActive(false);
    // The kept object is alive but inactive, which is enough to give it up and search again.
    EXPECT_EQ(engine::findKept(slot, "Root").get(), second.get());
    // The slot holds this object now. With the new name it no longer fits, although it is alive
    // and active, so the next call must return to the first.
    second->name = "Renamed";
    first->setActive(true);
    EXPECT_EQ(engine::findKept(slot, "Root").get(), first.get());
    engine::destroy(first);
    // First is marked but stays until the frame ends, so the kept answer and a fresh search must
    // still agree.
    EXPECT_EQ(engine::findKept(slot, "Root").get(), engine::find("Root").get());
    w.runFrames(1);
    EXPECT_FALSE(engine::findKept(slot, "Root"));  // gone, and the other renamed
}

TEST_F(Objects, AStaleHandleStaysEmptyWhenItsSlotIsReused) {
    auto first = w.engine.createObject("First");
    engine::Ref<engine::GameObject> stale = first;
    engine::destroy(first);
    w.runFrames(1);
    // Ten new objects give the freed slot a chance to be taken again; the old handle must not come
    // to mean the newcomer.
    for (int i = 0; i < 10; ++i) w.engine.createObject("New" + std::to_string(i));
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.get(), nullptr);
    // Testing an empty handle or calling get() on it is allowed; reaching through it with the
    // arrow throws.
    EXPECT_THROW((void)stale->name, engine::MissingReference);
}

TEST_F(Objects, FindObjectOfTypeSkipsInactiveObjectsUnlessAsked) {
    auto off = w.engine.createObject("Off");
    off->add<coretest::Counter>();
    off->setActive(false);
    EXPECT_FALSE(w.engine.findObjectOfType<coretest::Counter>());
    EXPECT_TRUE(w.engine.findObjectOfType<coretest::Counter>(true));
    auto on = w.engine.createObject("On");
    on->add<coretest::Counter>();
    // Off has the older Counter, so getting On's shows that inactive objects are skipped and not
    // merely ranked by age.
    EXPECT_EQ(&w.engine.findObjectOfType<coretest::Counter>()->gameObject(), on.get());
    EXPECT_EQ(w.engine.findObjectsOfType<coretest::Counter>(true).size(), 2u);
}

// --- copies ------------------------------------------------------------------------------------

constexpr const char* kLinked = R"({ "objects": [
    { "name": "Outside" },
    { "name": "Crate", "components": [
        { "type": "TestRecorder" },
        { "type": "TestLinker", "target": "@Crate/Lid", "peer": "@Crate/Lid#TestLinker",
          "list": ["@Crate", "@Outside"] } ],
      "children": [ { "name": "Lid", "components": [ { "type": "TestRecorder" },
                                                   { "type": "TestLinker", "target": "@Outside" } ] } ] } ] })";

// Checks one linked tree, original or copy. References to objects inside the tree must name that
// tree's own Lid, Linker and root; the two to Outside must still name the one shared object. An
// ASSERT that fails here leaves this helper only, and the calling test goes on.
void expectLinkedCopy(const engine::GameObject& copy, const engine::GameObject& outside) {
    auto link = copy.get<Linker>();
    ASSERT_TRUE(link);
    auto lid = copy.transform().find("Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(link->target.get(), &lid->gameObject());
    EXPECT_EQ(link->peer.get(), lid->gameObject().get<Linker>().get());
    ASSERT_EQ(link->list.size(), 2u);
    // The list mixes both kinds: its first entry is the tree's own root, its second the object
    // outside.
    EXPECT_EQ(link->list[0].get(), &copy);
    EXPECT_EQ(link->list[1].get(), &outside);
    EXPECT_EQ(lid->gameObject().get<Linker>()->target.get(), &outside);
}

TEST_F(Objects, ACopyOfACopyRemapsItsInsideAndWakesInsideTheCall) {
    w.load(kLinked);
    auto crate = w.find("Crate");
    auto outside = w.find("Outside");
    // Lets the originals start, so the start entries compared at the end come from copies alone.
    w.runFrames(1);
    w.engine.trace().clear();

    auto copy = engine::instantiate(crate);
    ASSERT_TRUE(copy);
    // Only the root of the copy gets the suffix; Lid keeps its name, as the hook entries show.
    EXPECT_EQ(copy->name, "Crate(Clone)");
    EXPECT_EQ(hooks(w.engine),
              (Strings{"Crate(Clone).awake", "Crate(Clone).onEnable", "Lid.awake", "Lid.onEnable"}));
    expectLinkedCopy(*copy, *outside);

    // The source is itself a copy, so the links must lead from the first copy's parts to the
    // second's and never back to Crate's.
    auto copy2 = engine::instantiate(copy);
    EXPECT_EQ(copy2->name, "Crate(Clone)(Clone)");
    expectLinkedCopy(*copy2, *outside);
    expectLinkedCopy(*copy, *outside);  // the first copy is untouched
    expectLinkedCopy(*crate, *outside);

    w.engine.trace().clear();
    w.runFrames(1);
    // Both copies woke inside their calls, but their starts wait for this frame and run in the
    // order the copies were made.
    EXPECT_EQ(hooksOf(w.engine, "start"),
              (Strings{"Crate(Clone).start", "Lid.start", "Crate(Clone)(Clone).start", "Lid.start"}));
}

// Copies made during a frame start before their own first frame hook.
class Spawner : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> original;
    engine::Ref<engine::GameObject> made;
    static void describe(engine::Schema<Spawner>& s) { s.field("original", &Spawner::original); }

protected:
    void update() override {
        // The handle filled by the first copy also stops the next update from making another.
        if (!made) made = engine::instantiate(original, engine::Vec3(1, 2, 3), engine::math::identity());
    }
};

class PoseReader : public engine::Behaviour {
public:
    // Starts at a value the test never places anything at, so a missing awake cannot pass for the
    // right pose.
    engine::Vec3 seen{-1};
    static void describe(engine::Schema<PoseReader>&) {}

protected:
    // Reads the position in awake, which has the right value only if the pose is set before the
    // copy wakes.
    void awake() override { seen = transform().position(); }
};

TEST_F(Objects, ACopyMadeInAFrameStartsBeforeItsFirstHookAndWakesAtItsPose) {
    w.engine.registry().add<Spawner>("TestSpawner");
    w.engine.registry().add<PoseReader>("TestPoseReader");
    // The template file has to be there before the load, which resolves "$Ghost".
    w.put("templates/Ghost.json", R"({ "name": "Ghost", "components": [
        { "type": "TestRecorder", "frames": true }, { "type": "TestPoseReader" } ] })");
    w.load(
        R"({ "objects": [ { "name": "S", "components": [ { "type": "TestSpawner", "original": "$Ghost" } ] } ] })");
    w.runFrames(1);
    auto made = w.find("S")->get<Spawner>()->made;
    ASSERT_TRUE(made);
    EXPECT_EQ(made->get<PoseReader>()->seen, engine::Vec3(1, 2, 3));
    // The copy is made during update: it gets no update of its own in that frame, but it starts in
    // time for lateUpdate.
    EXPECT_EQ(hooks(w.engine), (Strings{"Ghost(Clone).awake", "Ghost(Clone).onEnable", "Ghost(Clone).start",
                                        "Ghost(Clone).lateUpdate"}));
    // The stored template itself never wakes and cannot be found.
    EXPECT_FALSE(w.find("Ghost"));
}

TEST_F(Objects, EachTemplateNameGivesItsOwnTemplate) {
    // The two templates differ in name and tag, so a mix-up between them shows at once.
    w.put("templates/Ghost.json", R"({ "name": "Ghost", "tag": "ghost" })");
    w.put("templates/Bat.json", R"({ "name": "Bat", "tag": "bat" })");
    w.load(R"({ "objects": [
        { "name": "G", "components": [ { "type": "TestLinker", "target": "$Ghost" } ] },
        { "name": "B", "components": [ { "type": "TestLinker", "target": "$Bat" } ] },
        { "name": "G2", "components": [ { "type": "TestLinker", "target": "$Ghost" } ] } ] })");
    auto templateOf = [&](const char* holder) { return w.find(holder)->get<Linker>()->target; };
    ASSERT_TRUE(templateOf("G") && templateOf("B"));
    EXPECT_EQ(templateOf("G")->tag, "ghost");
    EXPECT_EQ(templateOf("B")->tag, "bat");
    EXPECT_EQ(templateOf("G2").get(), templateOf("G").get());  // read once, then from the cache
    // Asking the engine by name gives the very object the scene's references hold, not a second
    // reading of the file.
    EXPECT_EQ(w.engine.templateObject("Bat"), templateOf("B").get());
    EXPECT_EQ(w.engine.templateObject("Ghost"), templateOf("G").get());
    auto bat = engine::instantiate(templateOf("B"));
    auto ghost = engine::instantiate(templateOf("G"));
    EXPECT_EQ(bat->name + " " + bat->tag, "Bat(Clone) bat");
    EXPECT_EQ(ghost->name + " " + ghost->tag, "Ghost(Clone) ghost");
}

// --- destroy -----------------------------------------------------------------------------------

// Destroys its target in the frame hook and looks for it again in the late frame.
class Destroyer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    bool foundLate = false;
    bool usableLate = false;
    static void describe(engine::Schema<Destroyer>& s) { s.field("target", &Destroyer::target); }

protected:
    // Runs before lateUpdate in the same frame, so the late hook sees an object that is already
    // marked for destruction.
    void update() override {
        if (target) engine::destroy(target);
    }
    // The answers are stored because the test regains control only after the frame, when the
    // object is gone.
    void lateUpdate() override {
        foundLate = static_cast<bool>(engine::find("Victim"));
        usableLate = target && target->get<coretest::Counter>();
    }
};

TEST_F(Objects, ADestroyedObjectIsThereUntilTheFrameEndsWithItsChildren) {
    w.engine.registry().add<Destroyer>("TestDestroyer");
    w.load(R"({ "objects": [
        { "name": "D", "components": [ { "type": "TestDestroyer", "target": "@Victim" } ] },
        { "name": "Victim", "components": [ { "type": "TestCounter" }, { "type": "TestRecorder" } ],
          "children": [ { "name": "Kid", "components": [ { "type": "TestRecorder" } ] } ] } ] })");
    // Taken while both are alive; the two handles must read as empty after the frame.
    auto victim = w.find("Victim");
    auto kid = w.find("Kid");
    w.engine.trace().clear();
    w.runFrames(1);
    auto d = w.find("D")->get<Destroyer>();
    EXPECT_TRUE(d->foundLate);
    EXPECT_TRUE(d->usableLate);
    EXPECT_FALSE(victim);
    EXPECT_FALSE(kid);
    EXPECT_FALSE(w.find("Victim"));
    // Start still runs in the object's last frame. At its end the whole tree is disabled first and
    // then destroyed, parent before child in both rounds.
    EXPECT_EQ(hooks(w.engine), (Strings{"Victim.start", "Kid.start", "Victim.onDisable", "Kid.onDisable",
                                        "Victim.onDestroy", "Kid.onDestroy"}));
}

TEST_F(Objects, DestroyingAChildLeavesItsParent) {
    auto parent = w.engine.createObject("Parent");
    auto child = w.engine.createObject("Child", &parent->transform());
    engine::destroy(child);
    w.runFrames(1);
    ASSERT_TRUE(parent);
    // The parent's child list must drop the entry as well, not keep a dead child.
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_FALSE(child);
}

struct DelayCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    float first;
    float second;  // < 0: no second call
    float timeScale;
    // The object must still exist after this much running time and be gone by goneBy. With a scale
    // of 0.5 a delay of 1 s takes 2 s of running time, hence 1.95 and 2.05.
    double stillThere;  // unscaled seconds
    double goneBy;
};

// Takes the world and the registered types from Objects and adds the table row as its parameter.
class DelayedDestroy : public Objects, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroy, GoesInScaledSeconds) {
    const DelayCase& c = GetParam();
    auto o = w.engine.createObject("Box");
    o->add<coretest::Recorder>();
    w.engine.setTimeScale(c.timeScale);
    engine::destroy(o, c.first);
    if (c.second >= 0) engine::destroy(o, c.second);
    w.runSeconds(c.stillThere);
    EXPECT_TRUE(o);
    // Runs only the rest of the time, since stillThere has already passed: 0.1 s in the half-scale
    // row, one frame in the rows that destroy now.
    w.runSeconds(c.goneBy - c.stillThere);
    EXPECT_FALSE(o);
    // Two requests for the same object must still end in one destroy hook.
    EXPECT_EQ(hooksOf(w.engine, "onDestroy").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Objects, DelayedDestroy,
                         ::testing::Values(DelayCase{"Now", 0, -1, 1, 0, 1.0 / 60},
                                           DelayCase{"OneSecond", 1, -1, 1, 0.95, 1.05},
                                           DelayCase{"OneSecondAtHalfScale", 1, -1, 0.5f, 1.95, 2.05},
                                           DelayCase{"TwiceNow", 0, 0, 1, 0, 1.0 / 60},
                                           DelayCase{"LaterThenSooner", 2, 0.5f, 1, 0.45, 0.55},
                                           DelayCase{"SoonerThenLater", 0.5f, 2, 1, 0.45, 0.55}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Objects, EachQueuedObjectKeepsItsOwnTimeAndTheSoonerAskWins) {
    auto first = w.engine.createObject("First");
    auto second = w.engine.createObject("Second");
    auto third = w.engine.createObject("Third");
    engine::destroy(first, 1.0f);
    engine::destroy(second, 2.0f);
    engine::destroy(second, 0.5f);  // sooner: wins over its own 2 s, leaves First's 1 s alone
    engine::destroy(third, 0.2f);
    engine::destroy(third, 3.0f);  // later: the 0.2 s holds
    // The checks fall between the due times: at 0.15 s nothing is due, at 0.25 s Third (0.2) has
    // gone, at 0.55 s Second (0.5) has gone, and First still waits for its 1 s.
    w.runSeconds(0.15);
    EXPECT_TRUE(first && second && third);
    w.runSeconds(0.1);
    EXPECT_FALSE(third);
    EXPECT_TRUE(first && second);
    w.runSeconds(0.3);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    engine::destroy(first);  // now, while its 1 s still waits
    w.runFrames(1);
    EXPECT_FALSE(first);
}

TEST_F(Objects, DelayedDestroyWaitsWhileTimeStands) {
    auto o = w.engine.createObject("Box");
    // The delay counts scaled seconds, and at scale 0 none pass, so 3 s of running time use up
    // nothing of the 0.5.
    w.engine.setTimeScale(0);
    engine::destroy(o, 0.5f);
    w.runSeconds(3.0);
    EXPECT_TRUE(o);
}

TEST_F(Objects, DestroyingNothingDoesNothing) {
    // Neither a handle that was never set nor one whose object has gone may log an error, so
    // callers need not test before destroying.
    engine::destroy(engine::Ref<engine::GameObject>{});
    auto o = w.engine.createObject("Box");
    engine::Ref<engine::GameObject> stale = o;
    engine::destroy(o);
    w.runFrames(1);
    engine::destroy(stale);  // already gone
    w.runFrames(1);
    EXPECT_TRUE(coretest::errorLogs(w.engine).empty());
}

// Destroys the listed components from its own destroy hook.
class Unhooker : public engine::Behaviour {
public:
    // Not described to the schema: the tests fill this list directly.
    std::vector<engine::Ref<engine::Component>> others;
    static void describe(engine::Schema<Unhooker>&) {}

protected:
    void onDestroy() override {
        coretest::note(*this, gameObject().name, "onDestroy");
        for (auto& o : others)
            if (o) engine::destroy(*o);
    }
};

TEST_F(Objects, ComponentDestroysAskedForByADestroyHookHappenInTheSamePass) {
    auto box = w.engine.createObject("Box");
    auto crate = w.engine.createObject("Crate");
    auto first = box->add<Unhooker>();
    auto second = crate->add<Unhooker>();  // asked for by the first, asks for more itself
    std::vector<engine::Ref<coretest::Counter>> counters;
    // Odd counters go on Box and even ones on Crate, so each hook removes components from its own
    // object and from the other.
    for (int i = 0; i < 6; ++i) counters.push_back((i % 2 ? box : crate)->add<coretest::Counter>());
    first->others.push_back(second);
    for (int i = 0; i < 3; ++i) first->others.push_back(counters[i]);
    for (int i = 3; i < 6; ++i) second->others.push_back(counters[i]);
    // Closes a circle: first asks for second, and second asks for first while first is already
    // being destroyed.
    second->others.push_back(first);  // already going: nothing more
    w.runFrames(1);
    engine::destroy(*first);
    // One frame has to carry the whole chain: first takes second and three counters with it, and
    // second takes the remaining three.
    w.runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    for (const auto& c : counters) EXPECT_FALSE(c);
    // One entry each, so the circle neither runs a destroy hook twice nor goes round for ever.
    EXPECT_EQ(hooks(w.engine), (Strings{"Box.onDestroy", "Crate.onDestroy"}));
    EXPECT_TRUE(box->components().empty());
    EXPECT_TRUE(crate->components().empty());

    // From the destroy hook of an object that goes, too.
    auto shed = w.engine.createObject("Shed");
    // This Counter sits on Box, which stays, so it can go only through the destroy hook of the
    // component on Shed.
    auto lastCounter = box->add<coretest::Counter>();
    shed->add<Unhooker>()->others.push_back(lastCounter);
    engine::destroy(shed);
    w.runFrames(1);
    EXPECT_FALSE(shed);
    EXPECT_FALSE(lastCounter);
}

TEST_F(Objects, DestroyingAComponentAtTheEndOfTheFrame) {
    auto o = w.engine.createObject("Box");
    auto rec = o->add<coretest::Recorder>();
    auto counter = o->add<coretest::Counter>();
    w.runFrames(1);
    engine::destroy(*counter);
    // The second request for the same component must change nothing.
    engine::destroy(*counter);
    // Still usable after both calls, because removal waits for the end of the frame.
    EXPECT_TRUE(counter);
    w.runFrames(1);
    EXPECT_FALSE(counter);
    EXPECT_TRUE(rec);
    EXPECT_FALSE(o->get<coretest::Counter>());
    engine::destroy(*rec);
    w.runFrames(1);
    // Onwards from awake each hook comes once. No scene was loaded, so there is no onSceneLoaded,
    // and the Counter writes no entries.
    EXPECT_EQ(hooks(w.engine),
              (Strings{"Box.awake", "Box.onEnable", "Box.start", "Box.onDisable", "Box.onDestroy"}));
}

}  // namespace

namespace {

// A tree version rises for every structure change at or below its object and for nothing else:
// each row changes something about a tree Root/Mid/Leaf beside an Other.
TEST_F(Objects, ATreeVersionRisesForEveryStructureChangeAtOrBelowIt) {
    auto root = w.engine.createObject("Root");
    auto mid = w.engine.createObject("Mid", &root->transform());
    auto leaf = w.engine.createObject("Leaf", &mid->transform());
    auto other = w.engine.createObject("Other");
    engine::Ref<engine::GameObject> made;
    // The rows run in order on the same tree, and each starts from what the one before it left;
    // moving a row changes what the later ones should expect.
    const struct {
        const char* what;
        std::function<void()> change;
        // Hiding an object also raises the versions below it, since those objects lose their
        // active state: hiding Root raises Mid. Leaf stays the same in that row because it hangs
        // under Other by then.
        bool root, mid, leaf, other;  // whose versions rise
    } rows[] = {
        {"the leaf hidden", [&] { leaf->setActive(false); }, true, true, true, false},
        {"and shown", [&] { leaf->setActive(true); }, true, true, true, false},
        {"the leaf moved",
         [&] {
             // A move changes the pose but not the structure, so no version may rise.
             leaf->transform().setLocalPosition({1, 0, 0});
         },
         false, false, false, false},
        {"a component added to the middle (its first frames run)",
         [&] {
             mid->add<coretest::Counter>();
             w.runFrames(2);
         },
         true, true, false, false},
        {"and destroyed",
         [&] {
             // The component is removed at the end of the frame, so the row has to run one before
             // the versions are compared.
             engine::destroy(*mid->get<coretest::Counter>());
             w.runFrames(1);
         },
         true, true, false, false},
        {"a child made under the leaf", [&] { made = w.engine.createObject("New", &leaf->transform()); },
         true, true, true, false},
        {"a copy of the other made under the middle", [&] { engine::instantiate(other, mid->transform()); },
         true, true, false, false},
        {"the leaf hung under the other", [&] { leaf->transform().setParent(&other->transform()); }, true,
         true, true, true},
        {"the root hidden", [&] { root->setActive(false); }, true, true, false, false},
        {"the other's tree destroyed",
         [&] {
             // Takes Leaf along, which was hung under Other two rows earlier; Root and Mid are no
             // longer above it and keep their versions.
             engine::destroy(other);
             w.runFrames(1);
         },
         false, false, true, true},
        {"nothing changed", [] {}, false, false, false, false},
    };
    for (const auto& r : rows) {
        // Read through raw pointers: the other's tree is freed in its row, after which nothing reads it.
        engine::GameObject* const trees[] = {root.get(), mid.get(), leaf.get(), other.get()};
        const bool rises[] = {r.root, r.mid, r.leaf, r.other};
        uint64_t was[4];
        // A zero only fills the place of an object that has already gone; the loop below skips it.
        for (int i = 0; i < 4; ++i) was[i] = trees[i] ? trees[i]->treeVersion() : 0;
        r.change();
        for (int i = 0; i < 4; ++i) {
            // The handles are asked again after the change, because a raw pointer from before may
            // name a freed object, while a handle then gives null.
            engine::GameObject* const now[] = {root.get(), mid.get(), leaf.get(), other.get()};
            if (!trees[i]) continue;  // gone in an earlier row
            if (now[i] == nullptr) {
                EXPECT_TRUE(rises[i]) << r.what << ": " << i << " went, which is a change";
                continue;
            }
            // Compared both ways: a version that should rise must be greater, and one that should
            // not must not be, so needless rises fail too.
            EXPECT_EQ(now[i]->treeVersion() > was[i], rises[i]) << r.what << ": " << i;
        }
    }
}

}  // namespace
