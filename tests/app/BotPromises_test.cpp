// The bot's promises, each on a small scene that breaks it and on one that keeps it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/bot/Promises.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/Fixture.h"

namespace {

// The fixtures' game: a control that answers by showing or hiding `target` (at once, or after
// `delay` seconds of game time), or by a sound only; a reference read every frame when asked, a mover that
// walks or sets `mover` along `step`, and a take button offered while `looker` looks at `item`.
class BotFixtureProbe : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target, mover, looker, item, take;
    bool readTarget = false, byWrite = false, offer = true;
    engine::Ref<engine::AudioSource> hiss;
    float delay = 0;
    engine::Vec3 step{0.0f};
    void answer() { target->setActive(!target->activeSelf()); }
    void sound() { hiss->play(); }
    void later() { startRoutine(answerLater()); }
    engine::Routine answerLater() {
        co_await engine::seconds(delay);
        answer();
    }
    static void describe(engine::Schema<BotFixtureProbe>& s) {
        s.field("target", &BotFixtureProbe::target)
            .field("mover", &BotFixtureProbe::mover)
            .field("looker", &BotFixtureProbe::looker)
            .field("item", &BotFixtureProbe::item)
            .field("take", &BotFixtureProbe::take)
            .field("readTarget", &BotFixtureProbe::readTarget)
            .field("byWrite", &BotFixtureProbe::byWrite)
            .field("offer", &BotFixtureProbe::offer)
            .field("step", &BotFixtureProbe::step)
            .field("hiss", &BotFixtureProbe::hiss)
            .field("delay", &BotFixtureProbe::delay)
            .op("answer", &BotFixtureProbe::answer)
            .op("sound", &BotFixtureProbe::sound)
            .op("later", &BotFixtureProbe::later);
    }

protected:
    void update() override {
        if (readTarget) (void)target->activeSelf();
        if (mover && byWrite)
            mover->transform().setPosition(mover->transform().position() + step);
        else if (mover)
            mover->get<engine::CharacterController>()->move(step);
        if (looker && item && take) {
            const auto hit = engine::physics::raycast(looker->transform().position(),
                                                      looker->transform().forward(), 3.0f, ~(1 << 8));
            // A copy of the item (a drop) is offered as the item is.
            take->setActive(offer && hit && hit->gameObject->name.rfind(item->name, 0) == 0);
        }
    }
};

// A room 10 m square on a floor, walled round but for a hole in its north wall when asked; the
// player in its middle facing north; a canvas with a control that never answers, one that shows
// the hint, and the take button.
std::string room(bool hole, const std::string& game, const std::string& extra = "") {
    const std::string north =
        hole
            ? R"({ "name": "NorthWest", "static": true, "position": [-3, 1, 5], "components": [ { "type": "BoxCollider", "size": [4, 2, 0.2] } ] },
    { "name": "NorthEast", "static": true, "position": [3, 1, 5], "components": [ { "type": "BoxCollider", "size": [4, 2, 0.2] } ] },)"
            : R"({ "name": "North", "static": true, "position": [0, 1, 5], "components": [ { "type": "BoxCollider", "size": [10, 2, 0.2] } ] },)";
    return R"({ "objects": [
    { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] },
    )" + north +
           R"(
    { "name": "South", "static": true, "position": [0, 1, -5], "components": [ { "type": "BoxCollider", "size": [10, 2, 0.2] } ] },
    { "name": "Player", "layer": 8, "position": [0, 0.05, 0], "components": [
        { "type": "CharacterController", "center": [0, 1, 0], "height": 2, "radius": 0.4 } ], "children": [
        { "name": "Cam", "position": [0, 1.6, 0] } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Mute", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Answering", "components": [ { "type": "RectTransform" }, { "type": "Image" },
            { "type": "Button", "onClick": [ { "target": "@Game#BotFixtureProbe", "op": "answer" } ] } ] },
        { "name": "Hissing", "components": [ { "type": "RectTransform" }, { "type": "Image" },
            { "type": "Button", "onClick": [ { "target": "@Game#BotFixtureProbe", "op": "sound" } ] } ] },
        { "name": "Slow", "components": [ { "type": "RectTransform" }, { "type": "Image" },
            { "type": "Button", "onClick": [ { "target": "@Game#BotFixtureProbe", "op": "later" } ] } ] },
        { "name": "Hint", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
        { "name": "Take", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
    )" + extra +
           R"(
    { "name": "Hiss", "components": [ { "type": "AudioSource", "clip": "hiss", "playOnAwake": false } ] },
    { "name": "Game", "components": [ { "type": "BotFixtureProbe", "hiss": "@Hiss#AudioSource", )" +
           game + R"( } ] } ] })";
}

bot::Rules roomRules() {
    bot::Rules r;
    r.plan.areas = {{"Room", -5, 5, -5, 5}};
    r.plan.floorY = -2;
    r.gameScene = "Test";
    r.player = "Player";
    r.camera = "Player/Cam";
    r.controls = "Canvas";
    r.takeButton = "Canvas/Take";
    r.itemFloorY = -1;
    r.hunters = {{"caught", "Hunter", "Hunter/Eye", 2.0f, {"Player"}}};
    r.chains = {{"escape", {{"show", "Canvas/Hint"}}}};
    r.ghost = bot::Rules::Ghost{"gazed",      "Ghost",
                                "Ghost/Eyes", {{"Ghost/Right", "Player/Cam"}, {"Ghost/Left", "Player/Cam"}},
                                0.8f,         4.0f};
    r.monster = bot::Rules::Monster{"seized", "Beast", 3.0f, "wet", "dry", {"Waker"}};
    r.shooter = bot::Rules::Shooter{"shot", "Hunter/Muzzle", "Player/Cam", 4.0f};
    r.fall = bot::Rules::Fall{"fell", 0.35};
    return r;
}

struct Room : fixture::World {
    explicit Room(const std::string& scene) {
        engine.registry().add<BotFixtureProbe>("BotFixtureProbe");
        put("assets.json",
            R"({ "clips": { "swing": { "length": 10, "wrap": "loop" } }, "sounds": { "hiss": { "length": 1 } } })");
        load(scene);
        watch.emplace(engine, roomRules());
    }
    // Frames for `seconds`; the first promise broken, if any.
    std::optional<bot::Broken> play(double seconds) {
        const double end = engine.time().unscaledTime() + seconds;
        while (engine.time().unscaledTime() < end) {
            runFrames(1);
            if (auto b = watch->frame()) return b;
        }
        return std::nullopt;
    }
    void press(const std::string& control) {
        watch->pressed(control);
        ASSERT_FALSE(engine::startInputScript(engine, "0 press " + control + "\n"));
    }
    std::optional<bot::Watch> watch;
};

std::string brokenName(const std::optional<bot::Broken>& b) {
    return b ? b->promise + ": " + b->what : "held";
}

TEST(BotPromises, AnUnwiredReferenceReadInPlayIsAnError) {
    Room unwired(room(false, R"("readTarget": true)"));
    const auto b = unwired.play(0.5);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->promise, "no-error");
    EXPECT_NE(b->what.find("missing reference"), std::string::npos) << b->what;

    Room wired(room(false, R"("readTarget": true, "target": "@Canvas/Hint")"));
    // A bot's line that meets no control (gone with its scene) is the script's, not the game's.
    ASSERT_FALSE(engine::startInputScript(wired.engine, "0 press Gone\n", "bot.txt"));
    EXPECT_EQ(brokenName(wired.play(0.5)), "held");
    EXPECT_TRUE(wired.logged("no UI element"));
}

TEST(BotPromises, AShownControlMustAnswerWithinTheLongestWait) {
    Room mute(room(false, R"("target": "@Canvas/Hint")"));
    mute.press("Canvas/Mute");
    EXPECT_EQ(brokenName(mute.play(mute.watch->rules().answerWait - 1.0)), "held") << "not yet";
    const auto b = mute.play(2.0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->promise, "never-stuck");
    EXPECT_NE(b->what.find("Canvas/Mute"), std::string::npos) << b->what;

    Room answering(room(false, R"("target": "@Canvas/Hint")"));
    answering.press("Canvas/Answering");
    EXPECT_EQ(brokenName(answering.play(answering.watch->rules().answerWait + 2.0)), "held");
}

// A spray answers in the world: its hiss, even a second time while the first is fresh in the ear.
TEST(BotPromises, ASoundThePressStartsIsAnAnswer) {
    Room hissing(room(false, R"("target": "@Canvas/Hint")"));
    hissing.press("Canvas/Hissing");
    ASSERT_EQ(brokenName(hissing.play(2.0)), "held");
    hissing.press("Canvas/Hissing");
    EXPECT_EQ(brokenName(hissing.play(hissing.watch->rules().answerWait + 2.0)), "held");
    EXPECT_EQ(hissing.engine.trace().of("sound", "hiss").size(), 2u);

    // The same clip sounding on its own after a press that did nothing answers nothing.
    Room mute(room(false, R"("target": "@Canvas/Hint")"));
    mute.press("Canvas/Hissing");
    ASSERT_EQ(brokenName(mute.play(1.0)), "held");
    mute.press("Canvas/Mute");
    mute.play(0.5);
    mute.find("Hiss")->get<engine::AudioSource>()->play();
    const auto b = mute.play(mute.watch->rules().answerWait + 1.0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->promise, "never-stuck");
    EXPECT_NE(b->what.find("Canvas/Mute"), std::string::npos) << b->what;
}

// Under the option menu time stands still: a press waits for the game to run again to answer.
TEST(BotPromises, TheWaitForAnAnswerRunsOnlyWhileTheGameDoes) {
    struct Case {
        const char* control;
        const char* expected;  // after the menu, a little longer than the longest wait
    };
    for (const Case c : {Case{"Canvas/Slow", "held"}, Case{"Canvas/Mute", "never-stuck"}}) {
        SCOPED_TRACE(c.control);
        Room r(room(false, R"("target": "@Canvas/Hint", "delay": 3)"));
        r.engine.time().setTimeScale(0);
        r.press(c.control);
        ASSERT_EQ(brokenName(r.play(r.watch->rules().answerWait * 2)), "held") << "the menu holds the wait";
        EXPECT_FALSE(r.watch->at("Canvas/Hint")->activeSelf());
        r.engine.time().setTimeScale(1);
        const auto b = r.play(r.watch->rules().answerWait + 1.0);
        EXPECT_EQ(b ? b->promise : "held", c.expected) << brokenName(b);
    }
}

TEST(BotPromises, TheControlsComeBackByTheMorningAfterACapture) {
    Room lost(room(false, R"("target": "@Canvas")"));
    lost.engine.trace().emit("capture", "caught");
    lost.press("Canvas/Answering");  // the controls (the canvas) go
    const auto b = lost.play(lost.watch->rules().morningWait + 1.0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->promise, "never-stuck");
    EXPECT_NE(b->what.find("after the capture"), std::string::npos) << b->what;
}

TEST(BotPromises, AnEndingNeedsItsChainBeforeIt) {
    Room without(room(false, R"("target": "@Canvas/Hint")"));
    without.engine.trace().emit("ending", "escape");
    const auto b = without.play(0.1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->promise, "ending-chain");
    EXPECT_NE(b->what.find("show Canvas/Hint"), std::string::npos) << b->what;

    Room with(room(false, R"("target": "@Canvas/Hint")"));
    with.press("Canvas/Answering");
    ASSERT_EQ(brokenName(with.play(0.5)), "held");
    with.engine.trace().emit("ending", "escape");
    EXPECT_EQ(brokenName(with.play(0.1)), "held");
}

struct MoveCase {
    const char* name;
    bool hole, byWrite;
    enum { Nothing, Curtain, Leaf } inTheWay;  // a sheet that lets him through, a leaf swinging
    double seconds;
    const char* expected;                // the promise broken, or "held"
    float stepZ = 0.1f, stepY = -0.01f;  // his move each frame
};

class BotWalls : public testing::TestWithParam<MoveCase> {};

// Walking north at 6 m/s for 3 s: the wall stops him unless it has a hole (and he leaves the plan),
// and a step set through it passes no wall a player may pass.
TEST_P(BotWalls, ThePlayerStaysInsideThePlanAndNeverPassesAWall) {
    const auto& c = GetParam();
    const std::string across =
        R"({ "name": "Across", "static": true, "position": [0, 1, 2.5], "components": [
               { "type": "BoxCollider", "size": [10, 2, 0.1] })" +
        std::string(
            c.inTheWay == MoveCase::Leaf
                ? R"(, { "type": "Animation", "clip": "swing", "clips": ["swing"], "playAutomatically": true })"
                : "") +
        "] },";
    Room r(room(c.hole,
                std::string(R"("mover": "@Player", "step": [0, )") + std::to_string(c.stepY) + ", " +
                    std::to_string(c.stepZ) + R"(], "byWrite": )" + (c.byWrite ? "true" : "false"),
                c.inTheWay == MoveCase::Nothing ? "" : across));
    // As the game sets a curtain: solid for everything but the player.
    if (c.inTheWay == MoveCase::Curtain)
        engine::physics::ignoreCollision(*r.find("Across")->get<engine::BoxCollider>(),
                                         *r.find("Player")->get<engine::CharacterController>());
    const auto b = r.play(c.seconds);
    EXPECT_EQ(b ? b->promise : "held", c.expected) << brokenName(b);
}

// Set 6 m a second, he is past the sheet at z 2.5 in 0.6 s, through the north wall at z 5 in 1 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, BotWalls,
    testing::Values(MoveCase{"WalkedIntoAWall", false, false, MoveCase::Nothing, 3.0, "held"},
                    MoveCase{"WalkedThroughAHole", true, false, MoveCase::Nothing, 3.0, "in-bounds"},
                    MoveCase{"SetThroughAWall", false, true, MoveCase::Nothing, 1.0, "solid-walls"},
                    MoveCase{"SetThroughACurtain", false, true, MoveCase::Curtain, 0.6, "held"},
                    MoveCase{"WalkedThroughACurtain", false, false, MoveCase::Curtain, 3.0, "held"},
                    MoveCase{"SweptByASwingingLeaf", false, true, MoveCase::Leaf, 0.6, "held"},
                    // 8 mm a frame, set through the north wall within 11 s: each small step is tried.
                    MoveCase{"CreptThroughAWall", false, true, MoveCase::Nothing, 11.0, "solid-walls", 0.008f,
                             0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct CatchCase {
    const char* name;
    float hunterZ;
    // A lintel hides his eyes, not his body; a post off to his right hides him once he steps right;
    // a veil on the layer rays look through hides nothing from a shot.
    // A zone round him reaches to 1.75 m, short of his head, or to 2.45 m, over it.
    enum Between { Nothing, Screen, Lintel, Post, Veil, Zone, TallZone } between;
    bool swungIntoWall;  // the capture's own step turns her eye into the wall behind her
    const char* expected;
    float startX = 0, strikeX = 0;   // where he stands sideways before the capture, and in its frame
    const char* capture = "caught";  // her strike, or his shot
    bool carried = false;            // a platform under which he rides has taken him as its child
};

class BotCatches : public testing::TestWithParam<CatchCase> {};

// Her eye 1.6 m up faces him across the room; a wall stands 0.6 m behind her.
TEST_P(BotCatches, AHunterCatchesOnlyWithinReachAndSight) {
    const auto& c = GetParam();
    std::string hunter = R"({ "name": "Hunter", "position": [0, 0, )" + std::to_string(c.hunterZ) +
                         R"(], "children": [ { "name": "Eye", "position": [0, 1.6, 0] },
        { "name": "Muzzle", "position": [0, 1.4, -0.3] } ] },
    { "name": "Behind", "static": true, "position": [0, 1, )" +
                         std::to_string(c.hunterZ + 0.6f) +
                         R"(], "components": [ { "type": "BoxCollider", "size": [4, 4, 0.2] } ] },)";
    if (c.between == CatchCase::Screen)
        hunter +=
            R"({ "name": "Screen", "static": true, "position": [0, 1, 1], "components": [ { "type": "BoxCollider", "size": [4, 4, 0.2] } ] },)";
    if (c.between == CatchCase::Lintel)
        hunter +=
            R"({ "name": "Lintel", "static": true, "position": [0, 1.65, 1], "components": [ { "type": "BoxCollider", "size": [4, 0.7, 0.2] } ] },)";
    if (c.between == CatchCase::Veil)
        hunter +=
            R"({ "name": "Veil", "static": true, "layer": 2, "position": [0, 1, 1], "components": [ { "type": "BoxCollider", "size": [4, 4, 0.2] } ] },)";
    if (c.between == CatchCase::Zone)
        hunter +=
            R"({ "name": "Zone", "static": true, "position": [0, 0.9, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1.8, 1.7, 1.8] } ] },)";
    if (c.between == CatchCase::TallZone)
        hunter +=
            R"({ "name": "Zone", "static": true, "position": [0, 1.25, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1.8, 2.4, 1.8] } ] },)";
    if (c.between == CatchCase::Post)
        hunter +=
            R"({ "name": "Post", "static": true, "position": [0.3, 1, 1], "components": [ { "type": "BoxCollider", "size": [0.3, 4, 0.2] } ] },)";
    Room r(room(false, R"("target": "@Canvas/Hint")", hunter));
    r.find("Player")->transform().setPosition({c.startX, 0.05f, 0});
    // Taken under the platform he rides, he keeps his place in the world.
    if (c.carried) r.find("Player")->transform().setParent(&r.find("Hunter")->transform());
    ASSERT_EQ(brokenName(r.play(0.2)), "held");
    // As the strike's turn to his eye tilts her back: the eye 1.5 m behind, 0.7 m down.
    if (c.swungIntoWall) {
        r.find("Hunter/Eye")->transform().setLocalPosition({0, 0.9f, 1.5f});
        r.find("Hunter/Muzzle")->transform().setLocalPosition({0, 0.9f, 1.5f});
    }
    // Her sight met him a frame ago; his step in the capture's own frame may take him behind the post.
    r.find("Player")->transform().setPosition({c.strikeX, 0.05f, 0});
    r.engine.trace().emit("capture", c.capture);
    const auto b = r.play(0.1);
    EXPECT_EQ(b ? b->promise : "held", c.expected) << brokenName(b);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotCatches,
    testing::Values(
        CatchCase{"NearAndInSight", 1.8f, CatchCase::Nothing, false, "held"},
        CatchCase{"BeyondReach", 4.5f, CatchCase::Nothing, false, "fair-catch"},
        CatchCase{"JustBeyondReach", 2.1f, CatchCase::Nothing, false, "fair-catch"},
        CatchCase{"BehindAWall", 1.8f, CatchCase::Screen, false, "fair-catch"},
        CatchCase{"EyeSwungIntoTheWallAsSheStrikes", 1.8f, CatchCase::Nothing, true, "held"},
        CatchCase{"SwungEyeBehindAWall", 1.8f, CatchCase::Screen, true, "fair-catch"},
        CatchCase{"OnlyHisBodyInSight", 1.8f, CatchCase::Lintel, false, "held"},
        CatchCase{"StepsBehindAPostAsSheStrikes", 1.8f, CatchCase::Post, false, "held", 0, 0.5f},
        CatchCase{"BehindAPostAllAlong", 1.8f, CatchCase::Post, false, "fair-catch", 0.5f, 0.5f},
        CatchCase{"NearAndInSightWhileCarried", 1.8f, CatchCase::Nothing, false, "held", 0, 0, "caught",
                  true},
        CatchCase{"BehindAWallWhileCarried", 1.8f, CatchCase::Screen, false, "fair-catch", 0, 0, "caught",
                  true},
        // His shot reaches 4 m, beyond her strike; his muzzle stands 1.4 m up.
        CatchCase{"ShotInTheOpen", 3.5f, CatchCase::Nothing, false, "held", 0, 0, "shot"},
        CatchCase{"ShotBeyondItsRange", 4.6f, CatchCase::Nothing, false, "fair-catch", 0, 0, "shot"},
        CatchCase{"ShotThroughAWall", 3.5f, CatchCase::Screen, false, "fair-catch", 0, 0, "shot"},
        CatchCase{"ShotThroughAVeil", 3.5f, CatchCase::Veil, false, "held", 0, 0, "shot"},
        CatchCase{"MuzzleSwungIntoTheWallAsHeFires", 3.5f, CatchCase::Nothing, true, "held", 0, 0, "shot"},
        CatchCase{"ShotFromBehindAPostAllAlong", 3.5f, CatchCase::Post, false, "fair-catch", 0.5f, 0.5f,
                  "shot"},
        // A spread shot over a zone round his body meets his head; one round all of him stops it.
        CatchCase{"ShotOverAZoneRoundHisBody", 3.5f, CatchCase::Zone, false, "held", 0, 0, "shot"},
        CatchCase{"ShotThroughAZoneRoundAllOfHim", 3.5f, CatchCase::TallZone, false, "fair-catch", 0, 0,
                  "shot"},
        CatchCase{"ShotOverAZoneRoundHisBodyWhileCarried", 3.5f, CatchCase::Zone, false, "held", 0, 0, "shot",
                  true},
        CatchCase{"ShotAsHeStepsBehindAPostWhileCarried", 3.5f, CatchCase::Post, false, "held", 0, 0.35f,
                  "shot", true},
        CatchCase{"ShotWhileCarried", 3.5f, CatchCase::Nothing, false, "held", 0, 0, "shot", true},
        CatchCase{"ShotThroughAWallWhileCarried", 3.5f, CatchCase::Screen, false, "fair-catch", 0, 0, "shot",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

struct DropCase {
    const char* name;
    float y;  // where the item rests
    bool offer;
    const char* expected;
};

class BotDrops : public testing::TestWithParam<DropCase> {};

// A dropped thing before his eyes: offered again when he looks at it, unless the game will not
// take it again, and never resting under every floor.
TEST_P(BotDrops, NothingDroppedIsLost) {
    const auto& c = GetParam();
    const std::string item =
        R"({ "name": "Item", "static": true, "position": [0, )" + std::to_string(c.y) +
        R"(, 1.5], "components": [ { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] } ] },)";
    Room r(
        room(false,
             std::string(R"("looker": "@Player/Cam", "item": "@Item", "take": "@Canvas/Take", "offer": )") +
                 (c.offer ? "true" : "false"),
             item));
    // He looks down at it.
    r.find("Player/Cam")
        ->transform()
        .setRotation(
            engine::math::lookRotation(engine::math::normalized(engine::Vec3(0, c.y, 1.5f) -
                                                                r.find("Player/Cam")->transform().position()),
                                       {0, 1, 0}));
    r.watch->dropped(r.find("Item"));
    const auto b = r.play(3.0);
    EXPECT_EQ(b ? b->promise : "held", c.expected) << brokenName(b);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotDrops,
                         testing::Values(DropCase{"TakenAgain", 0.6f, true, "held"},
                                         DropCase{"NeverOfferedAgain", 0.6f, false, "item-kept"},
                                         DropCase{"UnderTheFloor", -1.5f, true, "item-kept"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CaptureDropCase {
    const char* name;
    bool inHand, dropsIt, offer;
    double caughtFor;  // how long the capture holds his controls away
    const char* expected;
};

class BotCaptureDrops : public testing::TestWithParam<CaptureDropCase> {};

// Caught with a thing in hand (the drop button shown), the capture drops a copy of it before his
// eyes: it must come down, and be offered again when he looks at it once his controls are back.
TEST_P(BotCaptureDrops, WhatACaptureDropsIsKept) {
    const auto& c = GetParam();
    const std::string spare = std::string(R"({ "name": "Hand", "active": )") + (c.inHand ? "true" : "false") +
                              R"( },
    { "name": "Spare", "active": false, "components": [
        { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] }, { "type": "Rigidbody", "isKinematic": true } ] },)";
    Room r(
        room(false,
             std::string(R"("looker": "@Player/Cam", "item": "@Spare", "take": "@Canvas/Take", "offer": )") +
                 (c.offer ? "true" : "false"),
             spare));
    auto camera = r.find("Player/Cam");
    camera->transform().setRotation(engine::math::lookRotation(
        engine::math::normalized(engine::Vec3(0, 0.6f, 1.5f) - camera->transform().position()), {0, 1, 0}));
    bot::Rules rules = r.watch->rules();
    rules.dropButton = "Hand";
    r.watch.emplace(r.engine, rules);
    ASSERT_EQ(brokenName(r.play(0.2)), "held");
    r.engine.trace().emit("capture", "caught");
    if (c.dropsIt) {
        auto copy = engine::instantiate(r.watch->at("Spare"), {0, 0.6f, 1.5f}, engine::math::identity());
        copy->setActive(true);
    }
    if (c.caughtFor > 0) {
        // Caught, he cannot take it (the game offers nothing then), and that is no loss.
        r.find("Canvas")->setActive(false);
        ASSERT_EQ(brokenName(r.play(c.caughtFor)), "held");
        r.watch->at("Canvas")->setActive(true);
    }
    const auto b = r.play(rules.captureDropWait + 3.0);
    EXPECT_EQ(b ? b->promise : "held", c.expected) << brokenName(b);
    if (c.dropsIt && b) {
        EXPECT_NE(b->what.find("Spare(Clone)"), std::string::npos) << b->what;
    } else if (b) {
        EXPECT_NE(b->what.find("caught capture came down nowhere"), std::string::npos) << b->what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotCaptureDrops,
    testing::Values(CaptureDropCase{"TakenAgain", true, true, true, 0, "held"},
                    CaptureDropCase{"TakenAgainAfterTheCapture", true, true, true, 3, "held"},
                    CaptureDropCase{"NeverOfferedAgain", true, true, false, 0, "item-kept"},
                    CaptureDropCase{"DroppedNowhere", true, false, true, 0, "item-kept"},
                    CaptureDropCase{"EmptyHanded", false, false, true, 0, "held"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GazeCase {
    const char* name;
    float x, z;  // where she stands; he faces north (+z)
    bool screen;
    const char* expected;
};

class BotGazes : public testing::TestWithParam<GazeCase> {};

// The ghost's gaze kills only when she stood in his view, within her sight's range, with one of
// her sight lines meeting him first.
TEST_P(BotGazes, TheGhostKillsOnlyWhenHeGazesAtHer) {
    const auto& c = GetParam();
    std::string ghost = R"({ "name": "Ghost", "layer": 2, "position": [)" + std::to_string(c.x) + ", 0, " +
                        std::to_string(c.z) + R"(], "children": [
        { "name": "Eyes", "position": [0, 1.6, 0] }, { "name": "Right", "position": [0.35, 1.3, 0] },
        { "name": "Left", "position": [-0.35, 1.3, 0] } ] },)";
    if (c.screen)
        ghost +=
            R"({ "name": "Screen", "static": true, "position": [0, 1, 1], "components": [ { "type": "BoxCollider", "size": [4, 4, 0.2] } ] },)";
    Room r(room(false, R"("target": "@Canvas/Hint")", ghost));
    ASSERT_EQ(brokenName(r.play(0.2)), "held");
    r.engine.trace().emit("capture", "gazed");
    const auto b = r.play(0.1);
    EXPECT_EQ(b ? b->promise : "held", c.expected) << brokenName(b);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotGazes,
                         testing::Values(GazeCase{"BeforeHisEyes", 0, 3, false, "held"},
                                         GazeCase{"ToOneSide", 3, 1, false, "fair-catch"},
                                         GazeCase{"BehindHim", 0, -3, false, "fair-catch"},
                                         GazeCase{"BeyondHerSight", 0, 4.5f, false, "fair-catch"},
                                         GazeCase{"BehindAScreen", 0, 3, true, "fair-catch"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SeizeCase {
    const char* name;
    float z;             // where the monster stands
    const char* ground;  // what he stands in: "wet" water, a "dry" gravel, the "Waker" trigger
    double walk;         // how long he wades before it seizes him; a gravel strip lies from z 2.5
    const char* expected;
};

class BotSeizures : public testing::TestWithParam<SeizeCase> {};

// The monster seizes him only within its reach, while its alarm is up.
TEST_P(BotSeizures, TheMonsterSeizesOnlyWithinReachOfItsWater) {
    const auto& c = GetParam();
    const std::string ground = c.ground;
    const std::string patch = R"({ "name": ")" + std::string(ground == "Waker" ? "Waker" : "Patch") +
                              R"(", "tag": ")" + (ground == "Waker" ? std::string("Untagged") : ground) +
                              R"(", "layer": 4, "position": [0, 0.1, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [4, 0.2, 4] } ] },
    { "name": "Gravel", "tag": "dry", "layer": 4, "position": [0, 0.1, 3.5], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [4, 0.2, 2] } ] },
    { "name": "Beast", "position": [0, 0, )" +
                              std::to_string(c.z) + "] },";
    // He wades north at 1.2 m/s.
    Room r(room(false, R"("target": "@Canvas/Hint", "mover": "@Player", "step": [0, -0.01, 0.02])", patch));
    ASSERT_EQ(brokenName(r.play(c.walk)), "held");
    r.engine.trace().emit("capture", "seized");
    const auto b = r.play(0.1);
    EXPECT_EQ(b ? b->promise : "held", c.expected) << brokenName(b);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotSeizures,
                         testing::Values(SeizeCase{"InItsWater", 2.5f, "wet", 0.2, "held"},
                                         SeizeCase{"WokenByTheBank", 2.5f, "Waker", 0.2, "held"},
                                         SeizeCase{"BeyondItsReach", 3.5f, "wet", 0.2, "fair-catch"},
                                         SeizeCase{"OnTheGravel", 2.5f, "dry", 0.2, "fair-catch"},
                                         SeizeCase{"BackOnTheGravel", 4.5f, "wet", 2.5, "fair-catch"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every capture names a cause the game has.
TEST(BotPromises, ACaptureWithoutACauseIsUnfair) {
    Room r(room(false, R"("target": "@Canvas/Hint")"));
    r.engine.trace().emit("capture", "mystery");
    const auto b = r.play(0.1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->promise, "fair-catch");
    EXPECT_NE(b->what.find("\"mystery\" that names no cause"), std::string::npos) << b->what;
}

// A fatal fall is fair only at the end of a fall as long as a hard landing's: standing on the
// floor it names no fall; dropped from 3 m, it does.
TEST(BotPromises, AFatalFallComesOnlyAfterAHardLanding) {
    // Pressed down onto the floor every frame, as the game's gravity does.
    Room standing(room(false, R"("target": "@Canvas/Hint", "mover": "@Player", "step": [0, -0.01, 0])"));
    ASSERT_EQ(brokenName(standing.play(0.5)), "held");
    standing.engine.trace().emit("capture", "fell");
    const auto b = standing.play(0.1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->promise, "fair-catch");
    EXPECT_NE(b->what.find("fell after 0.0"), std::string::npos) << b->what;

    // Moved down 3 m a second from 3 m up: a second in the air, then on the floor.
    Room dropped(room(false, R"("target": "@Canvas/Hint", "mover": "@Player", "step": [0, -0.05, 0])"));
    dropped.find("Player")->transform().setPosition({0, 3, 0});
    ASSERT_EQ(brokenName(dropped.play(1.5)), "held");
    dropped.engine.trace().emit("capture", "fell");
    EXPECT_EQ(brokenName(dropped.play(0.1)), "held");
}

// A platform that carries him makes him its child: he is found under it all the same, and a step
// set through the north wall there is still a step through it.
TEST(BotPromises, HeIsWatchedWhereverHeIsParented) {
    Room r(room(false,
                R"("target": "@Canvas/Hint", "mover": "@Player", "step": [0, 0, 0.1], "byWrite": true)",
                R"({ "name": "Platform", "position": [0, 0, 0] },)"));
    r.find("Player")->transform().setParent(&r.find("Platform")->transform());
    ASSERT_TRUE(r.watch->at("Player"));
    EXPECT_EQ(r.watch->at("Player")->path(), "Platform/Player");
    const auto b = r.play(1.0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->promise, "solid-walls") << b->what;
    EXPECT_NE(b->what.find("North"), std::string::npos) << b->what;
}

}  // namespace
