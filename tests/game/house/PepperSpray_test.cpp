// The pepper spray's charges, its one-second spray and its spray-empty message, and the taser
// arrow relay.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/house/checkSprayCounter.h"
#include "game/house/sprayPepper.h"
#include "support/Fixture.h"

namespace {

// Puts sprayPepper and checkSprayCounter on the same button, so one click reaches the spray and
// its charges. The cloud, the sound and the empty text start inactive, and one frame runs so that
// the components have started before the first press.
struct Spray {
    fixture::World w;
    Spray() {
        w.load(R"({ "objects": [
          { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
              { "name": "SprayButton", "components": [ { "type": "Button" },
                  { "type": "sprayPepper", "spray": "@SprayCloud", "soundHolder": "@SpraySound",
                    "btn1": "@Canvas/SprayButton#Button", "checkSpray": "@Canvas/SprayButton" },
                  { "type": "checkSprayCounter", "sprayEmptyText": "@Canvas/SprayEmpty" } ] },
              { "name": "SprayEmpty", "active": false } ] },
          { "name": "SprayCloud", "active": false },
          { "name": "SpraySound", "active": false },
          { "name": "Target", "components": [ { "type": "PepperSprayHit" } ] } ] })");
        w.runFrames(1);
    }
    void press() { w.find("Canvas/SprayButton")->get<engine::Button>()->onClick.invoke(); }
    checkSprayCounter& counter() { return *w.find("Canvas/SprayButton")->get<checkSprayCounter>(); }
    // A lookup by name does not see inactive objects, so an empty result means the cloud is off.
    // emptyShown() relies on the same rule.
    bool spraying() { return static_cast<bool>(w.find("SprayCloud")); }
    bool emptyShown() { return static_cast<bool>(w.find("Canvas/SprayEmpty")); }
};

TEST(PepperSpray, EachPressSpraysForASecondAndUsesACharge) {
    Spray s;
    s.press();
    EXPECT_TRUE(s.spraying());
    EXPECT_TRUE(s.w.find("SpraySound"));
    EXPECT_EQ(s.counter().sprayCounter, 4.0f);
    s.w.runSeconds(0.5);
    s.press();
    EXPECT_EQ(s.counter().sprayCounter, 4.0f) << "a press during a spray does nothing";
    // 0.95 s after the first press the cloud is still on, and at 1.05 s it is off. The ignored
    // press at 0.5 s therefore did not extend the spray either.
    s.w.runSeconds(0.45);
    EXPECT_TRUE(s.spraying());
    s.w.runSeconds(0.1);
    EXPECT_FALSE(s.spraying());
    EXPECT_FALSE(s.w.find("SpraySound"));
    EXPECT_FALSE(s.emptyShown());
}

TEST(PepperSpray, TheSixthPressShowsTheEmptyTextForThreeSecondsAndEveryFurtherOneRestartsThem) {
    Spray s;
    // Waiting 1.1 s outlasts the one-second spray, so no press is swallowed and five presses take
    // the counter from 5 to 0.
    for (int i = 0; i < 5; ++i) {
        s.press();
        s.w.runSeconds(1.1);
    }
    EXPECT_EQ(s.counter().sprayCounter, 0.0f);
    s.press();
    EXPECT_FALSE(s.spraying());
    EXPECT_TRUE(s.emptyShown());
    s.w.runSeconds(2);
    // This press comes 2 s after the sixth. The check 2.9 s later is 4.9 s after the sixth, so the
    // text can only still be up if this press restarted the three seconds.
    s.press();
    s.w.runSeconds(2.9);
    EXPECT_TRUE(s.emptyShown()) << "3 s from the last press";
    s.w.runSeconds(0.2);
    EXPECT_FALSE(s.emptyShown());
    EXPECT_FALSE(s.counter().textTimerOnOff);
    EXPECT_TRUE(s.w.logs().empty());
}

// The relay's box reaches 1 unit from the origin each way. Arrow and ball start 3 units above and
// below it and close in at 5 units a second, so both touch it after about 0.38 s, within the half
// second run. They differ in the tag, which decides who is moved to x = 10.
TEST(TaserArrow, OnlyTaserArrowsAreSentToTheRelayPoint) {
    fixture::World w;
    w.load(R"({ "objects": [
      { "name": "Relay", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
          { "type": "teleportTaserArrow", "taserArrowTelePoint": "@TelePoint" } ] },
      { "name": "TelePoint", "position": [10, 5, 0] },
      { "name": "Arrow", "tag": "taserarrow", "position": [0, 3, 0], "rotation": [0, 90, 0], "components": [
          { "type": "SphereCollider", "radius": 0.1 }, { "type": "Rigidbody", "useGravity": false } ] },
      { "name": "Ball", "position": [0, -3, 0], "components": [
          { "type": "SphereCollider", "radius": 0.1 }, { "type": "Rigidbody", "useGravity": false } ] } ] })");
    w.runFrames(1, 0.02f);
    for (const char* name : {"Arrow", "Ball"}) {
        auto body = w.find(name)->get<engine::Rigidbody>();
        body->velocity = engine::Vec3(0, name[0] == 'A' ? -5.0f : 5.0f, 0);
    }
    w.runSeconds(0.5, 0.02f);
    const auto& arrow = w.find("Arrow")->transform();
    EXPECT_NEAR(arrow.position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(arrow.eulerAngles().y, 90.0f, 1e-2f) << "its rotation is left alone";
    EXPECT_LT(w.find("Arrow")->get<engine::Rigidbody>()->velocity.y, -4.0f) << "and its flight";
    EXPECT_NEAR(w.find("Ball")->transform().position().x, 0.0f, 1e-3f);
}

}  // namespace
