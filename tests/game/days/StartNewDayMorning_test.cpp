// The new-day routine: the day counter and its pictures, the day's extras, the item layout cycle, the
// modes, the adverts of days 3 and 5 and the hand-over to the day.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DayScene.h"
#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/backgroundSound.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "game/shared/SettingsKeys.h"

using days_test::DaySetup;
using days_test::DayWorld;

namespace {

using Settings = std::vector<std::pair<const char*, int>>;

// A game scene without the intro, run to the start of its first morning.
struct Morning : DayWorld {
    // The settings are taken by value, so the intro switch can be added without touching the
    // caller's list. The seed drives the scene's random draws, and the default of 1 makes a run
    // repeatable.
    explicit Morning(DaySetup setup = {}, Settings settings = {}, uint64_t seed = 1)
        : DayWorld(setup, withIntroOff(std::move(settings)), seed) {}
    static Settings withIntroOff(Settings s) {
        // Value 1 is the one that turns the intro off, which brings the first morning to about 2 s
        // in place of 73 s.
        s.push_back({game::keys::kIntroOnOff, 1});
        return s;
    }
    Footsteps& steps() { return *find("Main Camera")->get<Footsteps>(); }
    // Starts the next morning, as the end of a day does.
    void nextMorning() { day->startRoutine(day->newDay()); }
    // The highest and the last alpha of a day's picture over the rest of a morning: until the
    // controls have gone and come back.
    std::pair<float, float> pictureOverMorning(int dayNumber) {
        float highest = 0.0f;
        // After an earlier day the joystick is still showing, and the second wait would end on its
        // first check. On the first morning it is already hidden and this returns at once.
        runUntil([&] { return !active("Joystick"); }, 5.0);
        runUntil(
            [&] {
                // The maximum is taken inside the condition, so it is sampled as often as the
                // condition is checked and catches a picture that comes and goes between the two
                // ends.
                highest = std::max(highest, pictureAlpha(dayNumber));
                return active("Joystick");
            },
            30.0);
        return {highest, pictureAlpha(dayNumber)};
    }
};

TEST(NewDay, TheCounterRunsOneToFiveWithEachDaysPictureAndExtras) {
    Morning w;
    ASSERT_TRUE(w.runToMorning());
    for (int d = 1; d <= 5; ++d) {
        if (d > 1) {
            w.runFrames(1);
            w.nextMorning();
        }
        // For later days no frame has run since newDay was started, so the counter must go up
        // before the routine's first wait.
        EXPECT_EQ(w.day->DayCounter, static_cast<float>(d));
        const auto [highest, last] = w.pictureOverMorning(d);
        EXPECT_GT(highest, 0.95f) << d;
        EXPECT_LT(last, 0.05f) << d;
        // A day's picture is switched off once it has been shown, and those of later days are left
        // on. After day 2, Day1 and Day2 are off and Day3 to Day5 are on.
        for (int other = 1; other <= 5; ++other)
            EXPECT_EQ(w.at("Canvas/Pictures/Day" + std::to_string(other))->activeSelf(), other > d) << d;
        // The two injury flags replace each other: hurt holds on days 2 and 3, and from day 4
        // morehurt takes over.
        EXPECT_EQ(w.steps().hurt, d == 2 || d == 3) << d;
        EXPECT_EQ(w.steps().morehurt, d >= 4) << d;
        // The blood objects add up over the days: Blood3 stays on when Blood4 joins it on day 4.
        EXPECT_EQ(w.at("Blood3")->activeSelf(), d >= 3) << d;
        EXPECT_EQ(w.at("Blood4")->activeSelf(), d >= 4) << d;
    }
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

TEST(NewDay, AMorningTakesThirteenSecondsStepByStep) {
    Morning w;
    ASSERT_TRUE(w.runToMorning());
    // The marks below count from here: the layout at 1 s, the picture at 3 s, full at 4 s, held to
    // 6 s and gone at 7 s, the music by 8 s, the black fade and the rise at 9 s, and the controls
    // at 13 s.
    const double t0 = w.now();
    EXPECT_NEAR(t0, 2.0, 0.1);
    w.runUntil(t0 + 0.9);
    EXPECT_FALSE(w.day->objectsPlaceIsChosen);
    w.runUntil(t0 + 1.1);
    EXPECT_TRUE(w.day->objectsPlaceIsChosen);
    EXPECT_FALSE(w.active("Pictures"));
    auto inside = w.find("AmbienceIn")->get<backgroundSound>();
    // Cleared by hand so that the true seen at 6.5 s must come from the morning routine.
    inside->fadeUp = false;  // the placement's request
    w.runUntil(t0 + 3.1);
    EXPECT_TRUE(w.active("Pictures"));
    EXPECT_TRUE(w.active("Stones"));
    EXPECT_FALSE(w.active("Swipe"));
    w.runUntil(t0 + 3.5);
    // At speed 1 the fade takes 1 s from the 3 s mark, so half a second in the alpha is about 0.5.
    EXPECT_NEAR(w.pictureAlpha(1), 0.5f, 0.1f);
    w.runUntil(t0 + 5.9);
    EXPECT_GT(w.pictureAlpha(1), 0.95f);  // held for 2 s
    EXPECT_FALSE(inside->fadeUp);
    w.runUntil(t0 + 6.5);
    // The fade out starts at 6 s and also takes 1 s, so it is half done here.
    EXPECT_NEAR(w.pictureAlpha(1), 0.5f, 0.1f);
    EXPECT_TRUE(inside->fadeUp);
    w.runUntil(t0 + 7.1);
    EXPECT_FALSE(w.active("Day1"));
    w.runUntil(t0 + 8.1);
    EXPECT_TRUE(w.active("Music"));
    // The music comes first, and the black screen must still be standing still at this point. Its
    // fade belongs to the 9 s mark, together with the rise.
    EXPECT_FALSE(w.find("Black")->get<engine::Image>()->fading());
    w.runUntil(t0 + 9.1);
    EXPECT_TRUE(w.find("Black")->get<engine::Image>()->fading());
    EXPECT_TRUE(w.find("Main Camera")->get<engine::Animation>()->isPlaying("PlayerRise"));
    w.runUntil(t0 + 12.9);
    EXPECT_FALSE(w.active("Joystick"));
    ASSERT_TRUE(w.runToHandOver());
    EXPECT_NEAR(w.now() - t0, 13.0, 0.1);
    EXPECT_FALSE(w.active("Pictures"));
    EXPECT_EQ(w.find("Black")->get<engine::Image>()->alpha(), 0.0f);
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

TEST(NewDay, TheFirstPictureFadesInAtTheScenesSpeedAndEveryOtherFadeAtOne) {
    DaySetup setup;
    // Speed is alpha per second, so 0.5 makes a fade of 2 s, from 3 s to 5 s.
    setup.fadeTextSpeed = 0.5f;
    Morning w(setup);
    ASSERT_TRUE(w.runToMorning());
    const double t0 = w.now();
    w.runUntil(t0 + 4.0);
    EXPECT_NEAR(w.pictureAlpha(1), 0.5f, 0.05f);  // a 2 s fade
    w.runUntil(t0 + 4.9);
    // With 0.1 s to go the alpha is about 0.95, so a fade that ran faster than asked would be
    // caught.
    EXPECT_LT(w.pictureAlpha(1), 0.99f);
    // The scene's speed is still in place while the first fade runs, and the reset to 1 comes only
    // after it.
    EXPECT_EQ(w.day->fadeTextSpeed, 0.5f);
    // Everything after the slow fade moves by 1 s: held from 5 s to 7 s, then out until 8 s, so
    // 7.5 s is the middle.
    w.runUntil(t0 + 7.5);
    EXPECT_EQ(w.day->fadeTextSpeed, 1.0f);
    EXPECT_NEAR(w.pictureAlpha(1), 0.5f, 0.05f);  // a 1 s fade out
    ASSERT_TRUE(w.runToHandOver());
    // The usual 13 s plus the one extra second of the first fade.
    EXPECT_NEAR(w.now() - t0, 14.0, 0.1);

    w.runFrames(1);
    w.nextMorning();
    const double t1 = w.now();
    // The speed stayed at 1 after the first morning, so the second picture is half in at 3.5 s
    // again.
    w.runUntil(t1 + 3.5);
    EXPECT_NEAR(w.pictureAlpha(2), 0.5f, 0.05f);
}

TEST(NewDay, APictureFadeSpeedOfZeroOrLessIsReportedAndTakenAsOne) {
    // A fade with speed 0 would never finish and one with a negative speed would run away from its
    // target. Either would keep the morning from reaching the hand-over.
    for (float speed : {0.0f, -2.0f}) {
        DaySetup setup;
        setup.fadeTextSpeed = speed;
        Morning w(setup);
        ASSERT_TRUE(w.runToMorning());
        const double t0 = w.now();
        ASSERT_TRUE(w.runToHandOver()) << speed;
        // The full 13 s show that the picture still ran, at speed 1, and was not left out.
        EXPECT_NEAR(w.now() - t0, 13.0, 0.1) << speed;
        EXPECT_EQ(w.day->fadeTextSpeed, 1.0f);
        // One report for the whole morning, even though the speed is used by more than one fade.
        ASSERT_EQ(w.errors().size(), 1u) << speed;
        // The message has to name both the object and the field, so that the wrong value can be
        // found in the scene.
        EXPECT_NE(w.errors().front().find("GameController: StartNewDay.fadeTextSpeed"), std::string::npos)
            << w.errors().front();
    }
}

TEST(NewDay, ACounterOutsideOneToFiveShowsNoPicture) {
    // The morning adds 1 first, so the counter becomes 8, 1.5 and 0: above the range, between two
    // days and below the range.
    for (float start : {7.0f, 0.5f, -1.0f}) {
        DaySetup setup;
        setup.dayCounter = start;
        Morning w(setup);
        ASSERT_TRUE(w.runToMorning());
        const double t0 = w.now();
        float highest = 0.0f;
        ASSERT_TRUE(w.runUntil(
            [&] {
                for (int d = 1; d <= 5; ++d) highest = std::max(highest, w.pictureAlpha(d));
                return w.active("Joystick");
            },
            30.0));
        // The picture's 4 s are missing from the usual 13 s: 1 s in, 2 s held and 1 s out.
        EXPECT_NEAR(w.now() - t0, 9.0, 0.1) << start;
        EXPECT_EQ(highest, 0.0f) << start;
        // A picture is switched off only after its own day has shown it, so all five are still on
        // here.
        for (int d = 1; d <= 5; ++d)
            EXPECT_TRUE(w.at("Canvas/Pictures/Day" + std::to_string(d))->activeSelf());
        // The extras go by the exact day. A counter of 8 is above 3 and still does not bring out
        // Blood3.
        EXPECT_FALSE(w.steps().hurt);
        EXPECT_FALSE(w.at("Blood3")->activeSelf());
    }
}

// --- the item layouts -------------------------------------------------------------------------------

std::set<std::string> shownLayoutObjects(const DayWorld& w) {
    std::set<std::string> out;
    // activeSelf reads the object's own switch, whatever its parents do, and at() also reaches the
    // objects that are off.
    for (const auto& name : days_test::layoutObjects())
        if (w.at("Layouts/" + name)->activeSelf()) out.insert(name);
    return out;
}

// The index is the layout's number, counted from 1, and the empty entry 0 keeps the numbers
// aligned. Some objects belong to several layouts, and comparing whole sets also catches one that
// is on but should not be.
const std::set<std::string> kLayout[7] = {
    {},
    {"objectsPlace1", "op1_1", "op1_2", "safeKey_Duskmaid", "Coin_Coconut"},
    {"objectsPlace2", "op2_1", "op2_2", "op2_3", "padlockKey_Duskmaid", "Coin_Coconut"},
    {"objectsPlace3", "op3_1", "op3_2", "op3_3", "op3_4", "padlockKey_Duskmaid", "safeKey_Coconut"},
    {"objectsPlace4", "op4_1", "op4_2", "padlockKey_Duskmaid", "Coin_Coconut"},
    {"objectsPlace5", "op5_1", "op5_2", "safeKey_Duskmaid", "padlockKey_Coconut"},
    {"objectsPlace6", "op6_1", "op6_2", "padlockKey_Duskmaid", "safeKey_Coconut"},
};

TEST(ItemLayouts, TheStoredCycleChoosesTheLayoutAndStoresTheNextValue) {
    // stored false leaves the key out, layout is the index into kLayout, and next is the value the
    // morning must write back.
    struct Case {
        bool stored;
        int value;
        int layout;
        int next;
    };
    // A stored value v from 0 to 5 gives layout v + 1 and stores v + 1, except that 5 gives layout
    // 6 and wraps to 0. A missing key acts as 0.
    const Case cases[] = {{false, 0, 1, 1}, {true, 0, 1, 1}, {true, 1, 2, 2}, {true, 2, 3, 3},
                          {true, 3, 4, 4},  {true, 4, 5, 5}, {true, 5, 6, 0}};
    for (const auto& c : cases) {
        Settings settings;
        if (c.stored) settings.push_back({game::keys::kRandomLayout, c.value});
        Morning w({}, settings);
        ASSERT_TRUE(w.runToMorning());
        // The choice comes 1 s into the morning, so until then no layout object may be visible.
        EXPECT_TRUE(shownLayoutObjects(w).empty());
        w.runUntil(w.now() + 1.1);
        EXPECT_EQ(shownLayoutObjects(w), kLayout[c.layout]) << c.value;
        EXPECT_EQ(w.engine.settings().getInt(game::keys::kRandomLayout), c.next) << c.value;
        // RandomObjectsStart holds the result of a draw. It stays 0 because the stored cycle made
        // the choice.
        EXPECT_EQ(w.day->RandomObjectsStart, 0.0f);
    }
}

TEST(ItemLayouts, AnOutOfRangeCycleDrawsALayoutAndStoresZero) {
    std::set<int> drawn;
    // The valid values are 0 to 5, so 6 is the first one above them and -1 the first one below.
    const int values[] = {9, -1, 6, 100};
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        // The seed also picks the value: seeds 1, 2, 3 and 4 take -1, 6, 100 and 9. Over 24 seeds
        // each value comes up six times.
        const int value = values[seed % 4];
        Morning w({}, {{game::keys::kRandomLayout, value}}, seed);
        ASSERT_TRUE(w.runToMorning());
        w.runUntil(w.now() + 1.1);
        const int layout = static_cast<int>(w.day->RandomObjectsStart);
        // The bounds stop the test when they fail, because the number is used as an index into
        // kLayout just below.
        ASSERT_GE(layout, 1) << value;
        ASSERT_LE(layout, 6) << value;
        drawn.insert(layout);
        EXPECT_EQ(shownLayoutObjects(w), kLayout[layout]) << value;
        // A draw restarts the cycle, so the next scene begins with layout 1.
        EXPECT_EQ(w.engine.settings().getInt(game::keys::kRandomLayout), 0);
    }
    EXPECT_EQ(drawn.size(), 6u);  // every layout can come up
}

TEST(ItemLayouts, OnlyTheFirstMorningOfTheSceneChoosesOne) {
    // The stored 2 gives layout 3 and writes 3. A second choice would show layout 4 and write 4.
    Morning w({}, {{game::keys::kRandomLayout, 2}});
    ASSERT_TRUE(w.runToHandOver(20));
    // Emptied after the first morning has written its value, so a write found later must come from
    // the second one.
    w.engine.trace().clear();
    w.nextMorning();
    ASSERT_TRUE(w.runToHandOver());
    EXPECT_EQ(shownLayoutObjects(w), kLayout[3]);
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kRandomLayout), 3);
    size_t writes = 0;
    // A setting event is named "key=value". Searching with rfind at position 0 tests for the
    // prefix "key=", so a longer key that begins the same way does not count.
    for (const auto& e : w.engine.trace().of("setting"))
        if (e.name.rfind(std::string(game::keys::kRandomLayout) + "=", 0) == 0) ++writes;
    EXPECT_EQ(writes, 0u);
}

// --- the modes ----------------------------------------------------------------------------------------

bool hidden(const DayWorld& w, const std::string& hunter) {
    // A hidden hunter has its collider, its skin and its bone object all off. If they disagree the
    // check fails at once, because a hunter that is unseen but still solid, or the reverse, would
    // break the mode.
    auto body = w.at(hunter);
    const bool collider = body->get<engine::Collider>()->enabled();
    const bool skin = w.at(hunter + "/Skin")->get<engine::Renderer>()->enabled();
    const bool bone = w.at(hunter + "/Bone")->activeSelf();
    EXPECT_TRUE(collider == skin && skin == bone) << hunter << ": hidden only in part";
    return !collider && !skin && !bone;
}

TEST(Modes, PracticeAndOneHunterModesHideTheRightHunters) {
    // The last two fields say which hunter must be hidden at the hand-over.
    struct Case {
        int difficulty;
        int hunters;
        bool hexinaHidden;
        bool granpaHidden;
    };
    // Difficulty 4 hides both hunters whatever the hunter setting says. Otherwise 1 keeps only
    // Hexina, 2 keeps only Granpa, and 0 and the unknown 3 keep both.
    const Case cases[] = {{0, 0, false, false}, {4, 0, true, true},  {0, 1, false, true},
                          {2, 2, true, false},  {4, 1, true, true},  {4, 2, true, true},
                          {1, 3, false, false}, {3, 0, false, false}};
    for (const auto& c : cases) {
        Morning w({}, {{game::keys::kDifficulty, c.difficulty}, {game::keys::kHunters, c.hunters}});
        ASSERT_TRUE(w.runToHandOver(20));
        EXPECT_EQ(hidden(w, "HexinaParent/Hexina"), c.hexinaHidden) << c.difficulty << "/" << c.hunters;
        EXPECT_EQ(hidden(w, "GranpaParent/Granpa"), c.granpaHidden) << c.difficulty << "/" << c.hunters;
        // Hidden hunters still run.
        EXPECT_TRUE(w.at("HexinaParent/Hexina")->get<EnemyAIHexina>()->isActiveAndEnabled());
        EXPECT_TRUE(w.at("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->isActiveAndEnabled());
        EXPECT_TRUE(w.errors().empty()) << w.errors().front();
    }
}

// --- adverts --------------------------------------------------------------------------------------------

engine::SimulatedAdvertService::Script adScript(engine::SimulatedAdvertService::Script::Outcome outcome) {
    engine::SimulatedAdvertService::Script s;
    // The load is over after 0.5 s, long before a morning asks for the advert at about 3 s, so one
    // is ready by then.
    s.loadDelay = 0.5;
    s.showDuration = 6.0;
    s.outcome = outcome;
    return s;
}

TEST(Adverts, OnDaysThreeAndFiveTheAdvertHoldsTheMorningUntilItCloses) {
    // The morning adds 1 before it decides, so these starts give days 3 and 5.
    for (float before : {2.0f, 4.0f}) {
        DaySetup setup;
        setup.dayCounter = before;
        Morning w(setup);
        // The service is set up before the first frame, so the load that the scene's start asks
        // for goes to it.
        w.adverts(adScript(engine::SimulatedAdvertService::Script::Closed));
        ASSERT_TRUE(w.runToMorning());
        const double t0 = w.now();
        w.runUntil(t0 + 1.1);
        EXPECT_EQ(w.engine.time().timeScale(), 0.0f) << before;
        EXPECT_EQ(w.engine.trace().of("ad", "show").size(), 1u);
        // Starting straight on day 5 leaves Blood3 off, because each extra is switched on by its
        // own day and not made up for later.
        EXPECT_EQ(w.at("Blood3")->activeSelf(), before == 2.0f);
        w.runUntil(t0 + 6.9);  // the advert runs 6 s of real time; the morning stands still
        EXPECT_EQ(w.engine.time().timeScale(), 0.0f);
        EXPECT_FALSE(w.active("Pictures"));
        // The advert opened at 1 s and lasts 6 s, so by 7.2 s it has closed and time must be
        // running again.
        w.runUntil(t0 + 7.2);
        EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
        EXPECT_EQ(w.engine.trace().of("ad", "closed").size(), 1u);
        ASSERT_TRUE(w.runToHandOver());
        // The usual 13 s of game time plus the 6 s of real time during which the advert stopped
        // the clock.
        EXPECT_NEAR(w.now() - t0, 19.0, 0.15) << before;
        EXPECT_EQ(w.engine.trace().of("ad", "load").size(), 2u);  // the scene start's and the morning's
        EXPECT_TRUE(w.errors().empty()) << w.errors().front();
    }
}

TEST(Adverts, AFailedShowReleasesTheMorningToo) {
    DaySetup setup;
    setup.dayCounter = 2.0f;
    Morning w(setup);
    w.adverts(adScript(engine::SimulatedAdvertService::Script::ShowFailed));
    ASSERT_TRUE(w.runToMorning());
    const double t0 = w.now();
    // A failed show never sends a closed event, so the failure itself has to start the clock
    // again. Otherwise the morning would stand still for good.
    w.runUntil(t0 + 1.2);
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(w.engine.trace().of("timescale").size(), 2u);  // 0, then 1
    EXPECT_EQ(w.engine.trace().of("ad", "show-failed").size(), 1u);
    ASSERT_TRUE(w.runToHandOver());
    EXPECT_NEAR(w.now() - t0, 13.0, 0.15);
}

TEST(Adverts, WithNoAdvertReadyDayThreeRunsOnAtFullSpeed) {
    DaySetup setup;
    setup.dayCounter = 2.0f;
    Morning w(setup);  // the service was never started: nothing is ever ready
    ASSERT_TRUE(w.runToMorning());
    const double t0 = w.now();
    w.runUntil(t0 + 1.2);
    // The clock must not be touched at all. Stopping it without an advert would leave no event to
    // start it again.
    EXPECT_TRUE(w.engine.trace().of("timescale").empty());
    EXPECT_TRUE(w.engine.trace().of("ad", "show").empty());
    EXPECT_TRUE(w.at("Blood3")->activeSelf());
    ASSERT_TRUE(w.runToHandOver());
    EXPECT_NEAR(w.now() - t0, 13.0, 0.1);
}

TEST(Adverts, OtherDaysShowNone) {
    // These starts give days 1, 2 and 4.
    for (float before : {0.0f, 1.0f, 3.0f}) {
        DaySetup setup;
        setup.dayCounter = before;
        Morning w(setup);
        w.adverts(adScript(engine::SimulatedAdvertService::Script::Closed));
        ASSERT_TRUE(w.runToHandOver(20));
        EXPECT_TRUE(w.engine.trace().of("ad", "show").empty()) << before;
    }
}

TEST(Adverts, AFailedLoadOrAClosedAdvertGivesTheGameItsTimeBack) {
    auto script = adScript(engine::SimulatedAdvertService::Script::Closed);
    // Without a fill the load ends in a failure once its delay is over.
    script.fill = false;
    DayWorld w;
    w.adverts(script);
    w.runFrames(1);
    w.engine.setTimeScale(0.0f);
    // Just longer than the load delay of 0.5 s. The service has to count real time, since the
    // game's clock is stopped.
    w.runSeconds(0.6);
    EXPECT_EQ(w.engine.trace().of("ad", "load-failed").size(), 1u);
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    w.engine.setTimeScale(0.0f);
    w.day->InterstitialAdClosedEvent();
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    w.engine.setTimeScale(0.0f);
    // Being ready or opened is no reason to start the clock. With the advert on the screen the
    // game must stay stopped, so the scale is still 0 after both events.
    w.day->InterstitialAdReadyEvent();
    w.day->InterstitialAdOpenedEvent();
    EXPECT_EQ(w.engine.time().timeScale(), 0.0f);
}

TEST(Adverts, ReEnablingSubscribesTheHandlersOnce) {
    DayWorld w;
    auto& ads = w.adverts(adScript(engine::SimulatedAdvertService::Script::Closed));
    w.day->setEnabled(false);
    w.day->setEnabled(true);
    // Enabling adds the handlers and disabling must take them off again. If it did not, the list
    // would hold two here and each event would be handled twice.
    EXPECT_EQ(ads.onInterstitialClosed.size(), 1u);
    EXPECT_EQ(ads.onInterstitialLoadFailed.size(), 1u);
}

// --- the hand-over ----------------------------------------------------------------------------------------

float flatDistance(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b) {
    engine::Vec3 d = a->transform().position() - b->transform().position();
    // The height is dropped because an agent stands slightly above its start point, and only the
    // place on the floor matters.
    d.y = 0.0f;
    return engine::math::magnitude(d);
}

TEST(HandOver, GivesThePlayerHisControlsAndSendsTheHuntersOut) {
    // The start points drawn are collected over all the seeds, so the end of the test can tell
    // whether each of them came up.
    std::set<int> hexinaStarts, granpaStarts;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Morning w({}, {}, seed);
        ASSERT_TRUE(w.runToMorning());
        auto controller = w.find("Player")->get<FPSControllerNEW>();
        // From here to the recovery flags the state is set to the opposite of what the hand-over
        // must leave. A value that the routine forgot to reset then fails its check and does not
        // pass by being right already.
        controller->forwardSpeed = controller->backwardSpeed = controller->sidestepSpeed = 0.0f;
        controller->playerCaught = true;
        w.at("Canvas/Joystick")->get<NewJoystickScript>()->inputDir = engine::Vec2(0.5f, 0.5f);
        auto look = w.find("Main Camera")->get<CameraFollowExample>();
        look->setEnabled(false);
        auto her = w.at("HexinaParent/Hexina")->get<EnemyAIHexina>();
        // These flags would make her act on the last capture as soon as she comes out, so the
        // hand-over has to clear them before the hunt starts.
        her->playerHiding = her->playerHidingNotTouch = her->playerNearHexina = true;
        auto him = w.at("GranpaParent/Granpa")->get<EnemyAIGrandpa>();
        him->stopWalk = him->playerHiding = him->playerGetCaught = true;
        auto hunt = w.find("HuntMusic")->get<fadeUpDownHexinaHunt>();
        hunt->hexinaHunting = hunt->granpaHunting = true;
        auto herRecovery = w.find("GameController")->get<hexinaRestartReal>();
        auto hisRecovery = w.find("GameController")->get<granpaRestartReal>();
        // As a capture leaves them, with each hunter already brought back once.
        herRecovery->playerDead = hisRecovery->playerDead = true;
        herRecovery->haveFinishedSpawn = hisRecovery->haveFinishedSpawn = true;

        ASSERT_TRUE(w.runToHandOver());
        // A recovery still marked as dead would treat the new day as another capture, even though
        // its spawn has already finished.
        EXPECT_FALSE(herRecovery->playerDead);
        EXPECT_FALSE(hisRecovery->playerDead);
        for (const char* name : {"Joystick", "Crouch", "Option", "PickUp", "OpenDoor", "Swipe", "Ring",
                                 "Lockpick", "Beds", "Beartrap", "Hexina", "Granpa", "Duskmaid"})
            EXPECT_TRUE(w.active(name)) << name;
        EXPECT_FALSE(w.active("Pictures"));
        EXPECT_FALSE(controller->playerCaught);
        // Both are needed before the player can move: the component must run and the caught flag
        // must be down.
        EXPECT_TRUE(controller->enabled());
        EXPECT_EQ(controller->forwardSpeed, 6.0f);
        EXPECT_EQ(controller->backwardSpeed, 4.0f);
        EXPECT_EQ(controller->sidestepSpeed, 6.0f);
        // The stick was left at (0.5, 0.5). Without the reset the player would start walking with
        // no finger on the screen.
        EXPECT_EQ(w.at("Canvas/Joystick")->get<NewJoystickScript>()->inputDir, engine::Vec2(0.0f));
        EXPECT_TRUE(look->enabled());
        EXPECT_TRUE(w.day->playerStop == w.find("Main Camera"));
        EXPECT_FALSE(hunt->hexinaHunting || hunt->granpaHunting);

        // Both hunters begin the day with 20 on their timers, whatever was left from the day
        // before.
        EXPECT_EQ(her->timer, 20.0f);
        EXPECT_FALSE(her->playerHiding || her->playerHidingNotTouch || her->playerNearHexina ||
                     her->playerGetCaught);
        EXPECT_EQ(him->timer, 20.0f);
        EXPECT_FALSE(him->stopWalk || him->playerHiding || him->playerGetCaught);

        const int hexinaStart = static_cast<int>(w.day->RandomStarthexina);
        const int granpaStart = static_cast<int>(w.day->RandomStartgranpa);
        // Hexina has three start points and Granpa four. The bounds stop the test when they fail,
        // because the numbers are used to build object names below.
        ASSERT_TRUE(hexinaStart >= 1 && hexinaStart <= 3) << hexinaStart;
        ASSERT_TRUE(granpaStart >= 1 && granpaStart <= 4) << granpaStart;
        hexinaStarts.insert(hexinaStart);
        granpaStarts.insert(granpaStart);
        // The agents stand on the nav mesh, a little above the floor.
        EXPECT_LT(
            flatDistance(w.at("HexinaParent/Hexina"), w.find("HexinaStart" + std::to_string(hexinaStart))),
            1e-4f);
        EXPECT_LT(
            flatDistance(w.at("GranpaParent/Granpa"), w.find("GranpaStart" + std::to_string(granpaStart))),
            1e-4f);
        EXPECT_TRUE(w.errors().empty()) << w.errors().front();
    }
    // The seeds are fixed, so this gives the same result on each run and does not depend on luck.
    EXPECT_EQ(hexinaStarts.size(), 3u);  // every start point can come up
    EXPECT_EQ(granpaStarts.size(), 4u);
}

TEST(HandOver, FollowsTheMusicGhostAndCrowOptions) {
    // music and ghost are the stored option values, and crowDead is a flag on the fireplace's
    // timer, not a setting.
    struct Case {
        int music;
        int ghost;
        bool crowDead;
    };
    // For both options 0 means on. The ghost's 2 shows that other values also keep her away, and
    // the crow follows only its own flag.
    for (const Case c : {Case{0, 0, false}, Case{1, 1, true}, Case{1, 2, false}}) {
        Morning w({}, {{game::keys::kMusicOnOff, c.music}, {game::keys::kDuskmaidOnOff, c.ghost}});
        // Set before the first frame, so the morning already finds the crow dead.
        w.find("GameController")->get<FireplaceTimer>()->crowDead = c.crowDead;
        ASSERT_TRUE(w.runToHandOver(20));
        EXPECT_EQ(w.active("Music"), c.music == 0);
        EXPECT_EQ(w.active("Duskmaid"), c.ghost == 0);
        EXPECT_EQ(w.active("Crow"), !c.crowDead);
    }
}

}  // namespace
