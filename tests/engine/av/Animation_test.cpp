// Clip playback: play/stop/speed semantics, cross-fades, events, keyframes, deactivation, and the
// state machine and look-at stand-ins.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookAtMotor.h"
#include "engine/physics/Physics.h"
#include "support/Fixture.h"

using engine::Animation;

namespace {

// Lengths, wraps and event times here are the numbers the tests below count on. A clip that gives
// no wrap, such as "close", ends like "open", which says "once". "marks" has events at 0, 0.1 and
// 1.0, so a single step from 0 to 0.3 passes just the middle one. "sideOpen" and "sideClose" share
// layer 1 and the other clips name no layer, which is what lets the table tell a stop within a
// layer from a stop across layers.
constexpr const char* kAnimationAssets = R"({ "clips": {
    "open":  { "length": 1.0, "wrap": "once" },
    "close": { "length": 1.0 },
    "spin":  { "length": 0.5, "wrap": "loop" },
    "stay":  { "length": 0.5, "wrap": "hold" },
    "swing": { "length": 1.0, "curves": [
        { "path": "Leaf", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]] },
        { "path": "Leaf", "property": "localPosition", "keys": [[0, 1, 0, 0], [1, 1, 0, 2]] } ] },
    "marks": { "length": 1.0, "events": [
        { "time": 0.0, "op": "begin" }, { "time": 0.1, "op": "mark", "arg": 7 }, { "time": 1.0, "op": "finish" } ] },
    "tick":  { "length": 0.1, "wrap": "loop", "events": [ { "time": 0.05, "op": "mark", "arg": 1 } ] },
    "mute":  { "length": 0.5, "events": [ { "time": 0.2, "op": "nobodyListens" } ] },
    "stopper": { "length": 1.0, "events": [ { "time": 0.2, "op": "halt" }, { "time": 0.3, "op": "mark", "arg": 2 } ] },
    "sideOpen":  { "length": 1.0, "layer": 1 },
    "sideClose": { "length": 1.0, "layer": 1 }
} })";

// Receives clip events.
class EventProbe : public engine::Behaviour {
public:
    // Plain counters, so a test can tell an event that fired twice from one that fired once;
    // lastArg shows that the "arg" of the clip's event reached the op.
    int begins = 0, finishes = 0, marks = 0, lastArg = 0;
    void begin() { ++begins; }
    void finish() { ++finishes; }
    void mark(int v) {
        ++marks;
        lastArg = v;
    }
    // Runs while the Animation is still handing out the events of the current frame, so it stops
    // the clip from inside its own playback.
    void halt() { get<Animation>()->stop(); }
    // Clip events find their receiver by these op strings, so they must match the "op" values in
    // kAnimationAssets. "nobodyListens" is left unregistered, and the test for an event with no
    // receiver depends on that.
    static void describe(engine::Schema<EventProbe>& s) {
        s.op("begin", &EventProbe::begin)
            .op("finish", &EventProbe::finish)
            .op("mark", &EventProbe::mark)
            .op("halt", &EventProbe::halt);
    }
};

// A door with every clip of the catalogue and an EventProbe beside its Animation. EventProbe is
// registered and the assets are put before load, because the scene names both the type and the
// clips, and a clip that cannot be found fails the load. playAutomatically is off, so nothing
// plays until a test asks.
struct AnimationWorld : fixture::World {
    AnimationWorld() {
        engine.registry().add<EventProbe>("EventProbe");
        put("assets.json", kAnimationAssets);
        load(R"({ "objects": [ { "name": "Door", "components": [
            { "type": "Animation", "playAutomatically": false,
              "clips": ["open", "close", "spin", "stay", "swing", "marks", "tick", "mute", "stopper",
                        "sideOpen", "sideClose"] },
            { "type": "EventProbe" } ],
            "children": [ { "name": "Leaf" } ] } ] })");
        door = find("Door");
    }
    engine::Ref<engine::GameObject> door;  // kept: lookups miss inactive objects
    Animation& anim() { return *door->get<Animation>(); }
    EventProbe& probe() { return *door->get<EventProbe>(); }
    // The Leaf child is what the "swing" curves move; their path is relative to the door that
    // holds the Animation.
    engine::Transform& leaf() { return *door->transform().find("Leaf"); }
};

// One call followed by a stretch of time. Steps with 0 seconds put several calls next to each
// other, as when a speed is set right after play.
struct AnimationStep {
    std::function<void(Animation&)> act;
    double seconds;  // run after the act
};

// The steps run in order in one world, and the expectations are checked once after the last of
// them. anyPlaying is stated apart from the names, so a clip that plays without being listed still
// shows up.
struct AnimationPlayCase {
    const char* what;
    std::vector<AnimationStep> steps;
    std::vector<std::pair<const char*, bool>> playing;  // isPlaying(name) at the end
    bool anyPlaying;                                    // isPlaying() at the end
};

// The lambda keeps only the pointer, so the name must outlive the table; string literals do.
auto animationPlay(const char* n) {
    return [n](Animation& a) { a.play(n); };
}
// Writes through the reference that state() returns, so the change reaches the live playback. The
// name must be a clip the Animation has, since state() throws MissingReference for others.
auto speed(const char* n, float s) {
    return [n, s](Animation& a) { a.state(n).speed = s; };
}
void nothing(Animation&) {}

// Times lie a few frames to either side of the moment that matters: "open" lasts 1 s and is
// checked at 0.95 and 1.05. Playing it again after 0.6 s and running 0.5 more makes 1.1, so it is
// over unless play rewound it; restarted after its end it is only 0.9 in, so it still plays.
// During a 0.3 s cross-fade both clips count as playing at 0.1 s, and at 0.4 s just the new one
// does. A finished fade must not touch a clip on another layer.
const AnimationPlayCase kAnimationPlayCases[] = {
    {"playing from the call", {{animationPlay("open"), 0}}, {{"open", true}}, true},
    {"still playing just before its end", {{animationPlay("open"), 0.95}}, {{"open", true}}, true},
    {"a once clip ends at its length", {{animationPlay("open"), 1.05}}, {{"open", false}}, false},
    {"play stops the other clips",
     {{animationPlay("open"), 0.2}, {animationPlay("close"), 0}},
     {{"open", false}, {"close", true}},
     true},
    {"an unknown name is ignored",
     {{animationPlay("open"), 0.1}, {animationPlay("nope"), 0}},
     {{"open", true}, {"nope", false}},
     true},
    {"play does not rewind a playing clip",
     {{animationPlay("open"), 0.6}, {animationPlay("open"), 0.5}},
     {{"open", false}},
     false},
    {"play restarts a finished clip",
     {{animationPlay("open"), 1.2}, {animationPlay("open"), 0.9}},
     {{"open", true}},
     true},
    {"a loop keeps playing", {{animationPlay("spin"), 2.0}}, {{"spin", true}}, true},
    {"a held clip keeps playing", {{animationPlay("stay"), 2.0}}, {{"stay", true}}, true},
    {"speed 0 pauses and still counts as playing",
     {{animationPlay("open"), 0}, {speed("open", 0), 5.0}},
     {{"open", true}},
     true},
    {"speed 2 ends in half the time",
     {{animationPlay("open"), 0}, {speed("open", 2), 0.6}},
     {{"open", false}},
     false},
    {"negative speed plays from the end backwards",
     {{animationPlay("open"), 0}, {speed("open", -1), 0.8}},
     {{"open", true}},
     true},
    {"negative speed ends at the start",
     {{animationPlay("open"), 0}, {speed("open", -1), 1.1}},
     {{"open", false}},
     false},
    {"stop(name) stops that clip",
     {{animationPlay("spin"), 0.3}, {[](Animation& a) { a.stop("spin"); }, 0}},
     {{"spin", false}},
     false},
    {"stop() stops every clip",
     {{animationPlay("stay"), 0.3}, {[](Animation& a) { a.stop(); }, 0}},
     {{"stay", false}},
     false},
    {"cross-fade plays both while it runs",
     {{animationPlay("spin"), 0.2}, {[](Animation& a) { a.crossFade("open", 0.3f); }, 0.1}},
     {{"spin", true}, {"open", true}},
     true},
    {"cross-fade stops the old clip when it is done",
     {{animationPlay("spin"), 0.2}, {[](Animation& a) { a.crossFade("open", 0.3f); }, 0.4}},
     {{"spin", false}, {"open", true}},
     true},
    {"nothing plays before a call", {{nothing, 1.0}}, {{"open", false}}, false},
    {"a cross-fade from rest plays",
     {{nothing, 0.5}, {[](Animation& a) { a.crossFade("open", 0.3f); }, 0.5}},
     {{"open", true}},
     true},
    {"a cross-fade after every clip ended plays",
     {{animationPlay("open"), 1.2}, {[](Animation& a) { a.crossFade("close", 0.3f); }, 0.9}},
     {{"open", false}, {"close", true}},
     true},
    {"a play leaves the clips of another layer alone",
     {{animationPlay("open"), 0.2}, {animationPlay("sideClose"), 0.1}},
     {{"open", true}, {"sideClose", true}},
     true},
    {"a play stops the clips of its own layer only",
     {{animationPlay("open"), 0},
      {animationPlay("sideOpen"), 0.2},
      {animationPlay("sideClose"), 0},
      {animationPlay("close"), 0}},
     {{"open", false}, {"sideOpen", false}, {"sideClose", true}, {"close", true}},
     true},
    {"a clip moved to another layer on its state plays beside its old neighbours",
     {{[](Animation& a) { a.state("close").layer = 2; }, 0},
      {animationPlay("open"), 0.1},
      {animationPlay("close"), 0}},
     {{"open", true}, {"close", true}},
     true},
    {"a cross-fade fades out only its own layer",
     {{animationPlay("sideOpen"), 0.1},
      {animationPlay("spin"), 0.1},
      {[](Animation& a) { a.crossFade("open", 0.2f); }, 0.4}},
     {{"spin", false}, {"open", true}, {"sideOpen", true}},
     true},
    {"stop() stops every layer",
     {{animationPlay("open"), 0}, {animationPlay("sideOpen"), 0.1}, {[](Animation& a) { a.stop(); }, 0}},
     {{"open", false}, {"sideOpen", false}},
     false},
};

class PlayTable : public ::testing::TestWithParam<AnimationPlayCase> {};

// Runs one row in a world of its own, so no clip, speed or layer set by one row reaches the next.
TEST_P(PlayTable, IsPlayingFollowsTheCalls) {
    const AnimationPlayCase& c = GetParam();
    AnimationWorld w;
    for (const AnimationStep& s : c.steps) {
        // The call comes before its time: the seconds of a step are what passes after the act, and
        // the next act sees the result.
        s.act(w.anim());
        w.runSeconds(s.seconds);
    }
    for (const auto& [name, playing] : c.playing) {
        // The C-string form has a fast path of its own; both must answer alike.
        EXPECT_EQ(w.anim().isPlaying(name), playing) << c.what << ": " << name;
        EXPECT_EQ(w.anim().isPlaying(std::string_view(name)), playing) << c.what << ": " << name;
    }
    // Asked without a name, the answer covers all layers, so one clip on a side layer is enough to
    // make it true.
    EXPECT_EQ(w.anim().isPlaying(), c.anyPlaying) << c.what;
}

// Turns a row's description into a test name, which gtest allows to hold only letters, digits and
// underscores: "stop(name) stops that clip" becomes "stop_name__stops_that_clip". Names must also
// be unique within a suite, so two descriptions may not differ in punctuation alone. The cast is
// needed because isalnum is undefined for negative char values.
std::string caseName(const char* what) {
    std::string n;
    for (const char* p = what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Animation, PlayTable, ::testing::ValuesIn(kAnimationPlayCases),
                         [](const auto& info) { return caseName(info.param.what); });

// Half a second at speed 1 brings the state to 0.5, then 0.4 s at speed 0.5 adds 0.2 and makes
// 0.7. The tolerance of 0.03 leaves room for a frame of error at 60 frames a second.
TEST(Animation, StateTimeFollowsSpeedAndTimeScale) {
    AnimationWorld w;
    w.anim().play("open");
    w.runSeconds(0.5);
    EXPECT_NEAR(w.anim().state("open").time, 0.5f, 0.03f);
    EXPECT_NEAR(w.anim().state("open").normalizedTime(), 0.5f, 0.03f);
    w.anim().state("open").speed = 0.5f;
    w.runSeconds(0.4);
    EXPECT_NEAR(w.anim().state("open").time, 0.7f, 0.03f);
    // With the time scale at 0 the 3 seconds that follow add nothing to the clip's time, and like
    // speed 0 this is a hold, not a stop.
    w.engine.setTimeScale(0);
    w.runSeconds(3);
    EXPECT_NEAR(w.anim().state("open").time, 0.7f, 0.03f);
    EXPECT_TRUE(w.anim().isPlaying("open"));
}

TEST(Animation, ACrossFadeRepeatedEveryFrameStillFinishes) {
    AnimationWorld w;
    w.anim().play("spin");
    w.runSeconds(0.2);
    for (int i = 0; i < 24; ++i) {  // 0.4 s, longer than the 0.3 s fade
        // The same fade is asked for again on each frame. Were each call to start the 0.3 s over,
        // the fade would never get further than one frame and "spin" would still be playing after
        // the loop.
        w.anim().crossFade("stay", 0.3f);
        w.runFrames(1);
    }
    EXPECT_FALSE(w.anim().isPlaying("spin"));
    // Compared exactly: a finished fade has to land on full weight and not merely come near it.
    EXPECT_EQ(w.anim().state("stay").weight(), 1.0f);
}

TEST(Animation, UnknownNamesAreLoggedOnceAndAnUnknownStateIsAMissingReference) {
    AnimationWorld w;
    w.anim().play("nope");
    w.anim().crossFade("nope");
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts matching lines. play and crossFade both met the
    // unknown name, and together they may leave just one.
    for (const auto& l : w.logs()) lines += l.find("no clip \"nope\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // The two lookups differ on an unknown name: findState answers null for callers that want to
    // test, while state returns a reference and so has to throw.
    EXPECT_EQ(w.anim().findState("nope"), nullptr);
    EXPECT_THROW(w.anim().state("nope"), engine::MissingReference);
}

TEST(Animation, DeactivatingTheObjectStopsItsClipsAndDisablingHoldsThem) {
    AnimationWorld w;
    w.anim().play("spin");
    w.runSeconds(0.2);
    w.anim().setEnabled(false);
    // Read after the disable and compared exactly below, since a disabled Animation must not
    // advance by even one frame. The clip still counts as playing meanwhile.
    const float held = w.anim().state("spin").time;
    w.runSeconds(0.2);
    EXPECT_TRUE(w.anim().isPlaying("spin"));
    EXPECT_EQ(w.anim().state("spin").time, held);
    // Enabled again before the object is deactivated, so that what follows is the doing of the
    // inactive object and not of a component that was still off.
    w.anim().setEnabled(true);
    w.door->setActive(false);
    EXPECT_FALSE(w.anim().isPlaying());
    w.anim().play("spin");  // nothing plays on an inactive object
    EXPECT_FALSE(w.anim().isPlaying());
    w.door->setActive(true);
    // Coming back does not resume "spin", nor the play asked for while inactive. With
    // playAutomatically off, activation starts nothing by itself.
    EXPECT_FALSE(w.anim().isPlaying());
}

// The scene sets `clip` and leaves playAutomatically at its default. The clip is already playing
// when load returns, before any frame has run, and it starts anew each time the object is
// activated.
TEST(Animation, TheDefaultClipPlaysAutomaticallyAtEveryActivation) {
    fixture::World w;
    w.put("assets.json", kAnimationAssets);
    w.load(
        R"({ "objects": [ { "name": "Fan", "components": [ { "type": "Animation", "clip": "spin" } ] } ] })");
    // Held from here on, because a lookup by name would miss the fan once it is inactive.
    auto fan = w.find("Fan");
    EXPECT_TRUE(fan->get<Animation>()->isPlaying("spin"));
    fan->setActive(false);
    EXPECT_FALSE(fan->get<Animation>()->isPlaying("spin"));
    fan->setActive(true);
    EXPECT_TRUE(fan->get<Animation>()->isPlaying("spin"));
}

// Halfway through the 1 s clip the keys from 0 to 90 degrees give 45, and z from 0 to 2 gives 1.
// One frame at 60 a second turns the leaf by 1.5 degrees, which is why the angle has a tolerance
// of 2.
TEST(Animation, KeyframesMoveTheChildAndTheLastPoseStays) {
    AnimationWorld w;
    engine::Transform& leaf = w.leaf();
    // The stamp grows when the transform moves, so comparing stamps tells whether anything was
    // written, even where the pose itself would look the same.
    const uint64_t before = leaf.worldStamp();
    w.anim().play("swing");
    w.runSeconds(0.5);
    EXPECT_NEAR(leaf.localEulerAngles().y, 45.0f, 2.0f);
    EXPECT_NEAR(leaf.localPosition().z, 1.0f, 0.05f);
    EXPECT_GT(leaf.worldStamp(), before);
    w.runSeconds(0.6);
    EXPECT_FALSE(w.anim().isPlaying("swing"));
    EXPECT_NEAR(leaf.localEulerAngles().y, 90.0f, 1e-3f);
    // After 1.1 s the clip has run past its end, and the last key has to be applied exactly. A
    // clip that stopped at its last frame before 1.0 would leave the leaf short of this pose.
    EXPECT_EQ(leaf.localPosition(), engine::Vec3(1, 0, 2));
    const uint64_t settled = leaf.worldStamp();
    w.runSeconds(0.5);
    EXPECT_EQ(leaf.worldStamp(), settled);  // a finished clip writes nothing
}

// The leaf is 1 wide and its centre is 0.5 from the hinge, so closed it spans x from 0 to 1 and
// the ray at x 0.5 meets it. Turned by 90 degrees it lies along z and reaches only 0.05 to either
// side of x 0, so the same ray passes. The collider must follow a transform that moves only
// because its parent was animated.
TEST(Animation, KeyframesSwingADoorLeafColliderThatRaysThenFind) {
    fixture::World w;
    w.put("assets.json", R"({ "clips": { "doorOpen": { "length": 1.0, "curves": [
        { "path": "Hinge", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]] } ] } } })");
    w.load(R"({ "objects": [ { "name": "Door", "components": [
        { "type": "Animation", "clips": ["doorOpen"], "playAutomatically": false } ],
        "children": [ { "name": "Hinge", "children": [ { "name": "Leaf", "position": [0.5, 1, 0],
            "components": [ { "type": "BoxCollider", "size": [1, 2, 0.1] } ] } ] } ] } ] })");
    auto leaf = w.find("Leaf");
    const engine::Vec3 closedOrigin{0.5f, 1, -2}, closedDir{0, 0, 1};
    w.runFrames(2);
    auto hit = engine::physics::raycast(closedOrigin, closedDir, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, leaf);

    w.find("Door")->get<Animation>()->play("doorOpen");
    // Longer than the 1 s clip, so the rays below meet the door in its final pose.
    w.runSeconds(1.2);
    hit = engine::physics::raycast(closedOrigin, closedDir, 10);
    EXPECT_FALSE(hit && hit->gameObject == leaf);  // the doorway is open
    const engine::Vec3 facing = leaf->transform().forward();
    // Starts 2 units behind the leaf along its own forward and looks the same way, so it meets the
    // leaf wherever the turn has put it. This shows that the collider moved along and did not just
    // vanish from the doorway.
    hit = engine::physics::raycast(leaf->transform().position() - facing * 2.0f, facing, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, leaf);
    EXPECT_NEAR(engine::math::angle(facing, closedDir), 90.0f, 0.1f);
}

// Two clips turning one part at once meet the short way round: 170 and -170 degrees blend to 180,
// not to 0, whichever sign each turn's rotation comes out with.
TEST(Animation, TwoTurnsOfOnePartBlendTheShortWayRound) {
    fixture::World w;
    w.put("assets.json", R"({ "clips": {
        "left":  { "length": 1.0, "wrap": "hold", "curves": [
            { "path": "Leaf", "property": "localEulerAngles", "keys": [[0, 0, 170, 0], [1, 0, 170, 0]] } ] },
        "right": { "length": 1.0, "wrap": "hold", "layer": 1, "curves": [
            { "path": "Leaf", "property": "localEulerAngles", "keys": [[0, 0, -170, 0], [1, 0, -170, 0]] },
            { "path": "Leaf", "property": "localPosition", "keys": [[0, 0, 0, 1], [1, 0, 0, 1]] } ] } } })");
    w.load(R"({ "objects": [ { "name": "Door", "components": [
        { "type": "Animation", "clips": ["left", "right"], "playAutomatically": false } ],
        "children": [ { "name": "Leaf" } ] } ] })");
    Animation& anim = *w.find("Door")->get<Animation>();
    anim.play("left");
    // "right" is on layer 1, so it joins "left" instead of stopping it. On one layer there would
    // be no blend to look at.
    anim.play("right");
    w.runFrames(3);
    const engine::Transform& leaf = *w.find("Door")->transform().find("Leaf");
    // Measures the angle between the rotations themselves. Euler angles would not do, as 180 and
    // -180 are the same turn but differ as numbers.
    EXPECT_LT(engine::math::angle(leaf.localRotation(), engine::math::euler(engine::Vec3(0, 180, 0))), 0.5f);
    // Just "right" has a position curve, so its value must arrive in full, not mixed down by the
    // other clip that turns the same part.
    EXPECT_EQ(leaf.localPosition(), engine::Vec3(0, 0, 1)) << "a moving curve beside the turns";
}

TEST(Animation, BackwardsKeyframesReturnToTheStartPose) {
    AnimationWorld w;
    w.anim().play("swing");
    w.runSeconds(1.1);
    w.anim().play("swing");
    // Set after play but before any frame has run. That is early enough for the clip to begin at
    // its end, 1.0, and not at 0, where backward playback would be over at once.
    w.anim().state("swing").speed = -1;
    w.runFrames(1);
    // The first frame shows the starting pose without advancing. Had it already moved by a 60th of
    // a second, the angle would be 88.5 and miss this tolerance.
    EXPECT_NEAR(w.leaf().localEulerAngles().y, 90.0f, 1e-3f);  // starts from its end
    w.runSeconds(1.1);
    EXPECT_NEAR(w.leaf().localPosition().z, 0.0f, 1e-5f);
    EXPECT_NEAR(w.leaf().localEulerAngles().y, 0.0f, 1e-3f);
}

// The first frame stands at time 0 and fires the event there. The long frame then goes from 0 to
// 0.3 and passes 0.1, and the last second reaches past 1.0, so each event is crossed once, and
// none may repeat.
TEST(Animation, EventsFireOnceEvenWhenOneFrameJumpsPastThem) {
    AnimationWorld w;
    w.anim().play("marks");
    w.runFrames(1);  // the first frame shows the start
    EXPECT_EQ(w.probe().begins, 1);
    EXPECT_EQ(w.probe().marks, 0);
    w.runFrames(1, 0.3f);  // 0 -> 0.3 passes the event at 0.1
    EXPECT_EQ(w.probe().marks, 1);
    EXPECT_EQ(w.probe().lastArg, 7);
    w.runSeconds(1.0);
    EXPECT_EQ(w.probe().begins, 1);
    EXPECT_EQ(w.probe().marks, 1);
    EXPECT_EQ(w.probe().finishes, 1);  // an event at the very end fires as the clip ends
}

TEST(Animation, LoopEventsFireOnEveryRoundAFrameCovers) {
    AnimationWorld w;
    w.anim().play("tick");
    w.runFrames(1);
    // From 0 to 0.3 the clip of 0.1 s passes its event at 0.05, 0.15 and 0.25, which makes three
    // marks. Looking only at where the time lands after wrapping would lose rounds.
    w.runFrames(1, 0.3f);  // three rounds of 0.1 in one frame
    EXPECT_EQ(w.probe().marks, 3);
}

TEST(Animation, EventsFireWhenPlayedBackwards) {
    AnimationWorld w;
    w.anim().play("marks");
    // Negative before the first frame, so playback starts at 1.0 and meets the events in reverse:
    // finish at once, mark at 0.1, begin at 0. The 1.2 s below are enough to reach the start.
    w.anim().state("marks").speed = -1;
    w.runSeconds(1.2);
    EXPECT_EQ(w.probe().finishes, 1);  // at the end, where backward playback starts
    EXPECT_EQ(w.probe().marks, 1);
    EXPECT_EQ(w.probe().begins, 1);
}

TEST(Animation, AnEventMayStopItsOwnClip) {
    AnimationWorld w;
    w.anim().play("stopper");
    w.runFrames(1);
    w.runFrames(1, 0.3f);  // passes "halt" at 0.2 and "mark" at 0.3 in one frame
    EXPECT_FALSE(w.anim().isPlaying());
    w.runSeconds(1);
    // Both events lie within the same step, but "halt" comes first and stops the clip, so "mark"
    // must not follow, neither in that frame nor later.
    EXPECT_EQ(w.probe().marks, 0);
    EXPECT_FALSE(w.anim().isPlaying());
}

// Switches animations from a clip event: its own, or the one on the object it names.
class Switcher : public engine::Behaviour {
public:
    std::string other;
    void selfOff() { get<Animation>()->setEnabled(false); }
    // Ends enabled as it began, but has left and rejoined in the middle of a frame, which could
    // make a list changed during the walk skip an entry or visit one twice.
    void selfOffAndOn() {
        selfOff();
        get<Animation>()->setEnabled(true);
    }
    // Looks the object up by name at the moment the event fires. It disables the component and not
    // the object, so the test can still find that object afterwards.
    void otherOff() { gameObject().engine().find(other)->get<Animation>()->setEnabled(false); }
    static void describe(engine::Schema<Switcher>& s) {
        s.field("other", &Switcher::other)
            .op("selfOff", &Switcher::selfOff)
            .op("selfOffAndOn", &Switcher::selfOffAndOn)
            .op("otherOff", &Switcher::otherOff);
    }
};

// A frame advances the animations listed as it began, whatever a clip event there switches: the
// others each once, none left out, none twice; one switched off before its turn not at all.
TEST(Animation, AFrameAdvancesTheAnimationsListedAsItBegan) {
    // When A switches itself, B and C are unaffected and both advance. When A switches B off, B's
    // turn has not come yet, so C alone advances.
    const struct {
        const char* op;
        std::vector<const char*> advanced;  // of B and C, in the frame the event fires
    } rows[] = {
        {"selfOff", {"B", "C"}},
        {"selfOffAndOn", {"B", "C"}},
        {"otherOff", {"C"}},
    };
    for (const auto& row : rows) {
        // A fresh world for each row, so an Animation switched off in one is on again in the next.
        fixture::World w;
        w.engine.registry().add<Switcher>("Switcher");
        w.put("assets.json", std::string(R"({ "clips": { "spin": { "length": 0.5, "wrap": "loop" },
            "switch": { "length": 1.0, "events": [ { "time": 0.1, "op": ")") +
                                 row.op + R"(" } ] } } })");
        w.load(R"({ "objects": [
            { "name": "A", "components": [ { "type": "Animation", "clips": ["switch"] },
                                           { "type": "Switcher", "other": "B" } ] },
            { "name": "B", "components": [ { "type": "Animation", "clips": ["spin"] } ] },
            { "name": "C", "components": [ { "type": "Animation", "clips": ["spin"] } ] } ] })");
        // Returns the live time by reference, so the same helper reads it and resets it. It
        // searches anew on each call.
        auto spin = [&](const char* name) -> float& {
            return w.find(name)->get<Animation>()->state("spin").time;
        };
        w.find("A")->get<Animation>()->play("switch");
        for (const char* name : {"B", "C"}) w.find(name)->get<Animation>()->play("spin");
        // The first frame only shows the start of the clips, so the time of the next frame counts
        // in full.
        w.runFrames(1);
        // Both times go back to zero, so what they hold after the next frame is what that frame
        // added.
        spin("B") = spin("C") = 0.0f;
        w.runFrames(1, 0.2f);  // passes the event at 0.1
        std::vector<const char*> advanced;
        for (const char* name : {"B", "C"}) {
            // One advance gives 0.2 and none gives 0. A second advance would give 0.4, still short
            // of the 0.5 at which the loop wraps, so it cannot pass for a smaller value.
            EXPECT_TRUE(spin(name) == 0.0f || std::abs(spin(name) - 0.2f) < 1e-4f) << row.op << " " << name;
            if (spin(name) > 0.0f) advanced.push_back(name);
        }
        // Turned into strings first, because comparing const char* would compare addresses and not
        // the names.
        EXPECT_EQ(std::vector<std::string>(advanced.begin(), advanced.end()),
                  std::vector<std::string>(row.advanced.begin(), row.advanced.end()))
            << row.op;
    }
}

// The clip is 0.5 s long, so each 0.6 s run plays it through and passes the event at 0.2. Two
// misses must still leave a single line, or a clip played often would flood the log.
TEST(Animation, AnEventWithNoReceiverIsLoggedOnce) {
    AnimationWorld w;
    w.anim().play("mute");
    w.runSeconds(0.6);
    w.anim().play("mute");
    w.runSeconds(0.6);
    int lines = 0;
    for (const auto& l : w.logs()) lines += l.find("\"nobodyListens\" has no receiver") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(Animation, CopiesStartSilentWithTheSameClips) {
    AnimationWorld w;
    w.anim().play("spin");
    // Copied while "spin" is playing: the clip list goes along, the playback does not. Playing
    // "open" on the copy then leaves the original's "spin" running, so the two share no state.
    auto copy = w.engine.instantiate(*w.door);
    auto a = copy->get<Animation>();
    EXPECT_FALSE(a->isPlaying());
    a->play("open");
    EXPECT_TRUE(a->isPlaying("open"));
    EXPECT_TRUE(w.anim().isPlaying("spin"));
}

struct BadClip {
    const char* what;
    const char* clip;  // the definition of "bad"
    const char* message;
};

// The message is a fragment the load error must contain, and where there is a list it includes the
// index, such as curves[0].keys[0]. Each row is otherwise well formed, so that the rule it breaks
// is the one reported. A layer that is negative, fractional or text gets the same message.
const BadClip kBadClips[] = {
    {"no length", R"({})", "missing \"length\""},
    {"negative length", R"({"length": -1})", "must not be negative"},
    {"unknown wrap", R"({"length": 1, "wrap": "bounce"})", "\"bounce\""},
    {"loop without length", R"({"length": 0, "wrap": "loop"})", "looping clip needs a length"},
    {"bad property", R"({"length": 1, "curves": [{"path": "A", "property": "color", "keys": [[0,1,1,1]]}]})",
     "curves[0].property"},
    {"short key", R"({"length": 1, "curves": [{"property": "localScale", "keys": [[0,1,1]]}]})",
     "curves[0].keys[0]: expected [t, x, y, z]"},
    {"keys going back",
     R"({"length": 1, "curves": [{"property": "localScale", "keys": [[1,1,1,1],[0,1,1,1]]}]})",
     "must not go down"},
    {"event outside", R"({"length": 1, "events": [{"time": 2, "op": "x"}]})", "events[0].time"},
    {"event without op", R"({"length": 1, "events": [{"time": 0.5}]})", "events[0].op"},
    {"unknown key", R"({"length": 1, "speed": 2})", "unknown key \"speed\""},
    {"negative layer", R"({"length": 1, "layer": -1})", ".layer: expected a whole number"},
    {"fractional layer", R"({"length": 1, "layer": 1.5})", ".layer: expected a whole number"},
    {"layer as text", R"({"length": 1, "layer": "top"})", ".layer: expected a whole number"},
    {"empty name", R"({"length": 1, "name": ""})", ".name: expected a clip name"},
    {"name as a number", R"({"length": 1, "name": 3})", ".name: expected a clip name"},
};

class BadClipTable : public ::testing::TestWithParam<BadClip> {};

// The error has to lead from the object to the clip and on to the faulty entry, so all three are
// looked for separately.
TEST_P(BadClipTable, TheLoadFailsNamingTheClipAndTheEntry) {
    const BadClip& c = GetParam();
    fixture::World w;
    // The row's text is set in as the value of "bad", so it has to be a complete JSON object of
    // its own.
    w.put("assets.json", std::string(R"({ "clips": { "bad": )") + c.clip + "} }");
    const std::string err = w.tryLoad(
        R"({ "objects": [ { "name": "Thing", "components": [ { "type": "Animation", "clips": ["bad"] } ] } ] })");
    EXPECT_NE(err.find("Thing"), std::string::npos) << c.what << ": " << err;
    EXPECT_NE(err.find("clip \"bad\""), std::string::npos) << c.what << ": " << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
}

INSTANTIATE_TEST_SUITE_P(Animation, BadClipTable, ::testing::ValuesIn(kBadClips),
                         [](const auto& info) { return caseName(info.param.what); });

// The catalogue key is what a scene lists, while "name" is what play and isPlaying go by.
// "hunterFire" therefore answers to "fire", and two objects can each have a different clip under
// that one name.
TEST(Animation, TwoModelsEachPlayTheirOwnClipOfOneName) {
    fixture::World w;
    w.engine.registry().add<EventProbe>("EventProbe");
    w.put("assets.json", R"({ "clips": {
        "fire": { "length": 1.0 },
        "hunterFire": { "name": "fire", "length": 1.0, "events": [ { "time": 0.5, "op": "mark", "arg": 3 } ] } } })");
    w.load(R"({ "objects": [
        { "name": "Hunter", "components": [
            { "type": "Animation", "playAutomatically": false, "clips": ["hunterFire"] }, { "type": "EventProbe" } ] },
        { "name": "Statue", "components": [
            { "type": "Animation", "playAutomatically": false, "clips": ["fire"] } ] } ] })");
    auto hunter = w.find("Hunter")->get<Animation>();
    auto statue = w.find("Statue")->get<Animation>();
    hunter->play("fire");
    statue->play("fire");
    EXPECT_TRUE(hunter->isPlaying("fire"));
    EXPECT_TRUE(statue->isPlaying("fire"));
    w.runSeconds(0.7f);
    // The hunter's own clip carries the event; the statue's has none to go unheard.
    EXPECT_EQ(w.find("Hunter")->get<EventProbe>()->marks, 1);
    EXPECT_EQ(w.find("Hunter")->get<EventProbe>()->lastArg, 3);
    // The statue has no EventProbe. Had it been given the hunter's clip, the event at 0.5 would
    // have found no receiver and left a line here.
    EXPECT_TRUE(w.logs().empty());
}

// The missing clip is reported by the load itself, together with the object that asked for it, and
// not at the first play.
TEST(Animation, AClipMissingFromTheCatalogueIsNamedInTheLoadError) {
    fixture::World w;
    w.put("assets.json", kAnimationAssets);
    const std::string err = w.tryLoad(
        R"({ "objects": [ { "name": "Thing", "components": [ { "type": "Animation", "clip": "ghost" } ] } ] })");
    EXPECT_NE(err.find("no clip \"ghost\""), std::string::npos) << err;
    EXPECT_NE(err.find("Thing"), std::string::npos) << err;
}

// The first listed state is current before any play. An unknown name is logged and leaves the
// current state as it was.
TEST(Animator, PlaysListedStatesAndIgnoresOthers) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "Spider", "components": [
        { "type": "Animator", "states": ["idle", "Walk", "attack"], "speed": 1.5 } ] } ] })");
    auto a = w.find("Spider")->get<engine::Animator>();
    EXPECT_EQ(a->currentState(), "idle");
    a->play("Walk");
    EXPECT_EQ(a->currentState(), "Walk");
    a->play("fly");
    EXPECT_EQ(a->currentState(), "Walk");
    EXPECT_TRUE(w.logged("no state \"fly\""));
    EXPECT_EQ(a->speed, 1.5f);
}

// Head and camera are both at height 2, so the expected directions have no tilt: from (0, 2, 0) to
// (5, 2, 0) is straight along x.
TEST(LookAtMotor, TurnsTheHeadTowardTheTargetOnlyWhileOn) {
    fixture::World w;
    w.load(R"({ "objects": [
        { "name": "Hunter", "components": [ { "type": "LookAtMotor", "target": "@Camera", "head": "@Hunter/Head" } ],
          "children": [ { "name": "Head", "position": [0, 2, 0] } ] },
        { "name": "Camera", "position": [5, 2, 0] } ] })");
    auto head = w.find("Hunter")->transform().find("Head");
    w.runFrames(1);
    EXPECT_NEAR(engine::math::angle(head->forward(), engine::Vec3(1, 0, 0)), 0.0f, 0.1f);

    auto motor = w.find("Hunter")->get<engine::LookAtMotor>();
    motor->setEnabled(false);
    // Moved while the motor is off, so a head that still faces x shows that the motor really
    // rests. Once it is on again, one frame turns the head to z.
    w.find("Camera")->transform().setPosition({0, 2, 5});
    w.runFrames(1);
    EXPECT_NEAR(engine::math::angle(head->forward(), engine::Vec3(1, 0, 0)), 0.0f, 0.1f);

    motor->setEnabled(true);
    w.runFrames(1);
    EXPECT_NEAR(engine::math::angle(head->forward(), engine::Vec3(0, 0, 1)), 0.0f, 0.1f);

    motor->target = nullptr;  // no target: the head stays, nothing fails
    w.runFrames(1);
    EXPECT_NEAR(engine::math::angle(head->forward(), engine::Vec3(0, 0, 1)), 0.0f, 0.1f);
}

}  // namespace

namespace {

// Scripts may keep an id from one string type and compare it with another, so a literal and a
// std::string must hash alike, and letter case must matter.
TEST(Animator, NamesHashToStableIds) {
    using engine::Animator;
    EXPECT_EQ(Animator::stringToHash("Speed"), Animator::stringToHash(std::string("Speed")));
    EXPECT_NE(Animator::stringToHash("Speed"), Animator::stringToHash("speed")) << "case counts";
    EXPECT_NE(Animator::stringToHash("Base Layer.Dying"), Animator::stringToHash("Base Layer.Locomotion"));
    // The unsigned value is above 2147483647, the largest int, so the id comes out negative. Ids
    // therefore cannot be tested for validity by their sign.
    EXPECT_EQ(Animator::stringToHash(""), static_cast<int>(2166136261u)) << "the same in every build";
}

}  // namespace
