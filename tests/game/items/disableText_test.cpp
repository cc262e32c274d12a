// The message hub: one 3 s window for every hint, restarted by each request, and its sequences.
#include <gtest/gtest.h>

#include <string>

#include "ItemScene.h"

using items_test::ItemWorld;

namespace {

// Steps the message hub in quarter-second frames and checks when hints, labels and messages come
// and go on the canvas. Showing a hint and asking for a window are separate acts: the hub's
// request takes no name, so a window's end clears whatever hints are up at that moment. The tests
// place an edge in time by looking just before it and just after it. Later cases cover the timed
// sequences and the flags that keep a message from playing twice in a scene.
constexpr float kDisableTextFrame = 0.25f;  // exact in binary: the window's edge falls on a frame

struct Hub : ItemWorld {
    Hub() { w.runFrames(1, kDisableTextFrame); }
    void show(const std::string& hint) { at("Canvas/Hints/" + hint).setActive(true); }
    void request(const std::string& hint) {
        show(hint);
        hub->newText();
    }
    // The quotient is truncated to whole frames, so pass multiples of 0.25: run(3.25f) is 13
    // frames, while run(0.3f) would be one and run(0.2f) none.
    void run(float seconds) { w.runFrames(static_cast<int>(seconds / kDisableTextFrame), kDisableTextFrame); }
    bool message(const std::string& name) const { return shown("Canvas/Messages/" + name); }
};

}  // namespace

TEST(MessageHub, EveryHintGoesThreeSecondsAfterTheNewestRequest) {
    Hub h;
    h.request("NeedFuseText");
    h.run(2);
    h.request("ItNotWorkText");
    h.run(1.5f);
    EXPECT_TRUE(h.hintShown("NeedFuseText")) << "3.5 s after the first request";
    h.run(1.5f);
    EXPECT_TRUE(h.hintShown("NeedFuseText")) << "exactly 3 s after the newest";
    EXPECT_TRUE(h.hintShown("ItNotWorkText"));
    // Twelve frames after the second request both hints still stand, so the window ends only once
    // its time exceeds 3 s. The thirteenth frame hides both and puts the timer back to zero.
    h.run(kDisableTextFrame);
    EXPECT_FALSE(h.hintShown("NeedFuseText"));
    EXPECT_FALSE(h.hintShown("ItNotWorkText"));
    EXPECT_FALSE(h.hub->textPickUpOn);
    EXPECT_EQ(h.hub->texttimer1, 0.0f);
}

TEST(MessageHub, TheHideStepTakesDownEveryHintAndNoLabel) {
    Hub h;
    h.lookAway();  // so that the pick-up ray leaves the labels to the hub
    h.w.runFrames(1, kDisableTextFrame);
    // The whole table goes up behind a single newText, so one window has to clear it all; 3.25 s
    // is the first frame past the edge.
    for (const auto& hint : items_test::kHints) h.show(hint.hub);
    for (const auto& l : items_test::kLabels) h.at(std::string("Canvas/Labels/") + l.pick).setActive(true);
    h.hub->newText();
    h.run(3.25f);
    for (const auto& hint : items_test::kHints) EXPECT_FALSE(h.hintShown(hint.hub)) << hint.hub;
    for (const auto& l : items_test::kLabels) EXPECT_TRUE(h.labelShown(l.pick)) << l.pick;
}

TEST(MessageHub, ClosingTheLabelsLeavesTheHints) {
    Hub h;
    for (const auto& l : items_test::kLabels) h.at(std::string("Canvas/Labels/") + l.pick).setActive(true);
    h.show("OldCribText");
    h.hub->closeAllObjectsTexts();
    // The table supplies the expectation: a label with an empty hub entry must stay lit and the
    // others must go. The entry is dereferenced, so it has to point at a string even when that
    // string is empty.
    for (const auto& l : items_test::kLabels)
        EXPECT_EQ(h.labelShown(l.pick), *l.hub == '\0') << l.pick << ": only the hub's own labels go";
    EXPECT_TRUE(h.hintShown("OldCribText"));
}

TEST(MessageHub, AHintWithoutARequestWaitsForSomeLaterWindow) {
    Hub h;
    h.show("OldCribText");
    h.run(10);
    EXPECT_TRUE(h.hintShown("OldCribText"));
    h.hub->newText2();
    h.run(10);
    EXPECT_TRUE(h.hintShown("OldCribText")) << "the second window hides nothing";
    h.hub->newText();
    h.run(3.25f);
    EXPECT_FALSE(h.hintShown("OldCribText"));
}

TEST(MessageHub, TheWindowStandsStillWhileTheGameIsPaused) {
    Hub h;
    h.request("NeedFuseText");
    h.run(1);
    // At scale 0 the 80 frames add nothing to the window. The second before the pause and the two
    // after it make exactly 3 s, when the hint still shows; one more frame ends it.
    h.w.engine.setTimeScale(0);
    h.run(20);
    EXPECT_TRUE(h.hintShown("NeedFuseText"));
    h.w.engine.setTimeScale(1);
    h.run(2);
    EXPECT_TRUE(h.hintShown("NeedFuseText"));
    h.run(0.25f);
    EXPECT_FALSE(h.hintShown("NeedFuseText"));
}

TEST(MessageHub, TheGhostGoneMessageShowsFromThreeToSixSeconds) {
    Hub h;
    h.hub->startDuskmaidGoneText();
    // The samples fall at 2.75, 3.25, 5.75 and 6.25 s, a quarter second to each side of both
    // edges.
    h.run(2.75f);
    EXPECT_FALSE(h.message("DuskmaidGoneText"));
    h.run(0.5f);
    EXPECT_TRUE(h.message("DuskmaidGoneText"));
    h.run(2.5f);
    EXPECT_TRUE(h.message("DuskmaidGoneText"));
    h.run(0.5f);
    EXPECT_FALSE(h.message("DuskmaidGoneText"));
}

TEST(MessageHub, TheMoatWarningPlaysOncePerScene) {
    Hub h;
    auto growl = h.w.find("GameController")->get<disableText>()->monsterSound;
    h.hub->waterFromVallgrav();
    EXPECT_TRUE(h.hub->toDangerousTextOK);
    h.run(0.25f);
    EXPECT_TRUE(growl->activeSelf());
    h.run(3);
    EXPECT_TRUE(h.message("itsTooDangerous"));
    // Both objects are put out by hand, so that a second playing would show. The 5 s wait outlasts
    // the 3.25 s within which the first call had brought up both.
    growl->setActive(false);
    h.at("Canvas/Messages/itsTooDangerous").setActive(false);
    h.hub->waterFromVallgrav();
    h.run(5);
    EXPECT_FALSE(growl->activeSelf());
    EXPECT_FALSE(h.message("itsTooDangerous"));
}

TEST(MessageHub, OnlyTheFirstCoconutInASceneStartsItsMessage) {
    Hub h;
    h.look("coconut");
    h.w.runFrames(1, kDisableTextFrame);
    h.pick->pickUp = true;
    h.w.runFrames(1, kDisableTextFrame);
    ASSERT_TRUE(h.hand->handcoconut);
    EXPECT_TRUE(h.pick->somethingTextOK);
    // Counted from the pick-up, the message is still absent at 0.75 s, up by 1.25 s and gone by
    // 4.25 s. The 2 s wait after the second pick-up therefore covers the moment it would appear.
    h.run(0.75f);
    EXPECT_FALSE(h.message("somethingInsideCoconut"));
    h.run(0.5f);
    EXPECT_TRUE(h.message("somethingInsideCoconut"));
    h.run(3);
    EXPECT_FALSE(h.message("somethingInsideCoconut"));

    // Dropped and taken again: its copy lands at the drop point, which the view is turned to.
    h.hand->DropObject();
    h.w.runFrames(1, kDisableTextFrame);
    auto copy = h.w.find("coconut(Clone)");
    ASSERT_TRUE(copy);
    h.at("View").transform().lookAt(copy->transform().position());
    h.w.runFrames(1, kDisableTextFrame);
    h.pick->pickUp = true;
    h.w.runFrames(1, kDisableTextFrame);
    ASSERT_TRUE(h.hand->handcoconut);
    h.run(2);
    EXPECT_FALSE(h.message("somethingInsideCoconut"));
}
