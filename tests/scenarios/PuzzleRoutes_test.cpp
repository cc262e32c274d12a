// The puzzles' route scripts played through the bundled game from the first morning, as a player's
// fingers play them: what each puzzle's end gives, its controls on screen only at their places, and
// the puzzle left unsolved when one of the script's steps is left out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BundledGame.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/items/DotCodeController.h"
#include "game/items/InventorySystem.h"
#include "game/items/PedistalsController.h"
#include "game/items/PricktavlorVind.h"
#include "game/items/SafeLockController.h"
#include "game/items/SkjutplattaDoor.h"

namespace {

using scenario::BundledGame;

// Compared as a whole string with summary(), so a capture, a second day or an ending met on the
// way fails a route even when its puzzle was solved.
constexpr const char* kPuzzleRoutesStillPlaying =
    "1 day played, 0 captures, still playing (stopped in \"Scene\")";

// Practice with the intro off, played from the game scene as the runner's `--scene Scene` does.
struct PuzzleRoutesRoute : BundledGame {
    // The settings are written here so that they are in place before play() starts the scene.
    PuzzleRoutesRoute() {
        engine.settings().setInt("DifficultyData", 4);
        engine.settings().setInt("introOnOff", 1);
    }
    // The script goes in before the scene starts, so its times are read on the game's own clock
    // from the beginning. A script that is refused returns false and the scene is not started at
    // all.
    bool play(const std::string& text) { return script(text) && start("Scene"); }
    // activeInHierarchy() makes a control under a switched-off parent count as hidden too. A path
    // that leads to nothing also gives false, so the negative checks need the path spelt exactly
    // as in the scene.
    bool shown(const std::string& path) const {
        auto o = at(path);
        return o && o->activeInHierarchy();
    }
    // The sounds of `clip` played by the object at `source`.
    size_t heard(const std::string& clip, const std::string& source) const {
        // One clip can belong to several objects: "safeDoorOpen" is expected from the code safe
        // and from a DoorHolder, "doorOpen" from several doors. Comparing the event's detail with
        // the path keeps them apart; each match adds 1.
        size_t n = 0;
        for (const auto& e : engine.trace().of("sound", clip)) n += e.detail == source;
        return n;
    }
    // Needs a started game in which "Player" can be found, as the result is used without a check.
    engine::Vec3 player() const { return find("Player")->transform().position(); }
};

// A route played on to the stop its README command gives logs no error, no missing reference and
// no press that found nothing.
void puzzleRoutesPlayedOutQuietly(PuzzleRoutesRoute& g, double stop) {
    // The error check comes after the last stretch has run, so that it covers the steps played
    // after the test's final look as well.
    g.runTo(stop);
    g.expectNoErrors();
}

// The script's lines without those that contain `drop`.
std::string puzzleRoutesWithout(const std::string& script, const std::string& drop) {
    // `drop` is matched anywhere in a line. A time such as "38.9" takes out one step, while "press
    // DotNer" takes out the presses of a whole row. It must be specific enough to spare other
    // lines, and one that matches nothing gives the script back unchanged.
    std::string out, line;
    for (size_t at = 0; at < script.size();) {
        // Each line is cut with its newline, so the kept ones join up again as they were. For
        // "a\nb" the first pass takes "a\n" and moves to 2; the second finds no newline, takes "b"
        // and sets `at` to the size, which ends the loop.
        const size_t end = script.find('\n', at);
        line = script.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
        at = end == std::string::npos ? script.size() : end + 1;
        if (line.find(drop) == std::string::npos) out += line;
    }
    return out;
}

// The digits of the presses of `control` in the script, in order, rewritten to `digits` (the code
// this load draws); returns the script's own digits. Other content that draws at the start changes
// the code, not the way it is entered.
std::string rewriteDigits(std::string& script, const std::vector<std::string>& controls,
                          const std::string& digits) {
    // Works through the script from front to back and edits it in place. With "press
    // SafeButton7" and the drawn digit 2, `own` gains "7" and the line becomes "press
    // SafeButton2". The press lines must have exactly four spaces before the control, or they are
    // not found.
    std::string own;
    size_t at = 0;
    for (size_t k = 0; k < digits.size(); ++k) {
        // The controls are taken in rotation: a single name serves all the digits, while three
        // names give the first digit to the first, the second to the second and so on.
        const std::string& control = controls[k % controls.size()];
        at = script.find("press    " + control, at);
        // With fewer presses than digits the script's own code comes back short, which the
        // caller's comparison then reports.
        if (at == std::string::npos) return own;
        // Steps past the control's name onto its digit. The next search starts from there, so a
        // control pressed several times yields its next press and not the same one again.
        at += std::string("press    ").size() + control.size();
        own += script[at];
        script[at] = digits[k];
    }
    return own;
}

// The numbers are kept as floats; the cast makes 7.0 into "7" and not "7.000000". rewriteDigits()
// puts one character into each press, so each number has to be a single digit.
std::string safeCode(const PuzzleRoutesRoute& g) {
    auto safe = g.find("SafeLock")->get<SafeLockController>();
    std::string code;
    for (float d : {safe->SafeNumber1, safe->SafeNumber2, safe->SafeNumber3, safe->SafeNumber4})
        code += std::to_string(static_cast<int>(d));
    return code;
}

// Read in the order of kDotButtons, upp, mitt, ner, because rewriteDigits() pairs digits and
// buttons by position.
std::string dotCode(const PuzzleRoutesRoute& g) {
    auto dots = g.find("DotCode")->get<DotCodeController>();
    std::string code;
    for (float d : {dots->UppDotsCode, dots->MittDotsCode, dots->NerDotsCode})
        code += std::to_string(static_cast<int>(d));
    return code;
}

// Loads the game to read the code it draws, then plays the script with the code's digits.
std::string scriptWithCode(const std::string& file, const std::vector<std::string>& controls, bool safe) {
    // A separate game, thrown away on return, so that reading the code leaves no mark on the one
    // the test plays. This relies on both loads drawing the same code.
    PuzzleRoutesRoute peek;
    peek.start("Scene");
    peek.runFrames(2);
    // The code can only be read once the scene is loaded and has run a little, since it is drawn
    // at the start.
    const std::string code = safe ? safeCode(peek) : dotCode(peek);
    std::string script = scenario::bundledFile("scripts/" + file);
    const std::string own = rewriteDigits(script, controls, code);
    // Compares the digits the file had before the rewrite. A difference is reported but does not
    // stop the test, which goes on with a script that enters the drawn code.
    EXPECT_EQ(own, code) << file << " enters the code this content draws with the default seed";
    return script;
}

// Names without their digit: the script's "SafeButton1" is this name followed by the character
// that rewriteDigits() replaces.
const std::vector<std::string> kSafeButtons = {"SafeButton"};
// The order must match both the script's presses and the digits from dotCode(); swapped names
// would put a row's digit on another row's button.
const std::vector<std::string> kDotButtons = {"DotUpp", "DotMitt", "DotNer"};

// Looks twice: at 36 s, with the note read and the safe not yet reached, and at 41 s, with the
// code entered. The code is taken from the played game itself, so the note is checked against what
// this load drew.
TEST(PuzzleRoutes, TheSafeRouteReadsTheNoteAtItsTableAndOpensTheSafeAtItsKeypad) {
    const std::string script = scriptWithCode("open-safe.txt", kSafeButtons, true);
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(script));
    g.runTo(36);
    EXPECT_FALSE(g.shown("SafeCanvas/SafeKeypad")) << "away from the safe";
    const double note = g.first("show", "SafeNoteCanvas/SafeNote");
    EXPECT_GT(note, 31.0) << "at the note's table, after the start room";
    EXPECT_GT(g.first("hide", "SafeNoteCanvas/SafeNote"), note + 1.5) << "read while he stands there";
    const std::string code = safeCode(g);
    // The places on the note count from 1 and the string from 0, so NotePlace1 shows code[0]; a 4
    // there needs the sprite "safeNoteDigit4".
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(
            g.at("SafeNoteCanvas/SafeNote/NotePlace" + std::to_string(k))->get<engine::Image>()->sprite.name,
            std::string("safeNoteDigit") + code[k - 1])
            << "the note shows the code";
    // The fourth digit is pressed at 38.9 s, so the display clears at about 40.1 s and is already
    // back to zero here. An earlier look could still meet the entered digits.
    g.runTo(41);
    auto safe = g.find("SafeLock")->get<SafeLockController>();
    EXPECT_TRUE(safe->safeDoorOpen);
    EXPECT_EQ(g.at("SafeCanvas/SafeDisplay/Num4")->get<engine::Image>()->sprite.name, "safeDigitZero")
        << "the display clears 1.2 s after the fourth digit";
    EXPECT_TRUE(g.shown("SafeCanvas/SafeKeypad"));
    EXPECT_GT(g.first("show", "SafeCanvas/SafeKeypad"), note);
    EXPECT_EQ(g.heard("safeDoorOpen", "CodeSafe/CodeSafeDoorSound"), 1u);
    // The same turn may be given as -100 or as 260 degrees. Adding 360 before the remainder brings
    // both to 260.
    const float swung = g.find("CodeSafe/CodeSafeDoor")->transform().localEulerAngles().y;
    EXPECT_NEAR(std::fmod(swung + 360.0f, 360.0f), 260.0f, 1.0f) << "swung open";
    EXPECT_EQ(g.summary(), kPuzzleRoutesStillPlaying);
    puzzleRoutesPlayedOutQuietly(g, 45);
}

TEST(PuzzleRoutes, TheSafeStaysShutWithADigitLeftOutAndItsKeypadGoesWithThePlayer) {
    // The digits are written in before the step is dropped. The other way round, rewriteDigits()
    // would find three presses for four digits and its comparison would fail.
    std::string script = scriptWithCode("open-safe.txt", kSafeButtons, true);
    script = puzzleRoutesWithout(script, "38.9");
    // He walks away west along the start room's east side once the three digits are in.
    script += "40 joystick Joystick 1 0 for 0.6\n";
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(script));
    // Between the missing fourth press at 38.9 s and the walk that begins at 40 s, so he still
    // stands at the safe and its keypad is up.
    g.runTo(39.5);
    EXPECT_FALSE(g.find("SafeLock")->get<SafeLockController>()->safeDoorOpen);
    EXPECT_TRUE(g.shown("SafeCanvas/SafeKeypad"));
    // The walk is over by 40.6 s; the rest is time for the panels to go.
    g.runTo(42);
    EXPECT_FALSE(g.shown("SafeCanvas/SafeKeypad")) << "hidden once he has left the safe";
    EXPECT_FALSE(g.shown("SafeCanvas/SafeDisplay"));
    EXPECT_FALSE(g.find("SafeLock")->get<SafeLockController>()->safeDoorOpen);
    EXPECT_EQ(g.count("sound", "safeDoorOpen"), 0u);
}

TEST(PuzzleRoutes, ThePanelsAndTheRemoteAreOffScreenAtTheSpawnAndTheirPressesDoNothing) {
    PuzzleRoutesRoute g;
    // The three presses come from the spawn, with none of the puzzles' places reached, one for
    // each kind of panel.
    ASSERT_TRUE(g.play("17 press SafeButton1\n17.2 press DotUpp1\n17.4 press RemoteButton\n"));
    g.runTo(18);
    // Makes sure the player's controls have come. Otherwise the panels could be off screen merely
    // because the morning had not begun.
    ASSERT_TRUE(g.controlsShown());
    for (const char* panel : {"SafeCanvas/SafeKeypad", "SafeCanvas/SafeDisplay", "SafeNoteCanvas/SafeNote",
                              "DotCanvas/DotButtons", "RemoteCanvas/RemoteButton"})
        EXPECT_FALSE(g.shown(panel)) << panel;
    // Each of the three presses must leave its own line in the log, which shows that they were
    // played and turned away and not lost.
    size_t ignored = 0;
    for (const auto& line : g.logs()) ignored += line.find("is hidden; nothing happens") != std::string::npos;
    EXPECT_EQ(ignored, 3u);
    EXPECT_FALSE(g.shown("RemoteCanvas/NeedToGetCloserText"));
    // Still zero, so a press on a hidden button did not count towards a code behind the player's
    // back.
    EXPECT_EQ(g.find("DotCode")->get<DotCodeController>()->UppDotsPlayer, 0.0f);
    EXPECT_EQ(g.find("SafeLock")->get<SafeLockController>()->firstNum, 0.0f);
}

// The painting's slide links the two halves: the marked dots set it off, and only then can the
// hand reach the key behind it.
TEST(PuzzleRoutes, TheDotCodeRouteMarksTheLitDotsAndTakesTheSafeKeyFromBehindThePainting) {
    const std::string script = scriptWithCode("dot-code.txt", kDotButtons, false);
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(script));
    g.runTo(44);
    auto dots = g.find("DotCode")->get<DotCodeController>();
    EXPECT_TRUE(dots->CodeOK);
    EXPECT_EQ(g.count("sound", "paintingSlide"), 1u);
    EXPECT_GT(g.first("show", "DotCanvas/DotButtons"), 35.0) << "at the panel";
    EXPECT_GT(g.first("hide", "DotCanvas/DotButtons"), g.first("sound", "paintingSlide"))
        << "gone as he leaves";
    EXPECT_TRUE(g.controller()->get<InventorySystem>()->handsafekey);
    EXPECT_FALSE(g.find("SafeKey")) << "taken off its hook";
    EXPECT_EQ(g.count("show", "ItemCanvas/Labels/safekeyText"), 1u);
    EXPECT_EQ(g.summary(), kPuzzleRoutesStillPlaying);
    puzzleRoutesPlayedOutQuietly(g, 45);
}

TEST(PuzzleRoutes, WithARowLeftUnmarkedThePaintingStaysOverTheSafeKey) {
    std::string script = scriptWithCode("dot-code.txt", kDotButtons, false);
    // Drops the bottom row's presses but leaves the other steps, so he still goes for the key and
    // finds it covered. It has to follow scriptWithCode(), which needs those presses for the third
    // digit.
    script = puzzleRoutesWithout(script, "press    DotNer");
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(script));
    g.runTo(44);
    EXPECT_FALSE(g.find("DotCode")->get<DotCodeController>()->CodeOK);
    EXPECT_EQ(g.count("sound", "paintingSlide"), 0u);
    EXPECT_FALSE(g.controller()->get<InventorySystem>()->handsafekey);
    EXPECT_TRUE(g.find("SafeKey")) << "still on its hook behind the painting";
    EXPECT_EQ(g.count("show", "ItemCanvas/Labels/safekeyText"), 0u);
}

// The remote is pressed twice, first from too far away and then from close by; the look at 40.8 s
// falls between the two.
TEST(PuzzleRoutes, TheRemoteRouteOpensTheLockFromCloseByAndWalksThroughTheSmallDoor) {
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(scenario::bundledFile("scripts/remote-door.txt")));
    g.runTo(40.8);
    EXPECT_TRUE(g.shown("RemoteCanvas/RemoteButton")) << "in the west room's north end";
    EXPECT_GT(g.first("show", "RemoteCanvas/RemoteButton"), 38.0);
    EXPECT_TRUE(g.shown("RemoteCanvas/NeedToGetCloserText")) << "pressed too far from the lock";
    EXPECT_EQ(g.find("RemoteSmallDoor")->tag, "innerdoorlocked");
    g.runTo(46);
    EXPECT_EQ(g.heard("remoteUnlock", "RemoteDoorLock/RemoteLockSound"), 1u);
    // Green on the lamp's material is the sign of the opened lock.
    EXPECT_EQ(g.at("RemoteDoorLock/RemoteLamp")->get<engine::Renderer>()->material.getColor("_Color"),
              (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(g.heard("doorOpen", "RemoteSmallDoor"), 1u) << "the door's opening sound";
    EXPECT_EQ(g.find("RemoteSmallDoor")->tag, "smalldoorOpen");
    // The doorway lies between z 19.6, where the shut door holds him in the test without the
    // remote, and 21, so being beyond 21 means he has gone through.
    EXPECT_GT(g.player().z, 21.0f) << "through the small door into the north wing";
    EXPECT_FALSE(g.shown("RemoteCanvas/RemoteButton")) << "left behind with the west room";
    EXPECT_EQ(g.summary(), kPuzzleRoutesStillPlaying);
    puzzleRoutesPlayedOutQuietly(g, 45);
}

TEST(PuzzleRoutes, WithoutTheRemoteTheSmallDoorStaysShutBeforeThePlayer) {
    PuzzleRoutesRoute g;
    // Dropping by the button's name removes both the far press and the near one. The walking
    // stays, so he does run up against the door.
    ASSERT_TRUE(
        g.play(puzzleRoutesWithout(scenario::bundledFile("scripts/remote-door.txt"), "RemoteButton")));
    g.runTo(46);
    EXPECT_EQ(g.find("RemoteSmallDoor")->tag, "innerdoorlocked");
    EXPECT_EQ(g.heard("doorOpen", "RemoteSmallDoor"), 0u);
    EXPECT_LT(g.player().z, 19.6f) << "held by the shut door";
}

// The doors' tags tell their state: "innerdoorlocked", then "innerdoorClosed" once unlocked, then
// "innerdoorOpen". The looks are timed between the steps, so each door is seen in its states in
// turn.
TEST(PuzzleRoutes, TheGalleryRouteDropsTheThreeBoardsAndTheArrowAndWalksThroughBothDoors) {
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(scenario::bundledFile("scripts/gallery.txt")));
    // After the third board has fallen and before the shot at 59 s that sends the arrow, so one
    // door is unlocked and the other is not.
    g.runTo(56.5);
    auto gallery = g.controller()->get<PricktavlorVind>();
    EXPECT_TRUE(gallery->skjutplatta1Dead && gallery->skjutplatta2Dead && gallery->skjutplatta3Dead);
    EXPECT_EQ(gallery->skjutCounter, 3.0f) << "one stone a board";
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(
            g.at("Gallery/Lamp" + std::to_string(n))->get<engine::Renderer>()->material.getColor("_Color"),
            (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(g.find("Gallery/GalleryDoor")->tag, "innerdoorClosed") << "unlocked, still shut";
    EXPECT_EQ(g.find("SteelDoor")->tag, "innerdoorlocked");
    g.runTo(61);
    EXPECT_EQ(g.count("sound", "steelDoorUnlock"), 1u) << "the arrow through the target";
    EXPECT_FALSE(g.find("SteelDoorTarget")) << "gone a second after";
    EXPECT_EQ(g.find("SteelDoor")->tag, "innerdoorClosed");
    g.runTo(63.5);
    EXPECT_EQ(g.heard("doorOpen", "Gallery/GalleryDoor"), 1u);
    // The walls' line is near z -25.5. He goes south past it by the gallery door and comes back
    // north by the steel door, so the two position checks look at opposite sides.
    EXPECT_LT(g.player().z, -26.5f) << "through the gallery door";
    g.runTo(70);
    EXPECT_EQ(g.heard("doorOpen", "SteelDoor"), 1u);
    EXPECT_EQ(g.find("SteelDoor")->tag, "innerdoorOpen");
    EXPECT_EQ(g.find("Gallery/GalleryDoor")->tag, "innerdoorOpen");
    EXPECT_GT(g.player().z, -24.5f) << "back north through the steel door";
    EXPECT_EQ(g.summary(), kPuzzleRoutesStillPlaying);
    puzzleRoutesPlayedOutQuietly(g, 72);
}

// Two games, each in its own block so that the first is gone before the second starts. The gallery
// door depends on the boards and the steel door on the arrow, so the first omission keeps both
// locked and the second just the steel one.
TEST(PuzzleRoutes, WithoutTheSlingshotTheBoardsStandAndWithoutTheQuiverShotTheSteelDoorStaysShut) {
    const std::string route = scenario::bundledFile("scripts/gallery.txt");
    {
        SCOPED_TRACE("the slingshot left on the ground");
        PuzzleRoutesRoute g;
        ASSERT_TRUE(g.play(puzzleRoutesWithout(route, "39 press")));
        g.runTo(70);
        EXPECT_EQ(g.controller()->get<PricktavlorVind>()->skjutCounter, 0.0f);
        EXPECT_EQ(g.count("sound", "slingshotShot"), 0u);
        EXPECT_EQ(g.find("Gallery/GalleryDoor")->tag, "innerdoorlocked");
        EXPECT_EQ(g.find("SteelDoor")->tag, "innerdoorlocked");
        EXPECT_GT(g.player().z, -25.5f) << "held by the shut gallery door";
    }
    {
        SCOPED_TRACE("no stone at the quiver");
        PuzzleRoutesRoute g;
        ASSERT_TRUE(g.play(puzzleRoutesWithout(route, "59 press")));
        g.runTo(70);
        EXPECT_EQ(g.find("Gallery/GalleryDoor")->tag, "innerdoorOpen");
        EXPECT_EQ(g.count("sound", "steelDoorUnlock"), 0u);
        EXPECT_TRUE(g.find("SteelDoorTarget"));
        EXPECT_EQ(g.find("SteelDoor")->tag, "innerdoorlocked");
        // South of the walls' line this time: he came in by the gallery door and cannot get out by
        // the other.
        EXPECT_LT(g.player().z, -25.5f) << "held by the shut steel door";
    }
}

// Out of the start room, the vase taken off the floor, and down the house's south half, between the
// motion detector and the baby toy's spot, to the first pedestal; put on it, then taken back.
constexpr const char* kVaseToPedestal = R"(16.65 press    PickUpButton
17.15 swipe    SwipeArea 720 0 over 0.5
18.05 hold     HoldButton for 10.5
29.05 press    DoorCanvas/OpenDoorButton
30.5  joystick Joystick 0 1 for 0.6
31.3  joystick Joystick 1 0 for 0.6667
32.3  swipe    SwipeArea 0 -376 over 0.5
33    press    PickUpButton
33.5  joystick Joystick -1 0 for 0.1
34    joystick Joystick 0 1 for 1.9
36.2  joystick Joystick 1 0 for 0.94
37.4  joystick Joystick 0 1 for 0.46
38.3  swipe    SwipeArea 0 -144 over 0.5
39.2  press    PickUpButton
40.5  press    PickUpButton
)";

// The looks straddle the last two presses: the one at 39.2 s puts the vase down, seen at 40 s, and
// the one at 40.5 s takes it back, seen at 41.5 s.
TEST(PuzzleRoutes, AVasePutOnItsPedestalStandsThereUntilItIsTakenBack) {
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(kVaseToPedestal));
    auto hand = [&] { return g.controller()->get<InventorySystem>(); };
    auto pedestals = [&] { return g.controller()->get<PedistalsController>(); };
    g.runTo(34);
    ASSERT_TRUE(hand()->handvas) << "taken off the floor";
    g.runTo(40);
    EXPECT_FALSE(hand()->handvas);
    EXPECT_TRUE(pedestals()->vas1InPlace);
    EXPECT_TRUE(g.shown("PedistalObjectHolder/Pedistal1/Vas1_InPlace")) << "the vase stands on the pedestal";
    EXPECT_GT(g.first("show", "ItemCanvas/Hints/NeedsToBeHeavier"), 39.0) << "without water it is too light";
    EXPECT_FALSE(pedestals()->pedistal1OK);
    // The narrow tolerance makes even a slight sinking fail: a vase without water must not move
    // the pedestal.
    EXPECT_NEAR(g.find("PedistalObjectHolder/Pedistal1")->transform().localPosition().y, -1.4f, 1e-4f);
    g.runTo(41.5);
    EXPECT_TRUE(hand()->handvas) << "taken back off the pedestal";
    EXPECT_FALSE(pedestals()->vas1InPlace);
    EXPECT_FALSE(g.shown("PedistalObjectHolder/Pedistal1/Vas1_InPlace"));
    EXPECT_EQ(g.summary(), kPuzzleRoutesStillPlaying);
}

// Follows one chain: the blade splits the coconut, the key inside comes to light, the key goes
// into the locker's door and the slingshot comes out.
TEST(PuzzleRoutes, TheGuillotineRouteSplitsTheCoconutAndTheKeyOpensTheWeaponLocker) {
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(scenario::bundledFile("scripts/guillotine.txt")));
    g.runTo(40.5);
    EXPECT_EQ(g.count("sound", "coconutSplit"), 1u) << "the coconut lay under the blade";
    EXPECT_TRUE(g.shown("Giljotin/GiljotinTrigger/DeladCoconut"));
    EXPECT_TRUE(g.shown("Giljotin/GiljotinTrigger/KeyShow"));
    // The lever's tag is looked at again a little after the fall, since it has to return before
    // the lever can be pulled once more.
    g.runTo(42);
    EXPECT_EQ(g.find("Giljotin/GiljotinSpak")->tag, "giljotinspak") << "the lever is armed again";
    g.runTo(48);
    auto hand = g.controller()->get<InventorySystem>();
    EXPECT_FALSE(hand->handweaponkey) << "left in the locker's door";
    EXPECT_TRUE(hand->handslingshot) << "the slingshot out of the locker";
    EXPECT_TRUE(g.shown("WeaponLocker/WeaponKeyInPlace"));
    EXPECT_EQ(g.heard("safeDoorOpen", "DoorHolder"), 1u) << "the locker door opened";
    EXPECT_FALSE(g.find("WeaponLocker/LockerSlingshot"));
    EXPECT_EQ(g.summary(), kPuzzleRoutesStillPlaying);
    puzzleRoutesPlayedOutQuietly(g, 50);
}

TEST(PuzzleRoutes, WithoutTheCoconutUnderItTheBladeSplitsNothingAndTheLockerStaysShut) {
    PuzzleRoutesRoute g;
    // The step at 37.3 s is the one that puts the coconut under the blade; the later steps still
    // pull the lever and try the locker.
    ASSERT_TRUE(g.play(puzzleRoutesWithout(scenario::bundledFile("scripts/guillotine.txt"), "37.3")));
    g.runTo(48);
    EXPECT_EQ(g.count("sound", "coconutSplit"), 0u);
    EXPECT_FALSE(g.shown("Giljotin/GiljotinTrigger/KeyShow"));
    auto hand = g.controller()->get<InventorySystem>();
    EXPECT_FALSE(hand->handweaponkey) << "no key came out";
    EXPECT_FALSE(hand->handslingshot);
    EXPECT_TRUE(g.find("WeaponLocker/WeaponDoor")) << "neither unlocked nor opened";
    EXPECT_EQ(g.heard("safeDoorOpen", "DoorHolder"), 0u);
    // The locker without its key rattles and says so.
    EXPECT_GT(g.count("show", "ItemCanvas/Hints/NeedWeaponKeyText"), 0u);
    EXPECT_GT(g.count("sound", "doorLocked"), 0u);
    for (const auto& l : g.logs()) EXPECT_EQ(l.find("error"), std::string::npos) << l;
}

// The dot code belongs to this route as well, because the safe key it needs hangs behind the
// painting. The looks follow the chain: first pedestal, second pedestal with the turntable, the
// board, the key, the safe.
TEST(PuzzleRoutes, ThePedestalsRouteSinksBothPedestalsTurnsTheTurntableAndOpensTheKeySafe) {
    const std::string script = scriptWithCode("pedestals.txt", kDotButtons, false);
    PuzzleRoutesRoute g;
    ASSERT_TRUE(g.play(script));
    auto pedestals = [&] { return g.controller()->get<PedistalsController>(); };
    auto hand = [&] { return g.controller()->get<InventorySystem>(); };
    g.runTo(67);
    EXPECT_TRUE(pedestals()->vas1InPlace && pedestals()->vas1Water);
    EXPECT_TRUE(pedestals()->pedistal1OK) << "the full vase sank the first pedestal";
    g.runTo(100);
    EXPECT_TRUE(pedestals()->pedistal2OK);
    EXPECT_NEAR(pedestals()->snurr, 250.0f, 2.0f) << "both down: the turntable's full way";
    g.runTo(114);
    // The board is found under this name once it is broken; while it still blocks the way it is
    // "BlockSkiva", as the next test expects.
    EXPECT_TRUE(g.find("BlockSkivaOK")) << "the crowbar broke the board";
    EXPECT_TRUE(hand()->handcrowbar) << "and stays in the hand";
    EXPECT_LT(g.find("BlockSkivaOK")->transform().position().y, 0.6f) << "dropped";
    g.runTo(124);
    EXPECT_TRUE(hand()->handsafekey);
    g.runTo(131);
    EXPECT_FALSE(hand()->handsafekey) << "left in the key safe's door";
    EXPECT_TRUE(g.shown("Safe/SafekeyInPlace"));
    EXPECT_EQ(g.heard("safeDoorOpen", "DoorHolder"), 1u);
    EXPECT_TRUE(g.at("Safe/Untagged")) << "the opened door is renamed";
    EXPECT_EQ(g.summary(), kPuzzleRoutesStillPlaying);
    puzzleRoutesPlayedOutQuietly(g, 133);
}

TEST(PuzzleRoutes, TheKeySafeStaysShutWithoutTheSecondVasesWaterOrWithTheBoardInPlace) {
    // Made once for both cases, since scriptWithCode() loads a whole game to read the code.
    const std::string script = scriptWithCode("pedestals.txt", kDotButtons, false);
    struct Case {
        const char* step;
        const char* leftOut;
        const char* seen;  // what the last look meets instead of the safe door
    };
    // Each case breaks a different link. Without the water the second pedestal does not sink and
    // the turntable stops short, leaving "LeafHalfway" before the safe; without the crowbar the
    // turntable is right but the board is still there.
    const Case cases[] = {
        {"80.2", "the second vase's water", "LeafHalfway"},
        {"113.1", "the crowbar at the board", "BlockSkiva"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftOut);
        PuzzleRoutesRoute g;
        // A fresh game for each case, with the one step found by its time in the script.
        ASSERT_TRUE(g.play(puzzleRoutesWithout(script, c.step)));
        g.runTo(131);
        EXPECT_EQ(g.heard("safeDoorOpen", "DoorHolder"), 0u);
        EXPECT_FALSE(g.shown("Safe/SafekeyInPlace"));
        EXPECT_TRUE(g.controller()->get<InventorySystem>()->handsafekey) << "still in his hand";
        EXPECT_TRUE(g.at("Safe/Safedoor")) << "neither unlocked nor opened";
        // Taken after the last step has run, so the ray starts from the camera and follows the
        // look the script leaves him with.
        const auto& view = g.find("Player/Head/Main Camera")->transform();
        const auto hit = engine::physics::raycast(view.position(), view.forward(), 4.5f, -257);
        // Must stop the test when nothing is met, because the next line reads the object that was
        // hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject->name, c.seen) << "what his look at the safe door meets";
    }
}

}  // namespace
