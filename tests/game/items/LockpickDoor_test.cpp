// Lock-picking: the hold button comes with a padlock close ahead, holding it fills the bar at the
// player's skill, a full bar opens the padlock, and every lock picked makes the next one quicker.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/content/Json.h"
#include "engine/ui/Image.h"
#include "game/house/lockHealth.h"
#include "game/items/LockpickDoor.h"
#include "game/items/lockpickButton.h"
#include "support/Fixture.h"

using engine::Json;

namespace {

// The move clip loops. It is 0.6 seconds long, so without the loop it would be over long before
// the test looks for it after five seconds of holding.
constexpr const char* kLockpickDoorAssets = R"({
  "sounds": { "unlock": {"length": 0.8}, "picking": {"length": 1.5} },
  "clips": { "PicklockMove": {"length": 0.6, "wrap": "loop"} },
  "sprites": { "pick": {}, "bar": {} }
})";

// The view looks along +z from (0, 1, 0); the padlock's near face is `distance` ahead.
std::string lockpickScene(float distance, int padlockLayer) {
    // The padlock's box is 0.1 deep, so its centre goes 0.05 behind the near face: for 2.9 the
    // centre is at 2.95. The picker's layerMask is given as 0 on purpose, to show that the script
    // sets its own. The button's holder is inactive and its image is switched off, so both have to
    // be turned on before the button counts as shown.
    const Json scene = {
        {"objects",
         {{{"name", "View"}, {"position", {0, 1, 0}}},
          {{"name", "Door"}, {"tag", "innerdoorlocked"}, {"position", {5, 0, 5}}},
          {{"name", "Padlock"},
           {"tag", "lockpickcollider"},
           {"layer", padlockLayer},
           {"position", {0, 1, distance + 0.05f}},
           {"components",
            {{{"type", "BoxCollider"}, {"size", {0.3, 0.3, 0.1}}},
             {{"type", "lockHealth"}, {"door", "@Door"}}}}},
          {{"name", "LockpickHolder"},
           {"components",
            {{{"type", "AudioSource"}, {"playOnAwake", false}},
             {{"type", "LockpickDoor"},
              {"layerMask", 0},
              {"SeeRay", "@View"},
              {"button", "@Canvas/ButtonHolder/HoldButton#Image"},
              {"buttonHolder", "@Canvas/ButtonHolder"},
              {"buttonAnim", "@Canvas/ButtonHolder/HoldButton"},
              {"lockpickBar", "@Canvas/Bar#Image"},
              {"LockpickImage", "@Canvas/LockpickImage"},
              {"lockpickSound", "@PickingSound"},
              {"unlockDoorSound", "unlock"},
              {"HoldToPickLockText", "@Canvas/HoldToPickLockText"}}}}},
          {{"name", "PickingSound"},
           {"active", false},
           {"components", {{{"type", "AudioSource"}, {"clip", "picking"}, {"loop", true}}}}},
          {{"name", "Canvas"},
           {"components", {{{"type", "Canvas"}}}},
           {"children",
            {{{"name", "ButtonHolder"},
              {"active", false},
              {"children",
               {{{"name", "HoldButton"},
                 {"components",
                  {{{"type", "RectTransform"}},
                   {{"type", "Image"}, {"sprite", "pick"}, {"enabled", false}},
                   {{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"PicklockMove"}}},
                   {{"type", "lockpickButton"},
                    {"lockpickBar", "@Canvas/Bar#Image"},
                    {"rayHolder", "@LockpickHolder"},
                    {"lockpickSound", "@PickingSound"}}}}}}}},
             {{"name", "Bar"},
              {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}, {"sprite", "bar"}}}}},
             {{"name", "LockpickImage"}},
             {{"name", "HoldToPickLockText"}, {"active", false}}}}}}}};
    return scene.dump();
}

// A loaded lock scene with direct references to the parts the tests touch. Each test makes its
// own, so skill and hints start afresh.
struct PickWorld {
    fixture::World w;
    engine::Ref<LockpickDoor> picker;
    engine::Ref<lockpickButton> button;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::GameObject> padlock;
    engine::Ref<engine::GameObject> holder;

    explicit PickWorld(float distance = 2, bool found = true, int padlockLayer = 0) {
        w.put("assets.json", kLockpickDoorAssets);
        w.load(lockpickScene(distance, padlockLayer));
        picker = w.find("LockpickHolder")->get<LockpickDoor>();
        // Set after loading but before the first frame, so the picker's first look already goes by
        // it.
        picker->haveFoundLockpick = found;
        padlock = w.find("Padlock");
        // Searched from the Canvas's transform, because the holder is still inactive and w.find
        // would not return it.
        holder = &w.find("Canvas")->transform().find("ButtonHolder")->gameObject();
        auto& hold = holder->transform().find("HoldButton")->gameObject();
        button = hold.get<lockpickButton>();
        bar = w.find("Canvas")->transform().find("Bar")->gameObject().get<engine::Image>();
        // After this frame the picker has looked ahead once, so a test can check the button or
        // press it at once.
        frame();
    }
    void frame(int n = 1) { w.runFrames(n); }
    void seconds(double s) { w.runSeconds(s); }
    // Calls the button's handler directly, without a pointer on the screen, so it works whether or
    // not the button is shown.
    void press() { button->onPointerDown({}); }
    void release() { button->onPointerUp({}); }
    // Needs both switches, the holder's and the image's. An active holder with its image off is
    // not a button the player can see.
    bool buttonShown() const { return holder->activeSelf() && button->get<engine::Image>()->enabled(); }
    bool shown(const std::string& name) const {
        return w.find("Canvas")->transform().find(name)->gameObject().activeSelf();
    }
    // An opened padlock is switched off as an object, and that is the only sign used here. A
    // padlock that is merely out of reach is not unlocked.
    bool unlocked() const { return !padlock->activeSelf(); }
    // Holds the button at the padlock until it opens; the seconds held, or -1 after `limit`.
    double pickOnce(double limit = 20) {
        // Undoes the last opening, which hid the padlock and changed the door's tag. The picker is
        // left alone, so the skill it has gained carries over from call to call.
        padlock->setActive(true);
        w.find("Door")->tag = "innerdoorlocked";
        // The padlock has to be seen again before the press, since a press with no padlock in
        // sight starts nothing.
        frame();
        press();
        int frames = 0;
        // Counts at 60 frames a second, so the default limit of 20 seconds is 1200 frames. The
        // first lock, the slowest, needs about 600.
        while (!unlocked() && frames < limit * 60) {
            frame();
            ++frames;
        }
        release();
        return unlocked() ? frames / 60.0 : -1;
    }
};

}  // namespace

TEST(Lockpicking, APadlockInReachBringsUpTheHoldButtonInsteadOfTheIcon) {
    PickWorld p;
    // The mask has one bit per layer: 1 for layer 0 and 8 for layer 3 make 9.
    EXPECT_EQ(p.picker->layerMask, 9) << "layers 0 and 3, whatever the scene said";
    EXPECT_EQ(p.picker->skillCheck, 0.1f);
    EXPECT_TRUE(p.buttonShown());
    EXPECT_FALSE(p.shown("LockpickImage"));
    EXPECT_TRUE(p.picker->seeLock);
    EXPECT_TRUE(p.button->seeLock);
    EXPECT_TRUE(p.shown("HoldToPickLockText"));
    EXPECT_EQ(p.bar->fillAmount(), 0.0f);
    // Any line in the log fails the test, so a reference that the scene lacks is noticed here.
    for (const auto& line : p.w.logs()) ADD_FAILURE() << line;
}

TEST(Lockpicking, ReachesThreeOnLayersZeroAndThreeAndOnlyWithTheLockpick) {
    struct Case {
        float distance;
        bool found;
        int layer;
        bool shown;
    };
    // The first two rows stand just on either side of the reach of 3, measured to the near face.
    // The third and fourth differ only in the layer, and the last is very close but has no
    // lockpick.
    const Case cases[] = {{2.9f, true, 0, true},
                          {3.1f, true, 0, false},
                          {2.9f, true, 3, true},
                          {2.9f, true, 5, false},
                          {1.0f, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " found " << c.found << " layer " << c.layer);
        PickWorld p(c.distance, c.found, c.layer);
        EXPECT_EQ(p.buttonShown(), c.shown);
        EXPECT_EQ(p.picker->seeLock, c.shown);
    }
}

TEST(Lockpicking, TheFirstLockTakesTenSecondsTheSecondAboutSevenTheThirdFive) {
    PickWorld p;
    // The time is one divided by the skill: 0.1 gives 10 seconds, 0.15 about 6.67 and 0.2 gives 5.
    const double expected[] = {10.0, 1 / 0.15, 5.0};
    for (const double seconds : expected) {
        const double held = p.pickOnce();
        // The time is counted in whole frames, so the tolerance of 0.05 seconds leaves room for
        // three of them.
        EXPECT_NEAR(held, seconds, 0.05);
    }
    // Three locks add three steps of 0.05 to the starting 0.1.
    EXPECT_NEAR(p.picker->skillCheck, 0.25f, 1e-6f);
}

TEST(Lockpicking, AFullBarOpensThePadlockAndPutsTheIconBack) {
    PickWorld p;
    p.press();
    // Checked before any frame has run: the press itself starts the picking and the sound. As
    // w.find returns only active objects, finding PickingSound means that it is switched on.
    EXPECT_TRUE(p.picker->lockpicking);
    EXPECT_TRUE(p.w.find("PickingSound"));
    p.seconds(5);
    EXPECT_TRUE(p.holder->transform()
                    .find("HoldButton")
                    ->gameObject()
                    .get<engine::Animation>()
                    ->isPlaying("PicklockMove"));
    // Five seconds at 0.1 a second fill half the bar.
    EXPECT_NEAR(p.bar->fillAmount(), 0.5f, 0.02f);
    // Makes 10.1 seconds in all, a little more than the ten needed, so the rounding to frames
    // can't leave the bar just short.
    p.seconds(5.1);
    EXPECT_TRUE(p.unlocked());
    EXPECT_EQ(p.w.find("Door")->tag, "innerdoorclosed");
    EXPECT_EQ(p.w.engine.trace().of("sound", "unlock").size(), 1u);
    // The bar must be empty again although the button was never released, so the next lock does
    // not start with a full one.
    EXPECT_EQ(p.bar->fillAmount(), 0.0f);
    EXPECT_FALSE(p.buttonShown());
    EXPECT_TRUE(p.shown("LockpickImage"));
    EXPECT_FALSE(p.picker->lockpicking);
    EXPECT_FALSE(p.button->seeLock);
    EXPECT_FALSE(p.w.find("PickingSound"));
    EXPECT_FALSE(p.holder->transform()
                     .find("HoldButton")
                     ->gameObject()
                     .get<engine::Animation>()
                     ->isPlaying("PicklockMove"));
}

TEST(Lockpicking, ReleasedTheBarDrainsWithinASecondAndLookingAwayEmptiesItAtOnce) {
    PickWorld p;
    p.press();
    p.seconds(9);
    p.release();
    EXPECT_FALSE(p.picker->lockpicking);
    const float held = p.bar->fillAmount();
    // Nine seconds at 0.1 a second: close to full, but the padlock must still be shut.
    EXPECT_NEAR(held, 0.9f, 0.02f);
    p.seconds(0.5);
    // The bar drains by a whole bar a second, whatever the skill: after half a second about 0.4 of
    // the 0.9 is left.
    EXPECT_NEAR(p.bar->fillAmount(), held - 0.5f, 0.02f);
    // Together 0.95 seconds of draining, more than the 0.9 there was, so the bar has to stop at
    // exactly 0 and not go below.
    p.seconds(0.45);
    EXPECT_EQ(p.bar->fillAmount(), 0.0f);
    EXPECT_FALSE(p.unlocked());
    EXPECT_TRUE(p.buttonShown()) << "still in sight";

    p.press();
    p.seconds(3);
    // Makes sure that there is something in the bar, or the check for 0 after looking away would
    // prove nothing.
    ASSERT_GT(p.bar->fillAmount(), 0.2f);
    // Out of reach at z 10 while the button is still held. One frame later the bar is empty, which
    // the draining could not do that fast.
    p.padlock->transform().setPosition({0, 1, 10});
    p.frame();
    EXPECT_EQ(p.bar->fillAmount(), 0.0f);
    EXPECT_FALSE(p.buttonShown());
    EXPECT_FALSE(p.picker->lockpicking);
    EXPECT_FALSE(p.w.find("PickingSound"));
    EXPECT_FALSE(p.button->seeLock);
}

TEST(Lockpicking, HoldingWithNoPadlockInSightEmptiesTheBarAndPicksNothing) {
    PickWorld p;
    p.padlock->transform().setPosition({0, 1, 10});
    p.frame();
    // Filled by hand, so that the 0 checked below must come from the press. No frame runs in
    // between that could drain it.
    p.bar->setFillAmount(0.4f);
    p.press();
    EXPECT_EQ(p.bar->fillAmount(), 0.0f);
    EXPECT_FALSE(p.picker->lockpicking);
    EXPECT_FALSE(p.button->PressButton);
    EXPECT_FALSE(p.w.find("PickingSound"));
}

TEST(Lockpicking, TheFirstSightHintComesOnceInTheScene) {
    PickWorld p;
    ASSERT_TRUE(p.shown("HoldToPickLockText"));
    // Hidden by the test, so that if it is shown again later, it can only be the picker's doing.
    p.w.find("Canvas")->transform().find("HoldToPickLockText")->gameObject().setActive(false);
    p.padlock->transform().setPosition({0, 1, 10});
    p.frame();
    // Back in reach, with the near face at 1.95. The button returns with the second sight, the
    // hint does not.
    p.padlock->transform().setPosition({0, 1, 2});
    p.frame();
    EXPECT_TRUE(p.buttonShown());
    EXPECT_FALSE(p.shown("HoldToPickLockText"));
    EXPECT_TRUE(p.picker->seeLockFirstTime);
}

TEST(Lockpicking, TheRateGrowsByAStepALockUntilItIsExactlyOne) {
    PickWorld p;
    // Twenty locks are two more than the 18 steps needed, which shows that the skill stays at its
    // limit.
    for (int lock = 1; lock <= 20; ++lock) {
        SCOPED_TRACE(lock);
        ASSERT_GT(p.pickOnce(), 0.0);
        if (lock < 18) {
            EXPECT_LT(p.picker->skillCheck, 1.0f);
        } else {
            // 0.1 plus 18 times 0.05 is 1, but adding such steps as floats can end slightly beside
            // it. The comparison is exact, so the last step has to land on 1 itself.
            EXPECT_EQ(p.picker->skillCheck, 1.0f) << "0.1 and 18 steps of 0.05, and no further";
        }
    }
}

TEST(Lockpicking, WithTheTimeStoppedTheBarNeitherFillsNorDrains) {
    PickWorld p;
    p.press();
    p.seconds(2);
    const float held = p.bar->fillAmount();
    // Frames still run with the time scale at 0, but no game time passes in them. The filling must
    // therefore go by the scaled time.
    p.w.engine.setTimeScale(0);
    p.seconds(2);
    EXPECT_EQ(p.bar->fillAmount(), held);
    // Now the same for draining: the released bar keeps its level of about 0.2 as long as the time
    // stands still.
    p.release();
    p.seconds(2);
    EXPECT_EQ(p.bar->fillAmount(), held);
    p.w.engine.setTimeScale(1);
}
