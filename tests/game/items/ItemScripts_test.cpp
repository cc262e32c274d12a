// The small item scripts: the hand-model follower, the teddy's fall-out recovery and the
// found-item pictures with the plank door.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "game/items/handObjectMoves.h"
#include "game/items/haveObjects.h"
#include "support/Fixture.h"

namespace {

// The offset the test expects is the model's place minus the camera's: 1.5 - 1, 1.5 - 2 and 3.5 -
// 3 give (0.5, -0.5, 0.5).
const char* kFollowScene = R"({"objects": [
  {"name": "Camera", "position": [1, 2, 3]},
  {"name": "HandModel", "position": [1.5, 1.5, 3.5],
   "components": [{"type": "handObjectMoves", "goFollow": "@Camera"}]}
]})";

// The teddy falls through the floor's gap into the catch volume; the player stands in its way.
const char* kTeddyScene = R"({"objects": [
  {"name": "ObjectResetPoint", "position": [5, 1, 0]},
  {"name": "CatchVolume", "tag": "resetfloor", "position": [0, -10, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 4]}]},
  {"name": "Player", "tag": "Player", "position": [5, 1.2, 8],
   "components": [{"type": "CharacterController", "height": 2, "radius": 0.5}]},
  {"name": "Teddy", "tag": "teddy", "position": [0, 0, 0],
   "components": [
     {"type": "BoxCollider", "size": [0.4, 0.4, 0.4]},
     {"type": "SphereCollider", "isTrigger": true, "radius": 0.5},
     {"type": "Rigidbody"},
     {"type": "teddyFalls", "ParentObject": "@Teddy"}]}
]})";

// Both pictures start at an x that is no expected result, 0.1 and 0.9, so a script that never
// moved them can't pass.
const char* kPicturesScene = R"({"objects": [
  {"name": "Holder", "components": [{"type": "haveObjects", "handleBild": "@Handle", "ironKlumpBild": "@Iron",
     "plankaDoorHolder": "@PlankDoor", "crowbarBild": "@Crowbar"}]},
  {"name": "Handle", "position": [0.1, 0.7, 2]},
  {"name": "Iron", "position": [0.9, 0.3, 2]},
  {"name": "PlankDoor", "tag": "doorOpen"},
  {"name": "Crowbar"}
]})";

}  // namespace

// The first frame lets the script take its offset from the starting places. Only then is the
// camera moved, so the offset must have been stored and not measured anew.
TEST(HandObjectMoves, KeepsItsWorldOffsetAndTurnsAfterTheViewWithALag) {
    fixture::World w;
    w.load(kFollowScene);
    w.runFrames(1);
    auto model = w.find("HandModel");
    auto camera = w.find("Camera");
    EXPECT_EQ(model->get<handObjectMoves>()->vectOffset, engine::Vec3(0.5f, -0.5f, 0.5f));

    // The new place plus the stored offset is (10.5, 1.5, 0.5). Were the offset turned by the 90
    // degrees too, the model would be a whole unit off in x or z.
    camera->transform().setPosition({10, 2, 0});
    camera->transform().setRotation(engine::math::euler({0, 90, 0}));
    w.runFrames(1, 0.1f);
    EXPECT_NEAR(engine::math::distance(model->transform().position(), {10.5f, 1.5f, 0.5f}), 0.0f, 1e-5f)
        << "the offset is not turned with the view";
    // After one step of 0.1 seconds the model must have begun to turn but not have arrived: over 1
    // degree behind is the lag, under 90 is the progress.
    const float behind = engine::math::angle(model->transform().rotation(), camera->transform().rotation());
    EXPECT_GT(behind, 1.0f);
    EXPECT_LT(behind, 90.0f);
    // Given time, the turn catches up to within half a degree.
    w.runSeconds(3);
    EXPECT_LT(engine::math::angle(model->transform().rotation(), camera->transform().rotation()), 0.5f);
}

TEST(TeddyFalls, ItComesBackFromBelowTheMapAndThePlayerWalksThroughIt) {
    fixture::World w;
    w.load(kTeddyScene);
    w.runFrames(1);
    auto teddy = w.find("Teddy");
    auto player = w.find("Player");
    auto* physics = w.engine.module<engine::PhysicsWorld>();
    // Asserted, because the pointer is used on the next lines.
    ASSERT_TRUE(physics);
    EXPECT_TRUE(physics->isCollisionIgnored(*teddy->get<engine::BoxCollider>(),
                                            *player->get<engine::CharacterController>()));
    // It falls ten metres into the catch volume and is put back, still falling.
    int frames = 0;
    // The jump in x from 0 to 5 marks the return. The limit of 300 frames ends the loop if the
    // teddy never comes back, and the check of x then fails.
    while (teddy->transform().position().x < 4.0f && frames < 300) {
        w.runFrames(1);
        ++frames;
    }
    // The volume's top is at -9.5, so even the trigger sphere, reaching 0.5 below the teddy, has 9
    // metres to fall. That takes well over a second, so an early return means it was not the fall
    // that caused it.
    EXPECT_GT(frames, 60);
    EXPECT_NEAR(teddy->transform().position().x, 5.0f, 1e-4f);
    // The reset point is at y 1, but the teddy may fall on a little in the same frame, so only a
    // height above 0 is asked for.
    EXPECT_GT(teddy->transform().position().y, 0.0f);
    EXPECT_LT(teddy->get<engine::Rigidbody>()->velocity.y, -10.0f) << "the fall goes on";
}

TEST(HaveObjects, ThePicturesMoveApartOnlyWhenBothPartsAreFound) {
    struct Case {
        bool handle, iron;
        float handleX, ironX;
    };
    // With neither or only one part found both pictures share x 0.5. With both found they stand
    // 0.06 to either side, at 0.56 and 0.44.
    for (const Case& c :
         {Case{false, false, 0.5f, 0.5f}, Case{true, false, 0.5f, 0.5f}, Case{true, true, 0.56f, 0.44f}}) {
        SCOPED_TRACE(std::to_string(c.handle) + std::to_string(c.iron));
        // A fresh world for each case, so that pictures moved by one case don't carry over into
        // the next.
        fixture::World w;
        w.load(kPicturesScene);
        auto holder = w.find("Holder")->get<haveObjects>();
        // The flags are set before the first frame, so that one frame has to be enough to place
        // the pictures.
        holder->handleOK = c.handle;
        holder->ironKlumpOK = c.iron;
        w.runFrames(1);
        EXPECT_FLOAT_EQ(w.find("Handle")->transform().position().x, c.handleX);
        EXPECT_FLOAT_EQ(w.find("Iron")->transform().position().x, c.ironX);
        EXPECT_FLOAT_EQ(w.find("Handle")->transform().position().y, 0.7f) << "only x moves";
        EXPECT_EQ(w.find("PlankDoor")->tag, "doorOpen");
    }
}

TEST(HaveObjects, BothPlanksBrokenCloseThePlankDoorOnce) {
    fixture::World w;
    w.load(kPicturesScene);
    auto holder = w.find("Holder")->get<haveObjects>();
    auto door = w.find("PlankDoor");
    auto crowbar = w.find("Crowbar");
    // One broken plank must leave the door as it is, however many frames pass. Two are run here.
    holder->brakedPlanka1 = true;
    w.runFrames(2);
    EXPECT_EQ(door->tag, "doorOpen");
    holder->brakedPlanka2 = true;
    w.runFrames(1);
    EXPECT_EQ(door->tag, "doorClosed");
    EXPECT_FALSE(crowbar->activeSelf());
    door->tag = "doorOpen";  // opened again by the door system
    // If the script set the tag in every frame while both planks are broken, these frames would
    // close the door again.
    w.runFrames(3);
    EXPECT_EQ(door->tag, "doorOpen");
}
