// The small player scripts: the push, the hint zone, the drifting texts, the self-removing text,
// the blood-screen fade, and the components that only hold fields.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PlayerRig.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/player/HealthBarStretch.h"
#include "game/player/TextInactivate.h"
#include "game/player/TextInactive2.h"
#include "game/player/bloodOnScreen.h"
#include "support/Fixture.h"

namespace {

using namespace playerrig;

// `ground` is spliced in front of the rest of the object list, so it must be empty or end in a
// comma, as crate() does. The component text starts with a comma because it continues a list.
Rig pushRig(const std::string& ground, const std::string& position = "[0, 1.1, 0]") {
    Rig r = rig(groundOf("floor") + ground, position);
    r.components = R"(, { "type": "pushRigidbody", "pushPower": 2 })";
    return r;
}

// `extra` lands inside the Rigidbody after its mass, so it must be empty or start with a comma. At
// the default position the unit box spans y 0 to 1 and z 1.5 to 2.5, straight ahead of the player.
std::string crate(const std::string& extra, const std::string& position = "[0, 0.5, 2]") {
    return R"({ "name": "Crate", "position": )" + position + R"(, "components": [
      { "type": "BoxCollider", "size": [1, 1, 1] },
      { "type": "Rigidbody", "mass": 5)" +
           extra + " } ] },";
}

}  // namespace

TEST(pushRigidbody, WalkingIntoALooseBodyPushesItAlong) {
    World w{pushRig(crate(""))};
    w.settle();
    w.input(0, 1);
    engine::Vec3 fastest{0.0f};
    // The peak is sampled frame by frame because the crate is still at rest until he reaches it,
    // and its speed on the last frame need not be the pushed one.
    for (int i = 0; i < 40; ++i) {
        w.w.runFrames(1);
        const auto& v = w.w.find("Crate")->get<engine::Rigidbody>()->velocity;
        // The whole vector is kept, so the x checked below is the sideways speed of the same frame
        // as the fastest z.
        if (v.z > fastest.z) fastest = v;
    }
    // The move's direction (straight ahead) times the push power.
    EXPECT_NEAR(fastest.z, 2.0f, 0.1f);
    EXPECT_NEAR(fastest.x, 0.0f, 0.05f);
    EXPECT_GT(w.w.find("Crate")->transform().position().z, 2.3f);
}

TEST(pushRigidbody, AKinematicBodyStaysPut) {
    World w{pushRig(crate(R"(, "isKinematic": true)"))};
    w.settle();
    w.input(0, 1);
    w.w.runSeconds(0.7);
    EXPECT_NEAR(w.w.find("Crate")->transform().position().z, 2.0f, 1e-4f);
    // A push shows as a velocity on the body, so the velocity must stay exactly zero as well as
    // the place.
    EXPECT_EQ(w.w.find("Crate")->get<engine::Rigidbody>()->velocity, engine::Vec3(0.0f));
}

// Landing on a body that drifts along: a push would set its velocity to the fall's flat part,
// nothing, and stop it dead.
TEST(pushRigidbody, ComingDownOntoABodyLeavesItAlone) {
    // The crate hangs without gravity with its top at y = 2, and the player drops from y = 4 with
    // no input. In 0.6 s it drifts about 0.3 along x, to span roughly -0.2 to 0.8, so it is still
    // under him at x = 0. On the floor his centre would be near 1.1, hence the 2.5 limit below.
    World w{pushRig(crate(R"(, "useGravity": false, "velocity": [0.5, 0, 0])", "[0, 1.5, 0]"), "[0, 4, 0]")};
    w.w.runSeconds(0.6);
    ASSERT_GT(w.position().y, 2.5f) << "he stands on the crate";
    const auto& body = *w.w.find("Crate")->get<engine::Rigidbody>();
    EXPECT_NEAR(body.velocity.x, 0.5f, 0.05f);
}

namespace {

// The trigger covers x 2 to 4 and z -2 to 2, so a walk along x from the origin enters it. The text
// starts inactive, so only the zone can show it.
Rig hintRig() {
    Rig r = rig(groundOf("floor") + R"(
  { "name": "HintZone", "layer": 2, "position": [3, 1, 0], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 4] },
      { "type": "NeedToGetOuttrigger", "needToGetOutText": "@Canvas/NeedToGetOutText" } ] },)");
    r.controls = R"(,
      { "name": "NeedToGetOutText", "active": false, "position": [0, 5, 0], "components": [
          { "type": "Text", "text": "You need to get out" }, { "type": "TextInactivate" } ] })";
    return r;
}

}  // namespace

TEST(NeedToGetOuttrigger, TheHintShowsOnTheFirstEntryOnly) {
    World w{hintRig()};
    w.settle();
    w.input(1, 0);
    w.w.runSeconds(0.6);  // into the zone
    auto& text = w.control("NeedToGetOutText");
    EXPECT_TRUE(text.activeSelf());
    EXPECT_TRUE(text.get<TextInactivate>()->travelDown);
    w.w.runFrames(1);
    EXPECT_FALSE(w.w.find("HintZone")) << "the zone is gone";

    // Out and back in: nothing shows it again.
    text.setActive(false);
    w.input(-1, 0);
    w.w.runSeconds(1.0);
    w.input(1, 0);
    w.w.runSeconds(1.0);
    // The text was hidden by hand long before its three-second drift could end, so finding it
    // active here would mean that a second entry had shown it.
    EXPECT_FALSE(text.activeSelf());
}

namespace {

// The two scripts share one behaviour and differ in the height they start from, so the test body
// is written once and takes both as parameters.
struct DriftCase {
    const char* type;
    float startHeight;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so it must stay in the
// namespace of DriftCase. Without it a failure would show raw bytes.
void PrintTo(const DriftCase& k, std::ostream* os) {
    *os << k.type;
}

class Drift : public ::testing::TestWithParam<DriftCase> {};

}  // namespace

TEST_P(Drift, AShownTextDriftsDownForThreeSecondsAndHides) {
    const DriftCase& k = GetParam();
    fixture::World w;
    w.load(std::string(
               R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Hint", "active": false, "position": [2, 0, 3], "components": [
            { "type": "Text", "text": "hint" }, { "type": ")") +
           k.type + R"(" } ] } ] } ] })");
    auto& hint = *w.engine.find("Canvas")->transform().find("Hint");
    hint.gameObject().setActive(true);
    w.runFrames(1);
    auto& drift = *hint.gameObject().get<game::TextDrift>();
    EXPECT_TRUE(drift.travelDown);
    // The scene places the text at y = 0, so this shows that the script sets its own start height
    // and then takes 0.001 off in the first frame. Only y is replaced; x and z keep the scene's
    // values.
    EXPECT_NEAR(hint.localPosition().y, k.startHeight - 0.001f, 1e-5f);
    EXPECT_NEAR(hint.localPosition().x, 2.0f, 1e-6f);
    EXPECT_NEAR(hint.localPosition().z, 3.0f, 1e-6f);

    // A fixed step a frame, whatever the frame's time.
    w.runFrames(10, 1.0f / 30.0f);
    EXPECT_NEAR(hint.localPosition().y, k.startHeight - 0.011f, 1e-4f);
    // About 0.35 s have passed, so this reaches roughly 2.75 s, just short of the three seconds,
    // and the 0.4 s after it reaches about 3.15 s. The time to hide follows the clock, although
    // the drift itself counts frames.
    w.runSeconds(2.4);
    EXPECT_TRUE(hint.gameObject().activeSelf());
    w.runSeconds(0.4);
    EXPECT_FALSE(hint.gameObject().activeSelf());
    // Hiding also rearms the script: the height and the timer go back to their start values and
    // travelDown is cleared.
    EXPECT_FLOAT_EQ(hint.localPosition().y, k.startHeight);
    EXPECT_FLOAT_EQ(drift.timer, 3.0f);
    EXPECT_FALSE(drift.travelDown);

    // Shown again without travelDown, it stays put; with it, it drifts again.
    hint.gameObject().setActive(true);
    w.runFrames(5);
    EXPECT_FLOAT_EQ(hint.localPosition().y, k.startHeight);
    // After the first run, whoever shows the text must set travelDown too. Five frames at 0.001
    // each then give the 0.005 below.
    drift.travelDown = true;
    w.runFrames(5);
    EXPECT_NEAR(hint.localPosition().y, k.startHeight - 0.005f, 1e-4f);
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

// The last argument names each case after its component type. gtest accepts only letters, digits
// and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Family, Drift,
                         ::testing::Values(DriftCase{"TextInactivate", 14.15f},
                                           DriftCase{"TextInactive2", 14.27f}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(DestroyText, GoesThreeScaledSecondsAfterItShows) {
    fixture::World w;
    w.load(
        R"({ "objects": [ { "name": "Note", "active": false, "components": [ { "type": "DestroyText" } ] } ] })");
    // Five seconds pass while the note is inactive, longer than its whole life, to show that the
    // countdown does not run before it is shown.
    w.runSeconds(5.0);
    auto note = w.engine.objects().front().get();
    ASSERT_EQ(note->name, "Note");
    note->setActive(true);
    w.engine.setTimeScale(0.5f);
    // At half speed 5.8 s are 2.9 scaled seconds, and the next 0.4 s bring it to 3.1. The note is
    // looked up by name afterwards because the raw pointer must not be used once the object is
    // gone.
    w.runSeconds(5.8);
    EXPECT_TRUE(w.find("Note"));
    w.runSeconds(0.4);
    EXPECT_FALSE(w.find("Note"));
}

TEST(FadeUIimage, EveryShowingFadesTheBloodAwayAndFlinches) {
    fixture::World w;
    w.put("assets.json", R"({ "clips": { "playerHurt": { "length": 0.5 } } })");
    w.load(R"({ "objects": [
      { "name": "Head", "components": [
          { "type": "Animation", "clips": ["playerHurt"], "playAutomatically": false } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "Blood", "active": false, "components": [
              { "type": "Image", "color": [1, 0, 0, 1] },
              { "type": "FadeUIimage", "bloodScreen": "@Canvas/Blood#Image", "player": "@Head" } ] } ] } ] })");
    auto& blood = *w.find("Canvas")->transform().find("Blood");
    auto& image = *blood.gameObject().get<engine::Image>();
    auto& anim = *w.find("Head")->get<engine::Animation>();
    // The second round shows that the fade and the flinch belong to each activation, not just to
    // the first.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        // The previous round leaves the alpha at 0, so it is put back before the image is shown
        // again.
        image.setAlpha(1.0f);
        blood.gameObject().setActive(true);
        // No frame has run since the activation, so the clip must start within setActive itself.
        // It lasts 0.5 s and the rounds are longer, so in the second round it cannot still be
        // playing from the first.
        EXPECT_TRUE(anim.isPlaying("playerHurt"));
        // The fade is linear over 1.5 s: half is left at 0.75 s, and at 1.6 s the alpha has
        // stopped at exactly 0.
        w.runSeconds(0.75);
        EXPECT_NEAR(image.alpha(), 0.5f, 0.05f);
        w.runSeconds(0.85);
        EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
        blood.gameObject().setActive(false);
        w.runSeconds(0.5);
    }
    // The fade runs on game time.
    w.engine.setTimeScale(0.5f);
    image.setAlpha(1.0f);
    blood.gameObject().setActive(true);
    // At half speed 1.5 s are 0.75 s of game time, so the alpha is again at the halfway point.
    w.runSeconds(1.5);
    EXPECT_NEAR(image.alpha(), 0.5f, 0.05f);
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

// Some of these types have nothing read back. For them the test is that their type names load and
// that three frames pass without a log line.
TEST(FieldHolders, LoadWithTheirFields) {
    fixture::World w;
    w.load(R"({ "objects": [
      { "name": "Blood", "components": [ { "type": "Image" } ] },
      { "name": "Holders", "components": [
          { "type": "HealthBarStretch", "scaledWidth": 2, "scaledHeight": 3, "defaultRect": [1, 2, 30, 4] },
          { "type": "bloodOnScreen", "bloodScreen": "@Blood#Image", "bloodON": true },
          { "type": "checkplayerPos", "player": "@Blood" },
          { "type": "PlayerHealthOwn" }, { "type": "crouchButtonController" },
          { "type": "FlashlightButton" }, { "type": "bedButtonController" } ] } ] })");
    auto holders = w.find("Holders");
    EXPECT_FLOAT_EQ(holders->get<HealthBarStretch>()->scaledHeight, 3.0f);
    EXPECT_EQ(holders->get<HealthBarStretch>()->defaultRect, engine::Vec4(1, 2, 30, 4));
    EXPECT_TRUE(holders->get<bloodOnScreen>()->bloodON);
    // True only if "@Blood#Image" was resolved to the Image component on the other object.
    EXPECT_TRUE(holders->get<bloodOnScreen>()->bloodScreen);
    w.runFrames(3);
    EXPECT_TRUE(w.logs().empty());
}
