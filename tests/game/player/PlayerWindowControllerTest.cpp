// The window jump: the player out of sight while the jump camera plays, back inside 3.4 s later.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlayerRig.h"
#include "engine/animation/Animation.h"
#include "engine/input/InputScript.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/PlayerWindowController.h"
#include "support/Fixture.h"

namespace {

using namespace playerrig;

// The three references one test leaves out. The text starts with a comma because it follows the
// climbSound field.
constexpr char kAllControls[] = R"(, "dropButton": "@Canvas/DropButton", "shotButtons": "@Canvas/ShotButtons",
        "InHandObjects": "@InHand")";

// The window and the objects it refers to go in as ground items, the one piece of the rig that
// adds whole objects to the scene. PlayerInPos lies well away from the start at (0, 0), so landing
// there cannot be mistaken for not having moved. JumpSound has playOnAwake set and starts switched
// off, so switching it on is what plays it.
Rig windowRig(const std::string& controls) {
    Rig r = rig(groundOf("floor") + R"(
  { "name": "BrokenWindow", "tag": "brokenwindow", "position": [0, 1.5, 3], "components": [
      { "type": "BoxCollider", "size": [1.5, 1.5, 0.2] },
      { "type": "PlayerWindowController", "windowController": "@BrokenWindow", "player": "@Player",
        "hexina": "@Hexina", "granpa": "@Granpa", "checkDoor": "@Player/DoorRay",
        "camOutdoor": "@JumpCamera", "PlayerInPos": "@PlayerInPos",
        "crouchButton": "@Canvas/CrouchButton", "joystick": "@Canvas/JoystickParent",
        "joystickScript": "@Canvas/JoystickParent/Joystick", "crowBarDoor": "@CrowbarDoor",
        "climbSound": "@JumpSound")" +
                    controls +
                    R"( } ] },
  { "name": "JumpCamera", "active": false, "position": [0, 2, 1], "components": [
      { "type": "Camera" },
      { "type": "Animation", "clips": ["PlayerJumpWindow"], "playAutomatically": false } ] },
  { "name": "PlayerInPos", "position": [4, 1.1, 8] },
  { "name": "CrowbarDoor" },
  { "name": "JumpSound", "active": false, "components": [
      { "type": "AudioSource", "clip": "climb", "playOnAwake": true } ] },
  { "name": "InHand" },)",
                "[0, 1.1, 0]");
    // The door ray is disabled, yet the landing still writes its blockingTextShowed.
    r.children =
        R"(, { "name": "DoorRay", "components": [ { "type": "OpenDoorsSystem", "enabled": false } ] })";
    // These exist even when the controls text is empty, so in that case only the references to
    // them are unset.
    r.controls = R"(, { "name": "DropButton" }, { "name": "ShotButtons" })";
    return r;
}

struct Jump : World {
    // A plain reference, bound once the World base has loaded the scene. It can still be used
    // after the jump, which switches the window's object off but does not remove it.
    PlayerWindowController& window;
    explicit Jump(const std::string& controls = kAllControls)
        : World(windowRig(controls)), window(*w.find("BrokenWindow")->get<PlayerWindowController>()) {}

    // An object by name, found even while it is switched off.
    engine::GameObject& any(const char* name) {
        // Walks the list of all objects instead of using w.find(), which passes over inactive
        // ones. The first match counts, so names looked up here should be unique in the rig.
        for (const auto& o : w.engine.objects())
            if (o->name == name) return *o;
        // Throwing ends the test with the missing name instead of going on with a null object.
        throw std::runtime_error(std::string("no ") + name);
    }
    NewJoystickScript& stick() { return *control("JoystickParent/Joystick").get<NewJoystickScript>(); }
    // The on-screen controls the jump hides, and the hand view.
    std::vector<engine::GameObject*> controls() {
        // The joystick's parent is what gets hidden, so the stick itself goes out of sight with
        // it.
        return {&control("CrouchButton"), &control("JoystickParent"), &control("DropButton"),
                &control("ShotButtons"), &any("InHand")};
    }
};

}  // namespace

TEST(PlayerWindowController, TheJumpHidesThePlayerAndPlaysTheCamera) {
    Jump j;
    j.settle();
    j.window.jumpIn();
    // No frame has run since jumpIn(), so these checks hold for the call itself.
    EXPECT_FALSE(j.any("Player").activeSelf());
    EXPECT_TRUE(j.any("JumpCamera").activeSelf());
    for (auto* c : j.controls()) EXPECT_FALSE(c->activeSelf()) << c->name;
    auto& anim = *j.any("JumpCamera").get<engine::Animation>();
    EXPECT_TRUE(anim.isPlaying("PlayerJumpWindow"));
    // At this speed the 4.42 s clip lasts 4.42 / 1.3 = 3.4 s, the time after which he is back.
    // Change the clip length or the speed and the two no longer match.
    EXPECT_FLOAT_EQ(anim.state("PlayerJumpWindow").speed, 1.3f);
    EXPECT_TRUE(j.any("JumpSound").activeSelf());

    // 0.1 s short of the landing; the next test looks 0.05 s after it.
    j.w.runSeconds(3.3);
    EXPECT_FALSE(j.any("Player").activeSelf()) << "still jumping";
}

TEST(PlayerWindowController, HeLandsInsideAt3Point4SecondsWithHisControlsBack) {
    Jump j;
    j.settle();
    // Turned away first, so that the yaw of 0 checked below shows the landing sets his rotation
    // too.
    j.w.find("Player")->transform().setEulerAngles(engine::Vec3(0, 130, 0));
    j.window.jumpIn();
    j.w.runSeconds(3.45);

    auto& player = j.any("Player");
    EXPECT_TRUE(player.activeSelf());
    const engine::Vec3 p = player.transform().position();
    // Height is not compared, as he may already be dropping onto the floor.
    EXPECT_NEAR(p.x, 4.0f, 1e-3f);
    EXPECT_NEAR(p.z, 8.0f, 1e-3f);
    EXPECT_NEAR(player.transform().eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_FALSE(j.any("JumpCamera").activeSelf());
    for (auto* c : j.controls()) EXPECT_TRUE(c->activeSelf()) << c->name;
    EXPECT_TRUE(j.any("DoorRay").get<OpenDoorsSystem>()->blockingTextShowed);
    // No object has this name when the rig loads, and CrowbarDoor is no longer found: both come
    // from the jump.
    EXPECT_TRUE(j.w.find("CrowbarInPlace"));
    EXPECT_FALSE(j.w.find("CrowbarDoor"));
    // Offered once: the window's own object is off.
    EXPECT_FALSE(j.any("BrokenWindow").activeSelf());
}

TEST(PlayerWindowController, TheHuntersLoseSightOfHim) {
    Jump j;
    j.settle();
    auto& hexina = *j.any("Hexina").get<EnemyAIHexina>();
    auto& granpa = *j.any("Granpa").get<EnemyAIGrandpa>();
    // Set by hand: the hunters' components are disabled in the rig, so what clears these is the
    // jump.
    hexina.seePlayer = true;
    granpa.seePlayer = true;
    j.window.jumpIn();
    EXPECT_FALSE(hexina.seePlayer);
    EXPECT_FALSE(granpa.seePlayer);
    j.w.runSeconds(3.5);
    EXPECT_FALSE(hexina.seePlayer);
    EXPECT_FALSE(granpa.seePlayer);
}

TEST(PlayerWindowController, AFingerOnThePadWhenHeJumpedDoesNotWalkHimOn) {
    Jump j;
    j.settle();
    std::ostringstream script;
    // Starts 1 ms from now, pushes the stick fully right and holds it for 1 s. He jumps 0.2 s
    // later, so the finger lifts about 0.8 s into the jump, long before the landing.
    script << j.w.engine.time().unscaledTime() + 0.001 << " joystick Joystick 1 0 for 1\n";
    // startInputScript() returns an error if there is one, so false means that the script was
    // accepted.
    ASSERT_FALSE(engine::startInputScript(j.w.engine, script.str()));
    j.w.runSeconds(0.2);
    ASSERT_GT(j.stick().inputDir.x, 0.5f);
    j.window.jumpIn();

    // The finger lifts while the pad is hidden: the pad never hears of it.
    j.w.runSeconds(3.0);
    // The old value is still there 3 s into the jump, which shows that the landing has to clear
    // it.
    EXPECT_GT(j.stick().inputDir.x, 0.5f);
    j.w.runSeconds(0.45);
    ASSERT_TRUE(j.any("Player").activeSelf());
    EXPECT_EQ(j.stick().inputDir, engine::Vec2(0.0f));
    // Left at full push, the stick would walk him on at sidestepSpeed 6, about 3 m in the half
    // second that follows.
    const engine::Vec3 landed = j.position();
    j.w.runSeconds(0.5);
    EXPECT_NEAR(j.position().x, landed.x, 1e-3f);
    EXPECT_NEAR(j.position().z, landed.z, 1e-3f);
}

TEST(PlayerWindowController, UnsetControlsAreLoggedAndTheJumpGoesOn) {
    Jump j{""};
    // Log lines are expected here, so World must not turn them into failures when it is destroyed.
    j.quiet = false;
    j.settle();
    j.window.jumpIn();
    j.w.runSeconds(3.5);
    EXPECT_TRUE(j.any("Player").activeSelf());
    EXPECT_NEAR(j.position().x, 4.0f, 1e-3f);
    EXPECT_FALSE(j.any("BrokenWindow").activeSelf());
    std::string all;
    for (const auto& line : j.w.logs()) all += line + "\n";
    // Each field once: the landing, which reads them again, adds nothing.
    for (const char* field : {"dropButton", "shotButtons", "InHandObjects"})
        EXPECT_NE(all.find(std::string("jumpIn: ") + field), std::string::npos) << all;
    EXPECT_EQ(j.w.logs().size(), 3u) << all;
}
