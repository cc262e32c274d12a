// The bear trap: what each entrant makes of it (the snap, the hold, the call to the old woman, her
// marker and the trap's lifetime), the landing, the blood overlays and the removal by the button.
#include <gtest/gtest.h>

#include <functional>

#include "TrapScene.h"
#include "engine/animation/Animation.h"

namespace {

using namespace trap_test;

// Plays small trap scenes: a test builds a TrapWorld, moves the player or a thing to kBearTrapAt,
// runs some seconds and reads back the trap's state, the sounds, the markers and the player's
// controls. The kEntrants table sends several kinds of entrant through one test, and later tests
// reuse its entry functions. HeldWorld starts with the player already caught, and the removal
// tests press, lift or look away from there. The checks depend on time added up over successive
// run calls, so moving or resizing one shifts those after it.
struct EntrantCase {
    const char* what;
    std::function<void(TrapWorld&)> enter;
    int snaps;       // snap sounds
    bool holds;      // tagged "BearTrapActivated", the player frozen
    Writes writes;   // on the old woman
    int markers;     // her markers after the snap
    float lifetime;  // seconds after the entry until the trap goes; 0: never
};

void freePlayer(TrapWorld& w) {
    w.playerInto(kBearTrapAt);
}
// The flag has to be set before the step in, since the trap judges the player at the moment of
// entry.
void heldPlayer(TrapWorld& w) {
    w.controller()->playerCaught = true;
    w.playerInto(kBearTrapAt);
}
void hidingPlayer(TrapWorld& w) {
    w.hexina()->playerHiding = true;
    w.playerInto(kBearTrapAt);
}
void item(TrapWorld& w) {
    w.stepIn("Teddy", kBearTrapAt);
}
// The second thing arrives 0.2 s after the first; the table still expects one snap, so a sprung
// trap does not snap again.
void secondItem(TrapWorld& w) {
    w.stepIn("Teddy", kBearTrapAt);
    w.runSeconds(0.2);
    w.stepIn("Matches", kBearTrapAt);
}
void stone(TrapWorld& w) {
    w.stepIn("StoneShoot(Clone)", kBearTrapAt);
}

// Only the free player is held, and that trap stays for good. A player already held is the one
// entrant that does not spring the trap: no snap, no writes, no marker, yet the trap still goes
// after about 119.5 s. A hiding player springs it with two snap sounds and no hold.
const EntrantCase kEntrants[] = {
    {"free player", freePlayer, 1, true, kSnapWrites, 1, 0},
    {"player already held", heldPlayer, 0, false, kNoWrites, 0, 119.5f},
    {"hiding player", hidingPlayer, 2, false, kSnapWrites, 1, 10},
    {"item", item, 1, false, kSnapWrites, 1, 20},
    {"second item", secondItem, 1, false, kSnapWrites, 1, 20},
    {"fired stone", stone, 1, false, kSnapWrites, 1, 20},
};

TEST(BearTrapEntrants, EachSnapsHoldsCallsAndExpiresAsItsKind) {
    for (const auto& c : kEntrants) {
        SCOPED_TRACE(c.what);
        // A new world for each case, because a sprung trap would not answer the next entrant.
        TrapWorld w;
        c.enter(w);
        w.runSeconds(0.3);
        EXPECT_EQ(w.sounds("snap"), c.snaps);
        EXPECT_EQ(w.bearTrapObject()->tag, c.holds ? "BearTrapActivated" : "Untagged");
        EXPECT_EQ(w.bearTrap()->playerStuck, c.holds);
        // beartrapOn follows the snap and not the hold: it is true for an item as well, while
        // playerStuck is true for the free player alone.
        EXPECT_EQ(w.bearTrap()->beartrapOn, c.snaps > 0);
        EXPECT_EQ(writesSeen(*w.hexina()), c.writes);
        EXPECT_EQ(w.count(kMarker), c.markers);
        if (c.markers) {
            const Vec3 at = w.find(kMarker)->transform().position();
            EXPECT_NEAR(at.x, kBearTrapAt.x, 0.2f);
            EXPECT_NEAR(at.z, kBearTrapAt.z, 0.2f);
        }
        // Held, the player's legs, joystick and crouch are the trap's.
        EXPECT_EQ(w.controller()->forwardSpeed, c.holds ? 0.0f : 6.0f);
        EXPECT_EQ(w.controller()->sidestepSpeed, c.holds ? 0.0f : 6.0f);
        EXPECT_EQ(w.shown("Canvas/JoystickParent"), !c.holds);
        EXPECT_EQ(w.crawl()->playerIsStuck, c.holds);
        EXPECT_EQ(w.shown("Canvas/LockpickButton"), !c.holds);
        if (c.lifetime == 0) {
            // 200 s outlasts the longest lifetime in the table, 119.5 s. The check after it is an
            // ASSERT because the next line dereferences the trap.
            w.runSeconds(200.0, 0.1f);
            ASSERT_TRUE(w.bearTrapObject()) << "a trap holding the player never expires";
            EXPECT_EQ(w.bearTrapObject()->tag, "BearTrapActivated");
        } else {
            // 0.3 s have already run, so this stops half a second short: for a lifetime of 20 it
            // runs 19.2 s, up to 19.5 s, and the next second ends at 20.5 s. The second item's
            // entry has used 0.2 s before that, which still fits the window.
            w.runSeconds(c.lifetime - 0.3 - 0.5, 0.05f);
            EXPECT_TRUE(w.bearTrapObject()) << "still there just before its time";
            w.runSeconds(1.0, 0.05f);
            EXPECT_FALSE(w.bearTrapObject()) << "gone just after its time";
        }
        EXPECT_EQ(w.errors(), 0);
    }
}

TEST(BearTrapEntrants, ASnappedTrapCatchesNobodyLater) {
    for (auto first : {item, hidingPlayer}) {
        TrapWorld w;
        first(w);
        w.runSeconds(0.3);
        // A hiding player is not held even by a fresh trap, so the flag must be cleared or the
        // check below would prove nothing.
        w.hexina()->playerHiding = false;
        // The player has to leave first, so that coming back counts as a new entry.
        w.moveTo("Player", kAway);
        w.runSeconds(0.3);
        w.playerInto(kBearTrapAt);
        w.runSeconds(0.3);
        EXPECT_FALSE(w.bearTrap()->playerStuck);
        EXPECT_EQ(w.bearTrapObject()->tag, "Untagged");
        EXPECT_EQ(w.controller()->forwardSpeed, 6.0f);
    }
}

// The world starts with one current marker. The snap renames it and places a new one, so each name
// is counted once, instead of the current name twice.
TEST(BearTrapMarkers, ACurrentMarkerTurnsOldAndANewOneLiesAtTheTrap) {
    TrapWorld w(Options{.withMarker = true});
    w.playerInto(kBearTrapAt);
    w.runSeconds(0.3);
    EXPECT_EQ(w.count(kMarkerOld), 1);
    EXPECT_EQ(w.count(kMarker), 1);
    EXPECT_NEAR(w.find(kMarker)->transform().position().x, kBearTrapAt.x, 0.2f);
    w.runSeconds(2.0);
    EXPECT_EQ(w.count(kMarkerOld), 1) << "the trap does not remove the renamed marker";
}

TEST(BearTrapMarkers, OnlyAnOldMarkerIsRemovedAndNoneIsPlaced) {
    // These are plain function pointers, which is what lets the loop compare enter with freePlayer
    // further down; a std::function could not be compared that way.
    for (auto enter : {freePlayer, item}) {
        TrapWorld w(Options{.withOldMarker = true});
        enter(w);
        w.runSeconds(0.3);
        EXPECT_EQ(w.count(kMarkerOld), 0);
        EXPECT_EQ(w.count(kMarker), 0);
        // The catch goes on all the same.
        EXPECT_EQ(w.hexina()->hexinaHearObject, true);
        if (enter == freePlayer) {
            EXPECT_EQ(w.bearTrapObject()->tag, "BearTrapActivated");
            EXPECT_TRUE(w.shown("Canvas/BloodStuck"));
        }
    }
}

TEST(BearTrapLanding, TheLandingSoundsOnceAndEveryFloorContactSettlesTheTrap3sLater) {
    TrapWorld w(Options{.trapHeight = 1.0f});
    auto body = w.bearTrapObject()->get<engine::Rigidbody>();
    w.runSeconds(0.5);
    EXPECT_EQ(w.sounds("land"), 1);
    EXPECT_FALSE(body->isKinematic);
    // Lifted before it settles, it falls and lands again: no second sound.
    w.moveTo("BearTrap(Clone)", Vec3(2, 1.0f, 0));
    // 1.5 s in all: the trap has come down a second time, and the sound count must still be 1.
    w.runSeconds(1.0);
    EXPECT_EQ(w.sounds("land"), 1);
    EXPECT_FALSE(body->isKinematic);
    // 3.5 s in all. The second landing came later than 0.5 s, so 3 s counted from it would not be
    // over yet; a kinematic body here shows that the first landing's count was not restarted.
    w.runSeconds(2.0);
    EXPECT_TRUE(body->isKinematic) << "3 s after the first landing";
    EXPECT_EQ(w.sounds("snap"), 0) << "a floor does not spring it";
}

TEST(BearTrapNightmare, TheTrapBreathesAfter2sAndStopsWhenItSnaps) {
    TrapWorld w(Options{.nightmare = true});
    auto anim = w.bearTrapObject()->get<engine::Animation>();
    w.runSeconds(1.0);
    EXPECT_FALSE(anim->isPlaying("BeartrapLive"));
    w.runSeconds(0.7);
    EXPECT_TRUE(anim->isPlaying("BeartrapLive"));
    // An item is enough here, since it is the snap that ends the clip and not a hold.
    w.stepIn("Teddy", kBearTrapAt);
    w.runSeconds(0.3);
    EXPECT_FALSE(anim->isPlaying("BeartrapLive"));
}

// The crouch button is looked up by name, which misses it while a low ceiling hides it.
TEST(BearTrapLookups, ACrouchButtonHiddenAfterTheTrapSawItIsStillHeld) {
    TrapWorld w;
    // The button is hidden for two frames before the entry, so the catch has to use the reference
    // the trap took earlier.
    w.find("Canvas/PlayerHukarSigButton")->setActive(false);
    w.runFrames(2);
    w.playerInto(kBearTrapAt);
    w.runSeconds(0.3);
    EXPECT_TRUE(w.crawl()->playerIsStuck);
    EXPECT_EQ(w.bearTrapObject()->tag, "BearTrapActivated");
    EXPECT_EQ(w.errors(), 0);
}

// With the button inactive from the start the trap has no reference to fall back on. Only the
// crouch lock is lost; the call, the marker, the blood and the tag must still come.
TEST(BearTrapLookups, ACrouchButtonNeverSeenIsLoggedAndTheRestOfTheCatchGoesOn) {
    TrapWorld w(Options{.crouchButtonActive = false});
    w.playerInto(kBearTrapAt);
    w.runSeconds(0.3);
    EXPECT_FALSE(w.crawl()->playerIsStuck);
    EXPECT_TRUE(w.hexina()->hexinaHearObject);
    EXPECT_EQ(w.count(kMarker), 1);
    EXPECT_TRUE(w.shown("Canvas/BloodStuck"));
    EXPECT_EQ(w.bearTrapObject()->tag, "BearTrapActivated");
    EXPECT_TRUE(w.logged("PlayerHukarSigButton"));
}

// ---- The overlays.

TEST(TrapOverlays, TheStuckOverlayShowsAtTheBiteHolds3sAndFades) {
    TrapWorld w;
    auto blood = w.anyNamed("BloodStuck")->get<engine::Image>();
    w.runSeconds(1.0);
    EXPECT_LT(blood->alpha(), 0.05f) << "the start fades it out";
    w.playerInto(kBearTrapAt);
    w.runSeconds(0.3);
    EXPECT_TRUE(w.shown("Canvas/BloodStuck"));
    EXPECT_GT(blood->alpha(), 0.95f);
    // 2.8 s after the bite. bloodON marks the fade and not the overlay, so it is still false while
    // the picture is fully opaque.
    w.runSeconds(2.5);
    EXPECT_FALSE(w.overlays()->bloodON);
    EXPECT_GT(blood->alpha(), 0.95f);
    // 3.3 s after the bite: the 3 s hold is over and the fade has begun.
    w.runSeconds(0.5);
    EXPECT_TRUE(w.overlays()->bloodON);
    // Eased out: asked again every frame over 0.8 s from where it stands.
    w.runSeconds(1.2);
    EXPECT_TRUE(w.shown("Canvas/BloodStuck"));
    // 5.5 s after the bite: the overlay is hidden and the flag is back to false.
    w.runSeconds(1.0);
    EXPECT_FALSE(w.shown("Canvas/BloodStuck"));
    EXPECT_FALSE(w.overlays()->bloodON);
    EXPECT_TRUE(w.bearTrap()->playerStuck) << "the player is still held";
}

// The two member pointers let one timeline check both overlays: entry is the call that starts one,
// flag turns true when its fade begins, and delay is the seconds from the call until it shows.
struct HitCase {
    const char* what;
    void (playerInBeartrap::*entry)();
    const char* overlay;
    bool playerInBeartrap::*flag;
    float delay;
};

TEST(TrapOverlays, AHitShowsItsOverlayAfterItsDelayFor3sThenFades) {
    const HitCase cases[] = {
        {"hit", &playerInBeartrap::playerHit, "Canvas/BloodHit", &playerInBeartrap::bloodHitON, 0.8f},
        {"bitten", &playerInBeartrap::playerGranpaHit, "Canvas/BloodBiten", &playerInBeartrap::bloodBitenON,
         0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrapWorld w;
        auto overlays = w.overlays();
        ((*overlays).*c.entry)();
        // For the hit, with a delay of 0.8: hidden at 0.7 s, shown at 0.9 s, not yet fading at 3.7
        // s, fading at 3.9 s and gone at 6.1 s. The bite runs 0.1 s earlier throughout.
        w.runSeconds(c.delay - 0.1f);
        EXPECT_FALSE(w.shown(c.overlay));
        w.runSeconds(0.2);
        EXPECT_TRUE(w.shown(c.overlay));
        EXPECT_FLOAT_EQ(w.find(c.overlay)->get<engine::Image>()->alpha(), 1.0f);
        w.runSeconds(2.8);
        EXPECT_FALSE((*overlays).*c.flag);
        w.runSeconds(0.2);
        EXPECT_TRUE((*overlays).*c.flag);
        w.runSeconds(2.2);
        EXPECT_FALSE(w.shown(c.overlay));
    }
}

// ---- The removal.

struct HeldWorld : TrapWorld {
    // Half a second lets the catch finish, so that a test may press as soon as the world is built.
    HeldWorld() {
        playerInto(kBearTrapAt);
        runSeconds(0.5);
    }
    // The event goes straight to the removal script, so a press arrives even while the button is
    // not shown.
    void press() { removal()->onPointerDown({}); }
    void lift() { removal()->onPointerUp({}); }
    // Reads the image's enabled flag, because the object itself can still be found while the
    // button is hidden.
    bool buttonShown() const { return find("Canvas/RemoveButton")->get<engine::Image>()->enabled(); }
};

TEST(BearTrapRemoval, TheButtonShowsWhileTheHeldTrapIsInViewAndAFullBarFreesThePlayer) {
    HeldWorld w;
    EXPECT_TRUE(w.buttonShown());
    EXPECT_TRUE(w.look()->seeTrap);
    EXPECT_TRUE(w.removal()->seeTrap);
    w.press();
    // A hold fills the bar in 2 s: half after 1 s, full by the 2.1 s reached below.
    w.runSeconds(1.0);
    EXPECT_NEAR(w.bar()->fillAmount(), 0.5f, 0.03f);
    ASSERT_TRUE(w.bearTrapObject());
    w.runSeconds(1.1);
    EXPECT_FALSE(w.bearTrapObject());
    // The speeds after the release are 5.5 and 4, not the 6 that a player who was never held has
    // in these tests.
    EXPECT_EQ(w.controller()->forwardSpeed, 5.5f);
    EXPECT_EQ(w.controller()->backwardSpeed, 4.0f);
    EXPECT_EQ(w.controller()->sidestepSpeed, 5.5f);
    EXPECT_TRUE(w.shown("Canvas/JoystickParent"));
    EXPECT_FALSE(w.crawl()->playerIsStuck);
    EXPECT_FALSE(w.buttonShown());
    EXPECT_FALSE(w.look()->destroyTrap);
    EXPECT_EQ(w.sounds("free"), 1);
    EXPECT_FLOAT_EQ(w.bar()->fillAmount(), 0.0f);
    EXPECT_EQ(w.errors(), 0);
}

TEST(BearTrapRemoval, AShortHoldDrainsAndAPressResumesFromWhatIsLeft) {
    HeldWorld w;
    w.press();
    w.runSeconds(1.0);
    w.lift();
    // The bar drains at about 1 per second, twice as fast as it fills: 0.5 falls to 0.2 in 0.3 s.
    w.runSeconds(0.3);
    EXPECT_NEAR(w.bar()->fillAmount(), 0.2f, 0.04f);
    ASSERT_TRUE(w.bearTrapObject());
    w.press();
    w.runSeconds(1.4);
    EXPECT_TRUE(w.bearTrapObject()) << "0.2 + 0.7 is not yet full";
    // 1.7 s of the second press add 0.85 to the 0.2 left, which passes 1 and frees the player.
    w.runSeconds(0.3);
    EXPECT_FALSE(w.bearTrapObject());
}

TEST(BearTrapRemoval, LookingAwayHidesTheButtonClearsTheHoldAndEmptiesTheBar) {
    HeldWorld w;
    w.press();
    w.runSeconds(1.0);
    w.find("SeeRay")->transform().setRotation(engine::math::euler(Vec3(0, 90, 0)));
    // Two frames would drain only a little of the 0.5, so an empty bar means it was cleared at
    // once.
    w.runFrames(2);
    EXPECT_FALSE(w.buttonShown());
    EXPECT_FALSE(w.look()->destroyTrap);
    EXPECT_FALSE(w.removal()->seeTrap);
    EXPECT_FLOAT_EQ(w.bar()->fillAmount(), 0.0f);
    w.find("SeeRay")->transform().setRotation(engine::math::euler(Vec3(0, 0, 0)));
    // No new press is made. 3 s is more than a full bar needs, so a hold that had survived the
    // look away would have removed the trap.
    w.runSeconds(3.0);
    EXPECT_TRUE(w.bearTrapObject()) << "the hold ended with the look away";
}

TEST(BearTrapRemoval, ATrapOutOfReachOrNotHoldingThePlayerShowsNoButton) {
    {
        HeldWorld w;
        // The ray keeps its direction and only its position changes, so it is the reach that fails
        // and not the aim.
        w.find("SeeRay")->transform().setPosition(Vec3(0, 0.15f, -6));
        w.runFrames(2);
        EXPECT_FALSE(w.buttonShown());
    }
    {
        TrapWorld w;
        // The trap is sprung but holds nobody, and that alone must keep the button away.
        item(w);
        w.runSeconds(0.5);
        EXPECT_FALSE(w.find("Canvas/RemoveButton")->get<engine::Image>()->enabled());
        EXPECT_FALSE(w.look()->seeTrap);
    }
}

// A capture that has the player (the old man, the monster, the ghost, the end of the day) holds
// the removal as the scene's switch would.
struct BearTrapCaptureCase {
    const char* what;
    std::function<void(TrapWorld&)> capture;
};
// The two flags sit on different components, and each must stop the removal by itself.
const BearTrapCaptureCase kCaptures[] = {
    {"capture latch", [](TrapWorld& w) { w.watcher()->playerLostLife = true; }},
    {"recovery running",
     [](TrapWorld& w) { w.find("GameController")->get<hexinaRestartReal>()->playerDead = true; }},
};

TEST(BearTrapRemoval, NothingIsRemovedWhileACaptureHasThePlayer) {
    for (const auto& c : kCaptures) {
        SCOPED_TRACE(c.what);
        {
            HeldWorld w;
            c.capture(w);
            w.press();
            // Longer than the 2 s an unhindered hold needs.
            w.runSeconds(3.0);
            EXPECT_TRUE(w.bearTrapObject());
            EXPECT_FALSE(w.look()->destroyTrap);
            EXPECT_EQ(w.controller()->forwardSpeed, 0.0f);
            EXPECT_FALSE(w.shown("Canvas/JoystickParent"));
        }
        {
            // A hold begun before the capture goes no further.
            HeldWorld w;
            w.press();
            w.runSeconds(1.0);
            c.capture(w);
            // The bar stood at about half when the capture came, so 1 s more would have freed the
            // player.
            w.runSeconds(2.0);
            EXPECT_TRUE(w.bearTrapObject());
            EXPECT_EQ(w.controller()->forwardSpeed, 0.0f);
        }
    }
}

}  // namespace
