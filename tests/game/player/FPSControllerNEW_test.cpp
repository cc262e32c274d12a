// The player controller on a small rig: a capsule on ground boxes, with every holder it reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlayerRig.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "game/days/playerCaught.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/playerCrawl.h"
#include "support/Fixture.h"

namespace {

using namespace playerrig;

// ---------------------------------------------------------------- walking bands

struct BandCase {
    // Stick deflection: x is positive to the right, y is positive forward.
    float x, y;
    bool crouched;
    float speed;  // horizontal units per second
    float bob;    // head-bob speed; < 0: unchanged from the clip's 1
};

class WalkingBands : public ::testing::TestWithParam<BandCase> {};

// Measures the real ground speed by holding the stick for a second and dividing the horizontal
// distance by the time simulated, then compares the head bob and the two walking flags for the
// same stick position.
TEST_P(WalkingBands, SpeedAndHeadBob) {
    const BandCase& k = GetParam();
    World world{rig(groundOf("floor"))};
    world.settle();
    // The test sets the crouch flag and the crouched speeds itself instead of pressing the button.
    // With all three at 2.5, a stick at 0.2 should give 0.5 units per second.
    if (k.crouched) {
        world.c->playerCrouch = true;
        world.c->forwardSpeed = world.c->backwardSpeed = world.c->sidestepSpeed = 2.5f;
    }
    world.input(k.x, k.y);
    world.w.runSeconds(0.1);  // the first step may still be settling
    const engine::Vec3 from = world.position();
    const double t0 = world.fixedTime();
    world.w.runSeconds(1.0);
    const engine::Vec3 d = world.position() - from;
    // He moves in fixed steps, and the number that fits into a second of frames can differ by one.
    // At 6 units per second one 0.02 s step is 0.12 units, so dividing by a flat 1.0 would use up
    // nearly the whole 2 % tolerance.
    const float elapsed = static_cast<float>(world.fixedTime() - t0);
    const float speed = std::hypot(d.x, d.z) / elapsed;

    // The added 0.001 keeps the tolerance above zero for the rows that expect no movement.
    EXPECT_NEAR(speed, k.speed, 0.02f * k.speed + 1e-3f);
    if (k.speed > 0) {
        // The move follows the stick: x to the right, y forward.
        const engine::Vec3 dir = engine::math::normalized(engine::Vec3(d.x, 0, d.z));
        const engine::Vec3 want = engine::math::normalized(engine::Vec3(k.x, 0, k.y));
        // Mainly forward or back, only the sign of z is checked. Otherwise the dot product of the
        // two unit vectors must reach 0.99, which allows about 8 degrees between stick and path;
        // this covers the diagonal tie.
        if (std::fabs(k.y) > std::fabs(k.x)) {
            EXPECT_NEAR(dir.z, k.y > 0 ? 1.0f : -1.0f, 0.05f);
        } else {
            EXPECT_NEAR(glm::dot(dir, want), 1.0f, 0.01f);
        }
    }
    // The negative marker in the table stands for a clip speed that was never touched, which reads
    // as 1.
    const float wantBob = k.bob < 0 ? 1.0f : k.bob;
    EXPECT_FLOAT_EQ(world.bob("HeadBobAnimation"), wantBob);
    EXPECT_FLOAT_EQ(world.bob("HeadBobAnimation2"), wantBob);
    EXPECT_FLOAT_EQ(world.bob("HeadBobAnimation3"), wantBob);
    EXPECT_EQ(world.c->playerMoving, k.speed > 0);
    EXPECT_EQ(world.steps().isWalking, k.speed > 0);
}

// The expected speed is the larger deflection times the speed for its direction: 6 forward and
// sideways, 4 back, 2.5 for each when crouched. So 0.8 forward gives 4.8 and -1.0 back gives 4.0.
// The 0.3, 0.3 tie gives 0.3 * 6 = 1.8 along the diagonal, not the 2.55 that both axes together
// would make.
INSTANTIATE_TEST_SUITE_P(
    Table, WalkingBands,
    ::testing::Values(
        // At rest and inside the dead zone: the idle path, no move.
        BandCase{0, 0, false, 0, -1}, BandCase{0.1f, 0, false, 0, -1}, BandCase{0.05f, 0.02f, false, 0, -1},
        // Forward half, standing and crouched.
        BandCase{0, 0.2f, false, 1.2f, 0.4f}, BandCase{0, 0.2f, true, 0.5f, 0.4f},
        BandCase{0, -0.2f, false, 1.2f, 0.4f},  // a small pull back walks back at the forward speed
        BandCase{0, 0.4f, false, 2.4f, 0.6f}, BandCase{0, 0.6f, true, 1.5f, 0.6f},
        BandCase{0, 0.8f, false, 4.8f, 0.9f}, BandCase{0, 0.9f, false, 5.4f, 0.9f},
        BandCase{0, 0.9f, true, 2.25f, 0.6f}, BandCase{0, 1.0f, false, 6.0f, 0.9f},
        BandCase{0, 1.0f, true, 2.5f, 0.6f},
        // Backward band, its edge included.
        BandCase{0, -0.3f, false, 1.2f, 0.6f}, BandCase{0, -0.3f, true, 0.75f, 0.5f},
        BandCase{0, -1.0f, false, 4.0f, 0.6f}, BandCase{0, -1.0f, true, 2.5f, 0.5f},
        // Sideways half; a tie goes sideways.
        BandCase{0.3f, 0.3f, false, 1.8f, 0.5f}, BandCase{0.3f, 0.3f, true, 0.75f, 0.3f},
        BandCase{-0.2f, 0, false, 1.2f, 0.5f}, BandCase{0.4f, 0, false, 2.4f, 0.6f},
        BandCase{0.4f, 0, true, 1.0f, 0.4f}, BandCase{-0.8f, 0, false, 4.8f, 0.7f},
        BandCase{1.0f, 0, false, 6.0f, 0.7f}, BandCase{-1.0f, 0, true, 2.5f, 0.5f}));

TEST(FPSControllerNEW, FrozenPlayerStillWalksInPlace) {
    World world{rig(groundOf("floor"))};
    world.settle();
    // With all three speeds at zero he cannot get anywhere, yet the moving flag, the steps and the
    // bob still follow the stick. Code that reads playerMoving must not take it as proof that his
    // position changes.
    world.c->forwardSpeed = world.c->backwardSpeed = world.c->sidestepSpeed = 0.0f;
    const engine::Vec3 from = world.position();
    world.input(0, 1);
    world.w.runSeconds(0.5);
    EXPECT_TRUE(world.c->playerMoving);
    EXPECT_TRUE(world.steps().isWalking);
    EXPECT_FLOAT_EQ(world.bob("HeadBobAnimation"), 0.9f);
    const engine::Vec3 d = world.position() - from;
    EXPECT_NEAR(std::hypot(d.x, d.z), 0.0f, 1e-3f);
    EXPECT_TRUE(world.c->character->isGrounded());
}

TEST(FPSControllerNEW, StoppingPlaysTheIdleClipOncePerStop) {
    World world{rig(groundOf("floor"))};
    world.settle();
    auto idle = world.w.find("Player/Head")->get<engine::Animation>();
    EXPECT_FALSE(idle->isPlaying("playerIdle"));  // never walked: nothing to stop
    world.input(0, 1);
    world.w.runSeconds(0.2);
    world.input(0, 0);
    world.w.runSeconds(0.1);
    EXPECT_TRUE(idle->isPlaying("playerIdle"));
    EXPECT_FALSE(world.c->playerMoving);
    EXPECT_FALSE(world.steps().isWalking);

    // Played at the stop and left to run: the later idle steps do not start it over.
    auto& state = idle->state("playerIdle");
    // If each idle step restarted the clip, its time would hang near zero instead of growing by
    // the half second that passes below.
    const float before = state.time;
    world.w.runSeconds(0.5);
    EXPECT_NEAR(state.time, before + 0.5f, 0.02f);

    // Stopped by someone else while he walks, the next stop plays it again from its start.
    world.input(0, 1);
    world.w.runSeconds(0.2);
    // Stopping the clip in mid-walk separates two cases: it must stay silent while the stick is
    // held, and it must start again at the next release.
    idle->stop("playerIdle");
    world.w.runSeconds(0.2);
    EXPECT_FALSE(idle->isPlaying("playerIdle")) << "walking does not play it";
    world.input(0, 0);
    world.w.runSeconds(0.1);
    EXPECT_TRUE(idle->isPlaying("playerIdle"));
    // Only 0.1 s has run since the release, so a small time means the clip began anew and did not
    // resume from where it was stopped.
    EXPECT_LT(state.time, 0.1f);
}

// A broken stick reads as a stick at rest: no walk, and no refused move for the log.
TEST(FPSControllerNEW, NonFiniteInputIsTheStickAtRest) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // Three of these pair a bad axis with a finite one that lies outside the dead zone, such as
    // 0.5 or 0.6. He must still not move, so one bad axis discards the whole stick and not just
    // its own half.
    for (const engine::Vec2 bad : {engine::Vec2(0.5f, nan), engine::Vec2(nan, nan), engine::Vec2(inf, 0.2f),
                                   engine::Vec2(0.6f, -inf)}) {
        SCOPED_TRACE(::testing::Message() << bad.x << ", " << bad.y);
        World world{rig(groundOf("floor"))};
        world.settle();
        const engine::Vec3 from = world.position();
        world.input(bad.x, bad.y);
        world.w.runSeconds(0.3);
        const engine::Vec3 d = world.position() - from;
        // This also catches a NaN that got into his position, because a comparison with NaN is
        // false and the check then fails.
        EXPECT_NEAR(std::hypot(d.x, d.z), 0.0f, 1e-3f);
        EXPECT_FALSE(world.c->playerMoving);
        EXPECT_TRUE(world.c->character->isGrounded());
    }
    // Held by a catcher, he still falls to the ground.
    World world{rig(groundOf("floor"), "[0, 6, 0]")};
    // Caught with tempGravity set, he must still drop from height 6. The bad stick value may
    // neither stop the fall nor push him sideways.
    world.c->playerCaught = true;
    world.c->tempGravity = true;
    world.input(nan, 1.0f);
    world.w.runSeconds(1.0);
    EXPECT_LT(world.position().y, 1.2f);
    EXPECT_NEAR(world.position().x, 0.0f, 1e-3f);
}

TEST(FPSControllerNEW, StartsAtPlayerSpawn) {
    // Extra objects are spliced into the rig's JSON ahead of others, so each piece of text ends
    // with its own comma.
    World world{rig(groundOf("floor") +
                    R"({ "name": "PlayerSpawn", "position": [5, 1.1, -3], "rotation": [0, 90, 0] },)")};
    world.w.runFrames(1);
    const engine::Vec3 p = world.position();
    EXPECT_NEAR(p.x, 5.0f, 1e-3f);
    EXPECT_NEAR(p.z, -3.0f, 1e-3f);
    // The spawn's rotation is not taken.
    EXPECT_NEAR(world.w.find("Player")->transform().eulerAngles().y, 0.0f, 1e-3f);
}

TEST(FPSControllerNEW, StaysUprightKeepingItsYaw) {
    World world{rig(groundOf("floor"))};
    world.settle();
    // Tilts him on all three axes at once. Pitch and roll must return to zero within two frames
    // while the yaw of 45 survives, since yaw is the direction he faces.
    world.w.find("Player")->transform().setEulerAngles(engine::Vec3(20, 45, 10));
    world.w.runFrames(2);
    const engine::Vec3 e = world.w.find("Player")->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-2f);
    EXPECT_NEAR(e.z, 0.0f, 1e-2f);
    EXPECT_NEAR(e.y, 45.0f, 1e-2f);
}

// ---------------------------------------------------------------- caught

TEST(FPSControllerNEW, CaughtHidesTheControlsOnTheFirstStepOnly) {
    World world{rig(groundOf("floor"))};
    world.settle();
    auto joystickParent = world.w.find("Canvas/JoystickParent");
    auto crouch = world.w.find("Canvas/CrouchButton");
    // The stick is pushed before the catch and stays pushed, so the later distance check shows
    // that being caught overrides input that is already held.
    world.input(0, 1);
    world.c->playerCaught = true;
    const engine::Vec3 from = world.position();
    world.w.runFrames(3);
    EXPECT_FALSE(joystickParent->activeSelf());
    EXPECT_FALSE(crouch->activeSelf());
    // playerRestart is the latch behind the single hide: it is set when the controls are hidden
    // and stays set for as long as he is caught. Without it the controls shown again below would
    // vanish on the next step.
    EXPECT_TRUE(world.c->playerRestart);

    // A component that shows them again is not overridden.
    joystickParent->setActive(true);
    crouch->setActive(true);
    world.w.runSeconds(0.5);
    EXPECT_TRUE(joystickParent->activeSelf());
    EXPECT_TRUE(crouch->activeSelf());
    const engine::Vec3 d = world.position() - from;
    EXPECT_NEAR(std::hypot(d.x, d.z), 0.0f, 1e-3f) << "no input is read while caught";

    // Released, the latch clears, so the next catch hides them again.
    world.c->playerCaught = false;
    // The release needs frames of its own before the next catch. Setting the flag to false and
    // back to true without a step between would leave the latch set, and the second catch would
    // hide nothing.
    world.w.runFrames(2);
    EXPECT_FALSE(world.c->playerRestart);
    world.c->playerCaught = true;
    world.w.runFrames(2);
    EXPECT_FALSE(joystickParent->activeSelf());
}

// Being caught stops the player's own movement, so a catch in mid-air needs tempGravity to bring
// him down. He starts at height 6 and must stand on the ground within a second.
TEST(FPSControllerNEW, HeldGravityPullsACaughtPlayerDown) {
    World world{rig(groundOf("floor"), "[0, 6, 0]")};
    world.c->playerCaught = true;
    world.c->tempGravity = true;
    world.w.runSeconds(1.0);
    EXPECT_LT(world.position().y, 1.2f);
    EXPECT_TRUE(world.c->character->isGrounded());
}

TEST(FPSControllerNEW, OperationsResetAndMark) {
    World world{rig(groundOf("floor"))};
    world.settle();
    auto stick = world.w.find("Canvas/JoystickParent/Joystick")->get<NewJoystickScript>();
    // Each value that the reset clears is first given something other than zero, since a fresh
    // world might already hold zeros and prove nothing.
    stick->inputDir = engine::Vec2(0.5f, 0.5f);
    world.c->timeInAir = 3.0f;
    world.c->fallTimerStarted = true;
    world.c->velocity = engine::Vec3(0, -5, 0);
    world.c->resetPlayerMovement();
    EXPECT_EQ(world.c->timeInAir, 0.0f);
    EXPECT_FALSE(world.c->fallTimerStarted);
    EXPECT_EQ(world.c->velocity, engine::Vec3(0.0f));
    EXPECT_EQ(stick->inputDir, engine::Vec2(0.0f));

    world.c->PlayerGetsCaught();
    // The second call is deliberate: ragdollIsHere is already set by then, and a repeated catch
    // must not spawn another body.
    world.c->PlayerGetsCaught();
    EXPECT_TRUE(world.c->playerCaught);
    EXPECT_TRUE(world.c->ragdollIsHere);
    EXPECT_FALSE(world.holder("Head").activeSelf());
    world.w.runFrames(1);
    // Counting needs a walk over all objects, because a lookup by name would not tell one clone
    // from two.
    int ragdolls = 0;
    for (const auto& o : world.w.engine.objects())
        if (o->name == "PlayerRagdoll(Clone)") ++ragdolls;
    EXPECT_EQ(ragdolls, 1) << "one ragdoll however often he is caught";

    // Ending the game switches off the controller component itself, which is different from the
    // caught state, where it keeps stepping.
    world.c->OnEndGame();
    EXPECT_FALSE(world.c->enabled());
}

// ---------------------------------------------------------------- falls

struct FallCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    float dropHeight;
    // The limit that separates a soft landing from a hard one. The table takes the same 30 unit
    // drop with 1.0 and with 0.2, and only the second is hard, so the limit decides and not the
    // height alone.
    float fallHurtBad;
    bool otherCatcher;  // a hunter already has the player
    bool hard;
    bool fatal;
    bool landSound;  // a fall above 0.3 s re-arms the landing sound; a hop lands silently
    bool landAnim;
};

class Falls : public ::testing::TestWithParam<FallCase> {};

// The ledge is 1 thick and centred half a unit below dropHeight, which puts its top exactly at
// dropHeight. For the hop of 4 the centre is 3.5, the top 4 and his starting height 5.1, so he
// settles on the ledge before walking off it.
TEST_P(Falls, HardLandingFreezesAndReportsTheFatalFall) {
    const FallCase& k = GetParam();
    // A ledge to stand on first, so that the scene's first landing is behind us.
    World world{
        rig(groundOf("floor") +
                box("Ledge", "floor", "[0, " + std::to_string(k.dropHeight - 0.5f) + ", 0]", "[2, 1, 2]"),
            "[0, " + std::to_string(k.dropHeight + 1.1f) + ", 0]",
            ", \"fallHurtBad\": " + std::to_string(k.fallHurtBad))};
    world.settle();
    // Has to be set before the fall, because the landing reads it to decide whether the fall is
    // reported as fatal. When a hunter already holds him, the landing still freezes him but
    // neither playerFallDead nor the ragdoll follows.
    world.w.find("Player")->get<playerCaught>()->hexinaTakePlayer = k.otherCatcher;
    // Taken after settling, so a sound from the first landing on the ledge is not counted as part
    // of this fall.
    const int landSoundsBefore = world.sounds("landJump");
    // The ledge reaches 1 unit from its centre, and 0.3 s at 6 units per second covers 1.8, enough
    // to clear the edge before the stick is released.
    world.input(0, 1);  // off the ledge
    world.w.runSeconds(0.3);
    world.input(0, 0);
    auto landAnim = world.w.find("Player/LandAnim")->get<engine::Animation>();
    bool sawLandAnim = false;
    for (int i = 0; i < 240; ++i) {
        world.w.runFrames(1);
        // Sampled on each frame and remembered, since the clip may well have ended by the time the
        // loop is over.
        sawLandAnim = sawLandAnim || landAnim->isPlaying("playerLand");
    }

    auto watcher = world.w.find("Player")->get<playerCaught>();
    EXPECT_TRUE(world.c->character->isGrounded());
    EXPECT_LT(world.position().y, 1.5f) << "he is down";
    EXPECT_EQ(world.c->playerCaught, k.hard);
    EXPECT_EQ(watcher->playerFallDead, k.fatal);
    EXPECT_EQ(world.c->ragdollIsHere, k.fatal);
    EXPECT_EQ(world.c->forwardSpeed == 0.0f && world.c->sidestepSpeed == 0.0f, k.hard);
    EXPECT_FALSE(world.holder("FallSound").activeSelf()) << "the wind stops on landing";
    EXPECT_FALSE(world.c->PlayerIsFalling);
    EXPECT_EQ(world.c->velocity, engine::Vec3(0.0f));
    EXPECT_EQ(world.sounds("landJump"), landSoundsBefore + (k.landSound ? 1 : 0));
    // A hard landing zeroes the airborne time first, so it plays no landing animation.
    EXPECT_EQ(sawLandAnim, k.landAnim);
}

INSTANTIATE_TEST_SUITE_P(Table, Falls,
                         ::testing::Values(FallCase{"hop", 4.0f, 1.0f, false, false, false, false, false},
                                           FallCase{"short", 30.0f, 1.0f, false, false, false, true, true},
                                           FallCase{"long", 30.0f, 0.2f, false, true, true, true, false},
                                           FallCase{"longWhileHeld", 30.0f, 0.2f, true, true, false, true,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lift floor drops away under him and he comes down on it again: riding it, that is no fall.
TEST(FPSControllerNEW, RidingTheLiftCountsNoAirborneTime) {
    // The lift is a kinematic body without gravity, so it moves only where the test puts it. Its
    // box is centred at -0.5 and 1 high, which puts the top at 0. With fallHurtBad as low as 0.1,
    // a drop that counted as a fall would soon end in a hard landing.
    World world{rig(R"({ "name": "Lift", "tag": "mathiss", "position": [0, -0.5, 0], "components": [
        { "type": "BoxCollider", "size": [20, 1, 20] },
        { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] },)",
                    "[0, 1.1, 0]", R"(, "fallHurtBad": 0.1)")};
    world.settle();
    world.input(0, 0.3f);  // a step onto it: the ground ray finds the lift
    world.w.runSeconds(0.2);
    world.input(0, 0);
    world.w.runSeconds(0.1);
    ASSERT_TRUE(world.c->onElevator);
    const int landSounds = world.sounds("landJump");

    auto lift = world.w.find("Lift");
    float longest = 0;
    bool airborne = false, windHolder = false;
    for (int drop = 1; drop <= 3; ++drop) {
        // Each round moves the floor 6 units down at once: its centre goes to -6.5, -12.5 and
        // -18.5. The last top is at -18, and his origin rests about 1 above it, hence the expected
        // height of -17.
        lift->transform().setPosition(engine::Vec3(0, -0.5f - 6.0f * drop, 0));
        for (int i = 0; i < 60; ++i) {
            world.w.runFrames(1);
            longest = std::max(longest, world.c->timeInAir);
            // Proof that the floor really left his feet. Without it the zero airborne time below
            // would also hold for a lift that never dropped away.
            airborne = airborne || !world.c->PlayerIsGrounded;
            windHolder = windHolder || world.holder("FallSound").activeSelf();
        }
    }
    ASSERT_TRUE(airborne) << "the lift did not drop away under him";
    EXPECT_NEAR(world.position().y, 1.0f - 18.0f, 0.1f) << "he rides it down";
    EXPECT_TRUE(world.c->character->isGrounded());
    // The comparison is exact on purpose: on the lift the timer must not start at all, not merely
    // stay short.
    EXPECT_EQ(longest, 0.0f);
    EXPECT_FALSE(windHolder);
    EXPECT_FALSE(world.c->playerCaught) << "no hard landing on the lift";
    EXPECT_EQ(world.c->forwardSpeed, 6.0f);
    EXPECT_FALSE(world.w.find("Player")->get<playerCaught>()->playerFallDead);
    EXPECT_EQ(world.sounds("landJump"), landSounds) << "its landings are silent";
}

TEST(FPSControllerNEW, AirborneInputIsScaledAndStopsTheSteps) {
    struct Case {
        float multiplier, x, y, speed;
    };
    // The expected speed is the ground speed times the multiplier: 0.25 * 6 = 1.5 forward, 0.5 * 6
    // = 3 forward or sideways, and 0.25 * 4 = 1 backward.
    for (const Case k : {Case{0.25f, 0, 1, 1.5f}, Case{0.5f, 0, 1, 3.0f}, Case{0.5f, -1, 0, 3.0f},
                         Case{0.25f, 0, -1, 1.0f}}) {
        SCOPED_TRACE(::testing::Message() << k.multiplier << " (" << k.x << ", " << k.y << ")");
        World world{rig(groundOf("floor"), "[0, 40, 0]",
                        ", \"fallHurtBad\": 10, \"inAirMultiplier\": " + std::to_string(k.multiplier))};
        world.w.runFrames(1);  // the stick centres itself before its first frame
        world.input(k.x, k.y);
        world.w.runFrames(2);
        const engine::Vec3 from = world.position();
        const double t0 = world.fixedTime();
        bool walking = false;
        // Measuring ends at height 8, well above the floor, so no ground movement gets into the
        // average. The 2 s cap ends the loop if he does not fall.
        while (world.position().y > 8.0f && world.fixedTime() < t0 + 2.0) {
            world.w.runFrames(1);
            walking = walking || world.steps().isWalking;
        }
        ASSERT_FALSE(world.c->PlayerIsGrounded);
        const engine::Vec3 d = world.position() - from;
        const float elapsed = static_cast<float>(world.fixedTime() - t0);
        EXPECT_NEAR(std::hypot(d.x, d.z) / elapsed, k.speed, 0.02f * k.speed);
        EXPECT_FALSE(walking) << "the steps stop on every airborne step";
        // In the air the steps fall silent but the player still counts as moving, so the two flags
        // that agree on the ground differ here.
        EXPECT_TRUE(world.c->playerMoving);
    }
}

// One fixed step a frame, so that each airborne step can be seen.
constexpr float kFPSControllerNEWStep = 0.02f;

// Follows timeInAir through both kinds of landing. After a long fall the landing itself zeroes it;
// after a short hop the time is kept and the next hop adds to it, until a step of walking on the
// ground clears it.
TEST(FPSControllerNEW, AirborneTimeThroughAFallAndAShortHop) {
    World world{rig(groundOf("floor"), "[0, 30, 0]", R"(, "fallHurtBad": 10)")};
    // The fall: airborne from the first step, the time growing by every step until the landing.
    double landedAt = 0;
    float longest = 0;
    for (int i = 0; i < 100; ++i) {
        const double before = world.fixedTime();
        const float airBefore = world.c->timeInAir;
        world.w.runFrames(1, kFPSControllerNEWStep);
        // The landing step has to leave the loop before the growth check, because the landing has
        // already set the time back to zero and the difference would be negative.
        if (world.c->PlayerIsGrounded) {
            landedAt = world.fixedTime();
            break;
        }
        EXPECT_NEAR(world.c->timeInAir - airBefore, world.fixedTime() - before, 1e-4);
        longest = world.c->timeInAir;
    }
    ASSERT_GT(landedAt, 0) << "he never landed";
    // The clock starts with the fall, so landing at 0.80 s, for example, would mean a longest
    // airborne time of 0.78 s: one 0.02 s step less.
    EXPECT_NEAR(longest, landedAt - kFPSControllerNEWStep, 1e-3) << "airborne every step but the landing's";
    EXPECT_GT(longest, 0.4f);
    EXPECT_LT(world.position().y, 1.2f);
    EXPECT_EQ(world.c->timeInAir, 0.0f) << "a fall above 0.3 s lands with its sound and starts afresh";
    world.w.runSeconds(0.3, kFPSControllerNEWStep);
    EXPECT_TRUE(world.c->PlayerIsGrounded);
    EXPECT_EQ(world.c->timeInAir, 0.0f);

    // A short hop lands silently and keeps its time until he walks; the next hop adds to it.
    const int landSounds = world.sounds("landJump");
    float kept = 0;
    for (int hop = 1; hop <= 2; ++hop) {
        engine::Vec3 p = world.position();
        // Lifting him by half a unit is a hop without any jump input. Each adds less than 0.1 s,
        // so even the sum of two stays under the 0.3 s that would sound a landing and clear the
        // time.
        world.w.find("Player")->transform().setPosition(p + engine::Vec3(0, 0.5f, 0));
        world.w.runFrames(1, kFPSControllerNEWStep);
        EXPECT_FALSE(world.c->PlayerIsGrounded) << "off the ground from his first step up there";
        world.w.runSeconds(0.3, kFPSControllerNEWStep);
        EXPECT_TRUE(world.c->PlayerIsGrounded);
        EXPECT_GT(world.c->timeInAir, kept);
        EXPECT_LT(world.c->timeInAir, kept + 0.1f);
        kept = world.c->timeInAir;
    }
    world.w.runSeconds(0.5, kFPSControllerNEWStep);
    EXPECT_EQ(world.c->timeInAir, kept) << "standing still keeps it";
    EXPECT_EQ(world.sounds("landJump"), landSounds);
    world.input(0, 0.5f);
    world.w.runFrames(2, kFPSControllerNEWStep);
    EXPECT_EQ(world.c->timeInAir, 0.0f) << "walking on the ground zeroes it";
}

struct RiseCase {
    const char* name;
    // Given to playerLife before the routine starts; at 0 he stays down and nothing is given back.
    float life;
    bool stillCaught;
    bool rises;  // "PlayerRise" plays after 2.16 s
    bool freed;  // speeds and controls back after 5.28 s
};

class GettingUp : public ::testing::TestWithParam<RiseCase> {};

// Lets a real hard landing freeze him, then sets up the state by hand and starts PlayerFallHurt
// itself, so the routine's timings count from a known moment. The checks are placed just before
// and just after each of its two waits.
TEST_P(GettingUp, AfterAHardLanding) {
    const RiseCase& k = GetParam();
    World world{rig(groundOf("floor"), "[0, 30, 0]", R"(, "fallHurtBad": 0.2)")};
    world.w.runSeconds(1.0);
    ASSERT_TRUE(world.c->playerCaught) << "no hard landing";
    ASSERT_EQ(world.c->forwardSpeed, 0.0f);
    auto crawl = world.control("CrouchButton").get<playerCrawl>();
    auto rise = world.w.find("Player/HeadBob")->get<engine::Animation>();
    auto stick = world.c->joystick;
    world.w.find("Player")->get<playerCaught>()->playerLife = k.life;
    // SwipeArea is switched off here so that its return can be seen. The stick's parent and the
    // crouch button are already hidden, as happens on the first caught step.
    world.control("SwipeArea").setActive(false);
    crawl->playerIsStuck = true;
    world.c->playerLandHard = true;
    // Decides whether the routine finds him free or still held. Held, he gets up and the stick is
    // centred, but speeds and controls stay away.
    world.c->playerCaught = k.stillCaught;
    world.c->startRoutine(world.c->PlayerFallHurt());

    // 2.1 s lies before the rise at 2.16 s, and the further 0.1 s brings the clock to 2.2 s, just
    // past it.
    world.w.runSeconds(2.1);
    EXPECT_FALSE(rise->isPlaying("PlayerRise"));
    world.w.runSeconds(0.1);
    EXPECT_EQ(rise->isPlaying("PlayerRise"), k.rises);
    // A value other than zero is needed here, or the centring checked at the end could not be told
    // from a stick that was never touched.
    stick->inputDir = engine::Vec2(0.5f, 0.5f);
    world.w.runSeconds(3.0);  // 5.2 s in
    EXPECT_EQ(world.c->forwardSpeed, 0.0f) << "not up yet";
    EXPECT_TRUE(world.c->playerLandHard);

    // Brings the total to 5.35 s, past the 5.28 s at which he is up; the previous check at 5.2 s
    // was still short of it.
    world.w.runSeconds(0.15);
    EXPECT_EQ(world.c->playerLandHard, !k.rises);
    EXPECT_EQ(stick->inputDir == engine::Vec2(0.0f), k.rises) << "the stick is centred on getting up";
    EXPECT_EQ(world.c->forwardSpeed, k.freed ? 6.0f : 0.0f);
    EXPECT_EQ(world.c->backwardSpeed, k.freed ? 4.0f : 0.0f);
    EXPECT_EQ(world.c->sidestepSpeed, k.freed ? 6.0f : 0.0f);
    EXPECT_EQ(crawl->playerIsStuck, !k.freed);
    for (const char* control : {"SwipeArea", "JoystickParent", "CrouchButton"})
        EXPECT_EQ(world.control(control).activeSelf(), k.freed) << control;
}

INSTANTIATE_TEST_SUITE_P(Table, GettingUp,
                         ::testing::Values(RiseCase{"free", 1.0f, false, true, true},
                                           RiseCase{"stillCaught", 1.0f, true, true, false},
                                           RiseCase{"noLifeLeft", 0.0f, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FPSControllerNEW, FatalFallSilencesTheHuntMusic) {
    World world{rig(groundOf("floor"))};
    world.settle();
    auto music = world.w.find("Player/HuntMusic")->get<fadeUpDownHexinaHunt>();
    music->hexinaHunting = music->granpaHunting = true;
    // Called directly, without a fall, so what it does to the music, the watcher and the head is
    // seen apart from the landing logic. Both hunt flags start true because either hunter may have
    // started the music.
    world.c->PlayerLandBad();
    EXPECT_FALSE(music->hexinaHunting);
    EXPECT_FALSE(music->granpaHunting);
    EXPECT_TRUE(world.w.find("Player")->get<playerCaught>()->playerFallDead);
    EXPECT_FALSE(world.holder("Head").activeSelf());
}

// ---------------------------------------------------------------- surfaces

struct SurfaceCase {
    const char* tag;
    bool wading;
    // State before the walk. A row that starts true and ends true shows that the surface leaves
    // the flag alone, which a row starting false could not show.
    bool alarmBefore, elevatorBefore;
    bool concrete, grus, water;
    bool alarmAfter, elevatorAfter;
    int splashes;
};

class Surfaces : public ::testing::TestWithParam<SurfaceCase> {};

// Stands him on ground with a single tag, presets the flags that a surface may change, walks for
// half a second and compares. The walk matters, since standing still does not raise the moat
// alarm.
TEST_P(Surfaces, GroundRaySetsFlagsByTag) {
    const SurfaceCase& k = GetParam();
    World world{rig(groundOf(k.tag))};
    world.settle();
    auto& steps = world.steps();
    auto monster = world.w.find("Monster")->get<MoatMonsterControls>();
    auto hexina = world.w.find("Hexina")->get<EnemyAIHexina>();
    auto granpa = world.w.find("Granpa")->get<EnemyAIGrandpa>();
    // The alarm is one fact held in three places, the moat monster and both hunters, so the three
    // are set together and must change together.
    monster->huntPlayer = hexina->monsterGetPlayer = granpa->monsterGetPlayer = k.alarmBefore;
    world.c->onElevator = k.elevatorBefore;
    world.c->walkingWater = k.wading;
    // Cleared after settling, so the flags checked below come from this walk and not from anything
    // set while he was landing.
    steps.walkConcrete = steps.walkGrus = steps.walkWater = false;

    world.input(0, 1);
    world.w.runSeconds(0.5);

    EXPECT_EQ(steps.walkConcrete, k.concrete);
    EXPECT_EQ(steps.walkGrus, k.grus);
    EXPECT_EQ(steps.walkWater, k.water);
    EXPECT_EQ(monster->huntPlayer, k.alarmAfter);
    EXPECT_EQ(hexina->monsterGetPlayer, k.alarmAfter);
    EXPECT_EQ(granpa->monsterGetPlayer, k.alarmAfter);
    EXPECT_EQ(world.c->onElevator, k.elevatorAfter);
    EXPECT_EQ(world.sounds("splash"), k.splashes) << "one splash per entry into the moat";
}

// Gravel clears both the alarm and the lift flag, floor clears only the lift flag, and an untagged
// surface leaves both as they were. The moat raises the alarm and the lift sets its own flag,
// wading or not. Tags occur once dry and once wading, so the name generator adds a suffix to keep
// the test names unique.
INSTANTIATE_TEST_SUITE_P(
    Table, Surfaces,
    ::testing::Values(
        //           tag        wade   alarm0 lift0  conc   grus   water  alarm1 lift1  splash
        SurfaceCase{"grus", false, true, true, false, true, false, false, false, 0},
        SurfaceCase{"floor", false, true, true, true, false, false, true, false, 0},
        SurfaceCase{"tak", false, false, true, true, false, false, false, true, 0},
        SurfaceCase{"vallgrav", false, false, false, false, false, true, true, false, 1},
        SurfaceCase{"mathiss", false, false, false, false, false, false, false, true, 0},
        SurfaceCase{"Untagged", false, true, true, false, false, false, true, true, 0},
        // Wading: gravel, floor and roof change nothing; the moat and the lift still act.
        SurfaceCase{"grus", true, true, true, false, false, false, true, true, 0},
        SurfaceCase{"floor", true, false, true, false, false, false, false, true, 0},
        SurfaceCase{"tak", true, false, false, false, false, false, false, false, 0},
        SurfaceCase{"vallgrav", true, false, false, false, false, true, true, false, 1},
        SurfaceCase{"mathiss", true, false, false, false, false, false, false, true, 0}),
    [](const auto& info) { return std::string(info.param.tag) + (info.param.wading ? "Wading" : ""); });

TEST(FPSControllerNEW, MoatAlarmRisesWhileWalkingAndGravelClearsIt) {
    // The boxes meet at x = 3: the moat spans -10 to 3 and the gravel 3 to 20. He starts over the
    // moat, and one second to the right at 6 units per second takes him about 3 units onto the
    // gravel.
    World world{rig(box("Moat", "vallgrav", "[-3.5, -0.5, 0]", "[13, 1, 40]") +
                    box("Gravel", "grus", "[11.5, -0.5, 0]", "[17, 1, 40]"))};
    world.settle();
    auto monster = world.w.find("Monster")->get<MoatMonsterControls>();
    auto hexina = world.w.find("Hexina")->get<EnemyAIHexina>();
    world.w.runSeconds(0.5);
    EXPECT_FALSE(monster->huntPlayer) << "standing still on the moat raises nothing";

    world.input(0, 1);
    world.w.runSeconds(0.5);
    EXPECT_TRUE(monster->huntPlayer);
    EXPECT_TRUE(hexina->monsterGetPlayer);
    EXPECT_TRUE(world.c->haveSplashed);
    world.w.runSeconds(0.5);
    EXPECT_EQ(world.sounds("splash"), 1) << "walking on in the moat splashes no more";

    world.input(1, 0);
    world.w.runSeconds(1.0);
    EXPECT_GT(world.position().x, 4.0f);
    EXPECT_FALSE(monster->huntPlayer);
    EXPECT_FALSE(hexina->monsterGetPlayer);
    // Clearing this latch on the gravel is what lets the next entry into the moat splash again.
    EXPECT_FALSE(world.c->haveSplashed);
    EXPECT_TRUE(world.steps().walkGrus);
}

// ---------------------------------------------------------------- head-room

TEST(FPSControllerNEW, LowCeilingHidesTheCrouchButtonAndGivesItBackOutside) {
    // Low ceiling (3 above the player's origin) over x < 2, a high one (5 up) beyond.
    World world{rig(groundOf("floor") + box("Low", "Untagged", "[-4, 4.6, 0]", "[12, 1, 40]") +
                    box("High", "Untagged", "[11, 6.6, 0]", "[18, 1, 40]"))};
    // The low box is centred at 4.6 and 1 high, so its underside is at 4.1, which is 3 above an
    // origin of 1.1. The high one has its underside at 6.1, 5 above him. They meet at x = 2, and
    // he starts under the low one.
    world.settle();
    auto button = world.w.find("Canvas/CrouchButton");

    world.input(0, 0.5f);  // standing under the low ceiling: the button stays
    world.w.runSeconds(0.2);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(world.c->NotStand);

    // The same ceiling now counts, because he is crouched: the button goes away so that he cannot
    // stand up into it, and NotStand records why.
    world.c->playerCrouch = true;
    world.w.runSeconds(0.2);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(world.c->NotStand);

    world.input(1, 0);  // crouched out from under it
    world.w.runSeconds(1.0);
    EXPECT_GT(world.position().x, 3.0f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(world.c->NotStand);
}

TEST(FPSControllerNEW, WaterSurfaceIsNoCeiling) {
    // Placed exactly where the low ceiling stands in the test above and given no tag of its own,
    // so its name is what sets it apart from a real ceiling.
    World world{rig(groundOf("floor") + box("VallgravWater", "Untagged", "[0, 4.6, 0]", "[40, 1, 40]"))};
    world.settle();
    world.c->playerCrouch = true;
    world.input(0, 0.5f);
    world.w.runSeconds(0.3);
    EXPECT_TRUE(world.w.find("Canvas/CrouchButton")->activeSelf());
    EXPECT_FALSE(world.c->NotStand);
}

class HighWater : public ::testing::TestWithParam<const char*> {};

// A water surface high above is no ceiling either: crouched out from under a low one into the
// open under it, he gets the button back and may stand.
TEST_P(HighWater, GivesTheCrouchButtonBack) {
    // The layout of the low ceiling test with the high box renamed to a water surface. The ray
    // meets that surface above him, and it must count as open space and not leave the button
    // hidden.
    World world{rig(groundOf("floor") + box("Low", "Untagged", "[-4, 4.6, 0]", "[12, 1, 40]") +
                    box(GetParam(), "Untagged", "[11, 6.6, 0]", "[18, 1, 40]"))};
    world.settle();
    auto button = world.w.find("Canvas/CrouchButton");
    world.c->playerCrouch = true;
    world.input(0, 0.5f);
    world.w.runSeconds(0.2);
    // Hard assertions, because the button coming back proves nothing unless it was hidden first.
    ASSERT_FALSE(button->activeSelf());
    ASSERT_TRUE(world.c->NotStand);

    world.input(1, 0);
    world.w.runSeconds(1.0);
    EXPECT_GT(world.position().x, 3.0f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(world.c->NotStand);

    // Standing under it, a hidden button comes back as under any high ceiling.
    world.c->playerCrouch = false;
    // Hidden by hand while he is no longer crouched, to show that the button's return does not
    // depend on having just crouched out from under something. The stick is still held to the
    // right, so he keeps walking under the water.
    button->setActive(false);
    world.w.runSeconds(0.2);
    EXPECT_TRUE(button->activeSelf());
}

// The value serves both as the object's name in the scene and as the test's suffix, so a name
// added here may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, HighWater, ::testing::Values("VallgravWater", "WaterTrigger"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
