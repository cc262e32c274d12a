#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CharacterController.h"
#include "game/player/hideCrouchButton.h"
#include "support/Fixture.h"

namespace {

const char* kHideCrouchButtonScene = R"({"objects": [
  {"name": "Ground", "static": true, "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "Player", "tag": "Player", "position": [6, 1.1, 0], "components": [
     {"type": "CharacterController", "height": 2, "radius": 0.4}]},
  {"name": "Crate", "position": [-6, 1.1, 0], "components": [
     {"type": "CharacterController", "height": 2, "radius": 0.4}]},
  {"name": "CrouchButton"},
  {"name": "LowBeam", "position": [0, 1, 0], "components": [
     {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
     {"type": "hideCrouchButton", "crouchButton": "@CrouchButton"}]}
]})";

struct Beam {
    fixture::World w;
    engine::Ref<engine::GameObject> button;
    Beam() {
        w.load(kHideCrouchButtonScene);
        button = w.find("CrouchButton");
        w.runFrames(2);
    }
    // Walks `who` 6 units along x in small moves.
    void walk(const std::string& who, float dir) {
        auto cc = w.find(who)->get<engine::CharacterController>();
        for (int i = 0; i < 12; ++i) {
            cc->move({dir * 0.5f, -0.05f, 0.0f});
            w.runFrames(1);
        }
    }
};

}  // namespace

TEST(HideCrouchButton, HiddenWhileThePlayerStaysShownWhenHeLeaves) {
    Beam b;
    b.walk("Player", -1);  // into the zone
    EXPECT_FALSE(b.button->activeSelf());

    // Shown by something else while he is still inside: hidden again on the next step.
    b.button->setActive(true);
    b.w.runFrames(3);
    EXPECT_FALSE(b.button->activeSelf());

    // Leaving shows it whatever else had hidden it (the head-room ray, say).
    b.walk("Player", -1);  // out the other side
    EXPECT_TRUE(b.button->activeSelf());
}

TEST(HideCrouchButton, OtherCollidersDoNotTouchTheButton) {
    Beam b;
    b.walk("Crate", 1);
    EXPECT_TRUE(b.button->activeSelf());
    b.button->setActive(false);
    b.walk("Crate", 1);  // leaves again
    EXPECT_FALSE(b.button->activeSelf());
}
