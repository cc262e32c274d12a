// The player stands and crouches at one height on every morning, with the capsule the day's end
// gives him from the first morning on, and his ground ray reads the floor under him on a later
// morning as on the first: played through the on-screen controls, the days ended by walking into
// the moat.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "scenarios/BundledGame.h"
#include "scenarios/WayOut.h"

namespace {

using engine::Vec3;
using scenario::BundledGame;

// Heights in the start room he wakes in: his eye standing and crouched, and where his crouch and
// stand-up sounds play.
struct Heights {
    float eye = 0, crouchedEye = 0, crouchSound = 0, standSound = 0;
};

float worldY(BundledGame& g, const char* path) {
    return g.find(path)->transform().position().y;
}

// Crouches and stands up again with the crouch button, where he stands.
Heights crouchAndStand(BundledGame& g) {
    const char* button = "Canvas/PlayerHukarSigButton";
    Heights h;
    h.eye = worldY(g, "Player/Head/Main Camera");
    const size_t crouches = g.count("sound", "playerCrouch");
    const size_t stands = g.count("sound", "playerStand");
    EXPECT_TRUE(g.onScreen(button));
    g.press(button, 0.5);
    EXPECT_EQ(g.count("sound", "playerCrouch"), crouches + 1);
    h.crouchedEye = worldY(g, "Player/Head/Main Camera");
    h.crouchSound = worldY(g, "Player/Sounds");
    g.press(button, 0.5);
    EXPECT_EQ(g.count("sound", "playerStand"), stands + 1);
    h.standSound = worldY(g, "Player/Sounds");
    EXPECT_NEAR(worldY(g, "Player/Head/Main Camera"), h.eye, 1e-3f) << "stood up again";
    return h;
}

// The capsule a day's end sets, which he must wake with on every morning.
void expectTheDayEndsCapsule(BundledGame& g, size_t morning) {
    auto c = g.find("Player")->get<engine::CharacterController>();
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->slopeLimit, 50.0f) << "morning " << morning;
    EXPECT_FLOAT_EQ(c->stepOffset, 0.09f) << "morning " << morning;
    EXPECT_FLOAT_EQ(c->skinWidth, 0.1f) << "morning " << morning;
    EXPECT_FLOAT_EQ(c->radius, 0.2f) << "morning " << morning;
    EXPECT_FLOAT_EQ(c->height, 2.55f) << "morning " << morning;
    EXPECT_FLOAT_EQ(c->center.get().x, 0.0f) << "morning " << morning;
    EXPECT_FLOAT_EQ(c->center.get().y, 0.52f) << "morning " << morning;
    EXPECT_FLOAT_EQ(c->center.get().z, 0.0f) << "morning " << morning;
}

// The height the last stand-up sound before the morning's controls came played at: on a later
// morning, the day's reset setting him on his spawn.
float standSoundBeforeTheControls(BundledGame& g) {
    const double controls = g.engine.trace().of("show", "Canvas/JoystickParent").back().t;
    float y = -1000.0f;
    for (const auto& e : g.engine.trace().of("sound", "playerStand")) {
        if (e.t > controls) break;
        float x = 0, z = 0;
        EXPECT_EQ(std::sscanf(e.detail.c_str(), "at (%f, %f, %f)", &x, &y, &z), 3) << e.detail;
    }
    return y;
}

// Set down on the gravel south of the moat, he walks into it; the monster takes him and the next
// morning comes.
bool caughtInTheMoat(BundledGame& g) {
    const size_t captures = g.count("capture");
    const size_t mornings = g.mornings();
    g.find("Player")->transform().setPosition({45, 0.88f, 43});
    g.runSeconds(0.3);
    g.input("joystick Joystick 0 1 for 1.5", 0.5);
    return g.runUntil([&] { return g.count("capture") > captures; }, 20.0) &&
           g.runUntil([&] { return g.mornings() > mornings; }, 40.0) && (g.runSeconds(1.0), true);
}

TEST(StandingHeight, HeStandsAndCrouchesAtOneHeightOnTheFirstSecondAndFifthMorning) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    expectTheDayEndsCapsule(g, 1);
    const Heights first = crouchAndStand(g);
    // His eye over the start room's floor; crouched, lower.
    EXPECT_GT(first.eye, 2.5f);
    EXPECT_LT(first.crouchedEye, first.eye - 0.5f);
    for (size_t morning = 2; morning <= 5; ++morning) {
        ASSERT_TRUE(caughtInTheMoat(g)) << "no morning " << morning;
        ASSERT_EQ(g.mornings(), morning);
        if (morning == 3 || morning == 4) continue;
        expectTheDayEndsCapsule(g, morning);
        // Set on his spawn, he stands where he rests: not dropped onto the floor from above it.
        // (The trace gives a sound's place in centimetres.)
        EXPECT_NEAR(standSoundBeforeTheControls(g), first.standSound, 0.006f) << "morning " << morning;
        const Heights later = crouchAndStand(g);
        // The day's end gives him the capsule he woke with on the first morning: not a millimetre
        // higher or lower.
        constexpr float kSame = 1e-3f;
        EXPECT_NEAR(later.eye, first.eye, kSame) << "morning " << morning;
        EXPECT_NEAR(later.crouchedEye, first.crouchedEye, kSame) << "morning " << morning;
        EXPECT_NEAR(later.crouchSound, first.crouchSound, kSame) << "morning " << morning;
        EXPECT_NEAR(later.standSound, first.standSound, kSame) << "morning " << morning;
    }
    g.expectNoErrors();
}

// On the second morning he leaves the start room and walks on south along the hard floor, then east
// out onto the gravel: his steps sound of the floor, then of the gravel, as the ground ray reads it.
TEST(StandingHeight, OnTheSecondMorningHisStepsSoundOfTheGroundHeWalksOn) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    ASSERT_TRUE(caughtInTheMoat(g));
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    // The footsteps played so far whose clip starts with `kind`, and the last footstep's clip.
    std::string last;
    const auto steps = [&](const std::string& kind) {
        size_t n = 0;
        for (const auto& e : g.engine.trace().events()) {
            if (e.kind != "sound" || e.name.rfind("playerStep", 0) != 0) continue;
            last = e.name;
            if (e.name.rfind(kind, 0) == 0) ++n;
        }
        return n;
    };
    const size_t floorBefore = steps("playerStepConcrete");
    const size_t gravelBefore = steps("playerStepGrus");
    g.walk("0 1", 1.25);
    EXPECT_GT(steps("playerStepConcrete"), floorBefore) << "no steps on the hard floor";
    g.input("swipe SwipeArea -360 0 over 0.5", 1.0);
    g.walk("0 1", 3.0);
    ASSERT_GT(g.find("Player")->transform().position().x, 12.0f) << "not out on the gravel";
    EXPECT_GT(steps("playerStepGrus"), gravelBefore);
    EXPECT_EQ(last.rfind("playerStepGrus", 0), 0u) << "his last step sounded " << last;
    g.expectNoErrors();
}

}  // namespace
