// The freeze trap: arming on its floor, firing at the old woman, the player or the spider, the
// steam, and the player's 10 s freeze with its overlay, its controls and how it lets him go.
#include <gtest/gtest.h>

#include <functional>

#include "TrapScene.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace trap_test;

// Reads the trap's lamp, steam and tag and the player's controls off the running scene, so that a
// test compares what the game shows with the flags its components hold. A test builds one world,
// sets any special state, lets something enter the trap and then steps time. Firing uses the trap
// up, so cases that need an armed trap each build their own world.
struct FreezeWorld : TrapWorld {
    explicit FreezeWorld(const Options& o = {}) : TrapWorld(o) {}
    std::string lamp() const {
        return find("FreezeTrap")->get<engine::Renderer>()->material.mainTexture.name;
    }
    // Looks at the emission switch and not at live particles, so it turns false the moment the
    // steam is cut off, whatever still hangs in the air.
    bool steaming() const {
        return find("FreezeTrap/Steam")->get<engine::ParticleSystem>()->emission.enabled;
    }
    std::string trapTag() const { return find("FreezeTrap")->tag; }
    // Needs an armed trap. The three frames let the contact be noticed and the freeze begin, so
    // state that must be there beforehand, such as a crouch or a changed eye range, is set before
    // this call.
    void freezePlayer() {
        playerInto(kFreezeTrapAt);
        runFrames(3);
    }
    // True when the three are up together. A false result tells only that at least one is hidden,
    // which is why the tests for hiding ask for them one by one.
    bool controlsShown() const {
        return shown("Canvas/JoystickParent") && shown("Canvas/PlayerHukarSigButton") &&
               shown("Canvas/BedButtons");
    }
    bool raysShown() const { return shown("DoorRay") && shown("PickUpRay"); }
};

TEST(FreezeTrapArming, ItsFloorArmsItAndTurnsTheLampGreen) {
    FreezeWorld w;
    EXPECT_TRUE(w.freeze()->trapActivated);
    EXPECT_EQ(w.lamp(), "lampGreen");
    EXPECT_EQ(w.trapTag(), "freezetrap") << "the scene's tag stays until it fires";
}

struct FiringCase {
    const char* who;
    bool freezes;
    int markers;
    Writes writes;
};

TEST(FreezeTrapFiring, EachEntrantUsesTheTrapUpAndOnlyThePlayerIsFrozen) {
    // The player leaves a marker and alerts the old woman, the spider leaves a marker without any
    // write to her, and her own foot does neither.
    const FiringCase cases[] = {
        {"Player", true, 1, kFreezeWrites},
        {"Spider", false, 1, kNoWrites},
        {"HexinaFoot", false, 0, kNoWrites},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        FreezeWorld w;
        // The name is a plain char pointer, so it is wrapped in a string to compare the text and
        // not the address.
        if (std::string(c.who) == "Player")
            w.playerInto(kFreezeTrapAt);
        else
            w.stepIn(c.who, kFreezeTrapAt);
        w.runFrames(3);
        EXPECT_FALSE(w.freeze()->trapActivated);
        EXPECT_EQ(w.lamp(), "lampRed");
        EXPECT_TRUE(w.steaming());
        EXPECT_EQ(w.trapTag(), "Untagged");
        EXPECT_EQ(w.sounds("freeze"), 1);
        EXPECT_EQ(w.count(kMarker), c.markers);
        EXPECT_EQ(writesSeen(*w.hexina()), c.writes);
        EXPECT_EQ(w.playerFreeze()->playerStuckTimer, c.freezes);
        // 6 is the forward speed this scene starts with, so it proves that the other entrants
        // leave the player's speed alone.
        EXPECT_EQ(w.controller()->forwardSpeed, c.freezes ? 0.0f : 6.0f);
        EXPECT_EQ(w.find("FreezeTrap")->get<engine::Rigidbody>()->isKinematic,
                  std::string(c.who) != "HexinaFoot");
        // The steam is bracketed: at about 3.2 s it must still blow, and 0.4 s later, at about 3.6
        // s, the 3.5 s are over.
        w.runSeconds(3.2);
        EXPECT_TRUE(w.steaming()) << "the steam blows 3.5 s";
        EXPECT_EQ(w.trapTag(), "Untagged");
        w.runSeconds(0.4);
        EXPECT_FALSE(w.steaming());
        // The tag comes back when the steam ends, while the lamp stays red. The tag therefore says
        // nothing about whether the trap is armed.
        EXPECT_EQ(w.trapTag(), "freezetrap");
        EXPECT_EQ(w.lamp(), "lampRed") << "disarmed until a floor arms it again";
        EXPECT_EQ(w.errors(), 0);
    }
}

TEST(FreezeTrapFiring, AFiredTrapStaysDisarmedUntilItsFloorArmsItAgain) {
    FreezeWorld w;
    w.stepIn("Spider", kFreezeTrapAt);
    // Four seconds outlast the steam, so the player meets a trap that has its tag back and is
    // still disarmed. The sound count staying at 1 shows there was no second firing.
    w.runSeconds(4.0);
    w.playerInto(kFreezeTrapAt);
    w.runFrames(3);
    EXPECT_FALSE(w.playerFreeze()->playerStuckTimer);
    EXPECT_EQ(w.sounds("freeze"), 1);
    // Lifted and dropped back onto its floor, it is armed and fires again.
    w.moveTo("Player", kAway);
    // The spider that fired the trap is moved out as well, so that no earlier entrant stands in it
    // when it is armed again.
    w.moveTo("Spider", Vec3(-4, 0.3f, 12));
    // The spider's firing left the body kinematic, and a kinematic body does not fall. Without
    // this line the trap would hang one unit above the floor and not touch it.
    w.find("FreezeTrap")->get<engine::Rigidbody>()->isKinematic = false;
    w.moveTo("FreezeTrap", kFreezeTrapAt + Vec3(0, 1, 0));
    w.runSeconds(1.0);
    EXPECT_EQ(w.lamp(), "lampGreen");
    w.playerInto(kFreezeTrapAt);
    w.runFrames(3);
    EXPECT_TRUE(w.playerFreeze()->playerStuckTimer);
}

TEST(FreezeTrapFiring, NotWhileSheHasThePlayerThoughAFloorStillArmsIt) {
    FreezeWorld w;
    w.hexina()->playerGetCaught = true;
    w.playerInto(kFreezeTrapAt);
    w.runFrames(3);
    EXPECT_TRUE(w.steaming() == false);
    EXPECT_FALSE(w.playerFreeze()->playerStuckTimer);
    EXPECT_EQ(w.count(kMarker), 0);
    // The player is still standing there when the trap lands. The lamp staying green shows that
    // her catch blocks the firing and not the arming.
    w.moveTo("FreezeTrap", kFreezeTrapAt + Vec3(0, 1, 0));
    w.find("FreezeTrap")->get<engine::Rigidbody>()->isKinematic = false;
    w.runSeconds(1.0);
    EXPECT_EQ(w.lamp(), "lampGreen");
}

TEST(FreezeTrapFiring, AMarkerAlreadyThereTurnsOldAndALeftOverOldOneAloneIsRemoved) {
    {
        FreezeWorld w(Options{.withMarker = true});
        w.freezePlayer();
        EXPECT_EQ(w.count(kMarkerOld), 1);
        EXPECT_EQ(w.count(kMarker), 1);
        // The position tells the new marker from the one that was there before, which now counts
        // under the old name.
        EXPECT_NEAR(w.find(kMarker)->transform().position().x, kFreezeTrapAt.x, 0.2f);
    }
    {
        // With an old marker and no current one, the firing ends with neither in the scene, yet
        // the player is frozen as usual.
        FreezeWorld w(Options{.withOldMarker = true});
        w.freezePlayer();
        EXPECT_EQ(w.count(kMarkerOld) + w.count(kMarker), 0);
        EXPECT_TRUE(w.playerFreeze()->playerStuckTimer);
    }
}

TEST(PlayerFreezeHold, TheFreezeTakesTheControlsAndRaysAndSharpensHerEyeFor10s) {
    FreezeWorld w;
    auto frost = w.find("Canvas/FreezeScreen")->get<engine::Image>();
    EXPECT_FLOAT_EQ(frost->alpha(), 0.0f) << "the start clears the overlay";
    w.freezePlayer();
    EXPECT_FALSE(w.shown("Canvas/JoystickParent"));
    EXPECT_FALSE(w.shown("Canvas/PlayerHukarSigButton"));
    EXPECT_FALSE(w.shown("Canvas/BedButtons"));
    EXPECT_FALSE(w.raysShown());
    EXPECT_FLOAT_EQ(w.find("HexinaParent/HexinaEye")->get<EnemyEye>()->seeRange, 200.0f);
    EXPECT_TRUE(w.playerFreeze()->freezeON);
    // Halfway through, the overlay must be partly built up, so both a jump to full and a late
    // start would fail here.
    w.runSeconds(5.0);
    EXPECT_GT(frost->alpha(), 0.6f);
    EXPECT_LT(frost->alpha(), 0.9f);
    // 5.0 and 4.7 make 9.7 s, just short of the end; the next 0.4 s lead to 10.1 s, just past it.
    w.runSeconds(4.7);
    EXPECT_TRUE(w.playerFreeze()->playerStuckTimer) << "still frozen just before 10 s";
    EXPECT_EQ(w.controller()->forwardSpeed, 0.0f);
    w.runSeconds(0.4);
    EXPECT_FALSE(w.playerFreeze()->playerStuckTimer);
    // The countdown is back at its full 10 s, ready for another freeze.
    EXPECT_FLOAT_EQ(w.playerFreeze()->timerCount, 10.0f);
    EXPECT_TRUE(w.controlsShown());
    EXPECT_TRUE(w.raysShown());
    EXPECT_EQ(w.sounds("ice"), 1);
    EXPECT_TRUE(w.playerFreeze()->freezeOFF);
    w.runSeconds(5.0);
    EXPECT_FALSE(w.playerFreeze()->freezeOFF);
    EXPECT_FLOAT_EQ(frost->alpha(), 0.0f);
}

TEST(PlayerFreezeHold, AShotOrHiddenEyeKeepsItsRange) {
    for (bool shot : {true, false}) {
        FreezeWorld w;
        auto eye = w.find("HexinaParent/HexinaEye");
        // 550 lies far from the 200 a freeze normally writes, so an unwanted write would show.
        eye->get<EnemyEye>()->seeRange = 550.0f;
        if (shot)
            w.hexina()->hitByGun = true;
        else
            eye->setActive(false);
        w.freezePlayer();
        EXPECT_FLOAT_EQ(eye->get<EnemyEye>()->seeRange, 550.0f);
        EXPECT_TRUE(w.playerFreeze()->playerStuckTimer);
    }
}

// His speeds come back by his posture, since no capsule in the game has the heights that once
// told standing from crouching.
TEST(PlayerFreezeRelease, SpeedsComeBackByTheCrouch) {
    struct Case {
        bool crouched;
        float forward, backward, sideways;
    };
    // Standing, he gets 5 forward and not the 6 he had before the freeze: the release writes fixed
    // speeds and does not restore saved ones.
    for (const Case c : {Case{false, 5, 4, 5}, Case{true, 1, 1, 1}}) {
        SCOPED_TRACE(c.crouched ? "crouched" : "standing");
        FreezeWorld w;
        w.controller()->playerCrouch = c.crouched;
        w.freezePlayer();
        w.runSeconds(10.2);
        EXPECT_EQ(w.controller()->forwardSpeed, c.forward);
        EXPECT_EQ(w.controller()->backwardSpeed, c.backward);
        EXPECT_EQ(w.controller()->sidestepSpeed, c.sideways);
    }
}

TEST(PlayerFreezeRelease, TheJoystickIsCentredWhenTheFreezeTakesIt) {
    FreezeWorld w;
    // Stands for a stick held over when the trap fires. It is checked right after the freeze and
    // again after the release, since a leftover direction would move him as soon as his speeds
    // return.
    w.pad()->inputDir = engine::Vec2(0.4f, 0.8f);
    w.freezePlayer();
    EXPECT_EQ(w.pad()->inputDir, engine::Vec2(0.0f));
    w.runSeconds(10.2);
    EXPECT_EQ(w.pad()->inputDir, engine::Vec2(0.0f)) << "nothing pushes him off when the freeze ends";
}

TEST(PlayerFreezeRelease, SheCaughtHimMeanwhileOnlyTheLookRaysComeBack) {
    FreezeWorld w;
    w.freezePlayer();
    // Set after the freeze has begun, because a trap does not fire while she has him. The freeze
    // then runs its full time, but its end gives back no controls or speed and plays no ice sound.
    w.hexina()->playerGetCaught = true;
    w.runSeconds(10.2);
    EXPECT_FALSE(w.playerFreeze()->playerStuckTimer);
    EXPECT_TRUE(w.raysShown());
    EXPECT_FALSE(w.shown("Canvas/JoystickParent"));
    EXPECT_FALSE(w.shown("Canvas/PlayerHukarSigButton"));
    EXPECT_FALSE(w.shown("Canvas/BedButtons"));
    EXPECT_EQ(w.controller()->forwardSpeed, 0.0f);
    EXPECT_EQ(w.sounds("ice"), 0);
}

// Another catcher, or a day ending, takes him while he is frozen.
TEST(PlayerFreezeRelease, ACaptureEndsARunningFreezeAsHerCatchWould) {
    // The two captures are flagged on different components, and either one alone must end the
    // freeze.
    const std::pair<const char*, std::function<void(TrapWorld&)>> cases[] = {
        {"capture latch", [](TrapWorld& w) { w.watcher()->playerLostLife = true; }},
        {"recovery running",
         [](TrapWorld& w) { w.find("GameController")->get<hexinaRestartReal>()->playerDead = true; }},
    };
    for (const auto& [what, capture] : cases) {
        SCOPED_TRACE(what);
        FreezeWorld w;
        w.freezePlayer();
        w.runSeconds(2.0);
        capture(w);
        w.runFrames(2);
        EXPECT_FALSE(w.playerFreeze()->playerStuckTimer) << "the countdown stops at once";
        EXPECT_TRUE(w.playerFreeze()->freezeOFF);
        EXPECT_FALSE(w.playerFreeze()->freezeON);
        EXPECT_TRUE(w.raysShown());
        EXPECT_FALSE(w.shown("Canvas/JoystickParent"));
        EXPECT_EQ(w.controller()->forwardSpeed, 0.0f);
        // Runs to about 12 s after the firing, beyond the point where the first countdown would
        // have ended, so a release still pending would show itself.
        w.runSeconds(10.0);
        EXPECT_FALSE(w.shown("Canvas/JoystickParent")) << "nothing gives him his joystick later";
        EXPECT_EQ(w.controller()->forwardSpeed, 0.0f);
        EXPECT_FLOAT_EQ(w.find("Canvas/FreezeScreen")->get<engine::Image>()->alpha(), 0.0f);
    }
}

// The old woman may be switched off while the scene starts; the trap looks for her when it fires.
TEST(FreezeTrapLookups, SheIsFoundAtUseWhenTheSceneStartHidHer) {
    for (bool caught : {false, true}) {
        FreezeWorld w(Options{.hexinaActive = false});
        // She is switched on after the scene has started, so a lookup made during the start would
        // have missed her.
        for (const auto& obj : w.engine.objects())
            if (obj->name == "HexinaParent") obj->setActive(true);
        // The caught case is the telling one: if the trap failed to find her, it could not see
        // this flag and would freeze him.
        w.hexina()->playerGetCaught = caught;
        w.freezePlayer();
        EXPECT_EQ(w.playerFreeze()->playerStuckTimer, !caught) << (caught ? "she has him" : "free");
        EXPECT_EQ(w.errors(), 0);
    }
}

}  // namespace
