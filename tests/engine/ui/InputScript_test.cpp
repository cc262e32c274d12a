// Input scripts: refused whole with the line of the first fault; played on the run's clock.
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using uikit::PointerProbe;

namespace {

// A script that must be refused, the line its error must name, counted from 1, and a piece of text
// the error must contain.
struct BadScript {
    const char* text;
    int line;
    const char* says;
};

const BadScript kBad[] = {
    {"1 prss Play\n", 1, "unknown action \"prss\""},
    {"# menu\n\n1 press Play\n0.5 press Play\n", 4, "must not go back"},
    {"soon press Play\n", 1, "expected a time"},
    {"-1 press Play\n", 1, "cannot be negative"},
    {"1 press\n", 1, "TIME press CONTROL"},
    {"1 press Play now\n", 1, "TIME press CONTROL"},
    {"1\n", 1, "needs an action"},
    {"1 hold Play for 0\n", 1, "more than 0 seconds"},
    {"1 hold Play during 2\n", 1, "TIME hold CONTROL [for SECONDS]"},
    {"1 joystick Pad 0 1.5 for 1\n", 1, "within -1..1"},
    {"1 joystick Pad 0 1\n", 1, "TIME joystick CONTROL X Y for SECONDS"},
    {"1 swipe Swipe 10 0 for 1\n", 1, "TIME swipe CONTROL DX DY over SECONDS"},
    {"1 touch 10 abc\n", 1, "expected a screen y"},
    {"1 touch 10 10 for nan\n", 1, "expected a duration"},
    {"1 select Hunters\n", 1, "TIME select CONTROL VALUE"},
    {"1 pause now\n", 1, "takes nothing after it"},
    {"1 press \"Canvas/Play\n", 1, "quote is not closed"},
    {"1 press Play\n2 press Play\n3 release\n", 3, "TIME release CONTROL"},
    {"1 press Play\n1e300 press Play\n", 2, "a time must be at most 1000000 seconds, got 1e300"},
    {"1000001 press Play\n", 1, "a time must be at most 1000000 seconds"},
    {"1 hold Play for 1e300\n", 1, "a duration must be at most 1000000 seconds"},
    // A terminal's escapes are named, not echoed: the title and the screen stay as they were.
    {"\033]0;owned\007\033[2J16 press X\n", 1, "a control character (\\x1b) in the line"},
    {"1 press \"Pl\x7f"
     "ay\"\n",
     1, "a control character (\\x7f) in the line"},
};

TEST(InputScript, AMalformedLineIsRefusedWithItsLineNumber) {
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.text);
        engine::InputScript s;
        auto err = engine::parseInputScript(c.text, s);
        // An assert, because the checks below read through the error.
        ASSERT_TRUE(err);
        EXPECT_EQ(err->rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << *err;
        EXPECT_NE(err->find(c.says), std::string::npos) << *err;
        // No control character may reach the message. The unsigned type matters: as signed chars,
        // bytes above 0x7f would be negative and fail the comparison with 0x20.
        for (unsigned char ch : *err) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << *err;
    }
    // The good neighbour: tabs and a line's carriage return are blanks.
    engine::InputScript s;
    // The parser returns an error or nothing, so false means that the script was accepted.
    EXPECT_FALSE(engine::parseInputScript("1\tpress\tPlay\r\n", s));
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].control, "Play");
}

TEST(InputScript, TheLatestTimeAndAByteOrderMarkAreFine) {
    // The limit of 1000000 is itself allowed, for a time and for a duration, and the byte order
    // mark must not be read as part of the first time.
    engine::InputScript s;
    EXPECT_FALSE(
        engine::parseInputScript("\xEF\xBB\xBF"
                                 "1 press Play\n1000000 hold Play for 1000000\n",
                                 s));
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].control, "Play");
    EXPECT_EQ(s.events[1].time, 1e6);
}

TEST(InputScript, TheErrorNamesTheFile) {
    engine::InputScript s;
    auto err = engine::parseInputScript("1 press A\n2 wiggle A\n", s, "scripts/menu.txt");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->rfind("scripts/menu.txt:2: ", 0), 0u) << *err;
}

TEST(InputScript, CommentsQuotesAndBlankLinesAreFine) {
    engine::InputScript s;
    auto err = engine::parseInputScript(
        "# start\n\n  0.5 press \"Canvas/Play Button\"   # the big one\n1 hold Pump for 1.5\n"
        "2 release Pump\n3 joystick Pad -1 0.5 for 2\n4 swipe Swipe -30 0 over 0.25\n5 touch 10 20\n"
        "6 touch 10 20 for 1\n7 select Hunters 2\n8 pause\n8 resume\n",
        s);
    ASSERT_FALSE(err) << *err;
    // Ten events from twelve lines: the comment line and the blank one make none.
    ASSERT_EQ(s.events.size(), 10u);
    // Quotes let a control's name hold a space; they are not part of the name.
    EXPECT_EQ(s.events[0].control, "Canvas/Play Button");
    // An event keeps its line in the source text, not its place among the events, so that a miss
    // during play can be traced to the script.
    EXPECT_EQ(s.events[0].line, 3);
    EXPECT_EQ(s.events[1].duration, 1.5f);
    EXPECT_EQ(s.events[3].value, engine::Vec2(-1, 0.5f));
    EXPECT_EQ(s.events[6].duration, 1.0f);
    EXPECT_EQ(s.events[9].kind, engine::InputEvent::Resume);
}

// Play has a PointerProbe, which records the pointer events, and a Button, whose click adds a hit
// to Game's Probe. The other three controls take a select each: an index, a number and an on or
// off.
constexpr const char* kInputScriptScene = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Play", "components": [ { "type": "RectTransform" }, { "type": "PointerProbe" },
                                      { "type": "Button", "onClick": [ { "target": "@Game#Probe", "op": "hit" } ] } ] },
    { "name": "Hunters", "components": [ { "type": "Dropdown", "options": ["both", "her", "him"] } ] },
    { "name": "Sense", "components": [ { "type": "Slider", "maxValue": 300 } ] },
    { "name": "Fog", "components": [ { "type": "Toggle", "isOn": false } ] } ] },
  { "name": "Game", "components": [ { "type": "Probe" } ] } ] })";

struct ScriptWorld : uikit::World {
    ScriptWorld() { load(kInputScriptScene); }
    uikit::Probe& game() { return *find("Game")->get<uikit::Probe>(); }
    PointerProbe& play() { return *find("Play")->get<PointerProbe>(); }
};

TEST(InputScript, ARefusedScriptPlaysNothing) {
    ScriptWorld w;
    // The first line is valid and due at 0.1 s, yet it must not play, because the fault on the
    // second line refuses the whole script.
    auto err = engine::startInputScript(w.engine, "0.1 press Play\n0.2 presss Play\n");
    ASSERT_TRUE(err);
    w.runSeconds(1.0);
    EXPECT_EQ(w.game().hits, 0);
    EXPECT_FALSE(w.input().scriptRunning());
}

TEST(InputScript, EventsComeAtTheirTimesOnTheRunsClock) {
    ScriptWorld w;
    w.engine.setTimeScale(0.0f);  // the script's clock is unscaled
    w.script("0.5 press Play\n1.0 hold Play\n1.5 release Play\n");
    // Stops just short of the press at 0.5 s; the next 0.05 s reaches it.
    w.runSeconds(0.45);
    EXPECT_TRUE(w.play().got.empty());
    w.runSeconds(0.05);
    EXPECT_EQ(w.play().kinds(), "down");
    // A press without a duration is lifted on the next frame, and lifted over its own control it
    // is a click.
    w.runFrames(1);
    EXPECT_EQ(w.play().kinds(), "down up click");
    EXPECT_EQ(w.game().hits, 1);
    w.runSeconds(0.5);
    // kinds() writes a run of equal events once, so the many drags of this half second show as a
    // single "drag".
    EXPECT_EQ(w.play().kinds(), "down up click down drag") << "held: a drag each frame";
    w.runSeconds(0.5);
    EXPECT_EQ(w.play().kinds(), "down up click down drag up click");
    // The release at 1.5 s ends the hold in a second click, so a hold counts for the button as a
    // tap does.
    EXPECT_EQ(w.game().hits, 2);
    EXPECT_FALSE(w.input().scriptRunning());
}

TEST(InputScript, SelectIsThePlayersChoice) {
    ScriptWorld w;
    // The value means what the control makes of it: option index 2 of the dropdown, 120.5 on a
    // slider that goes up to 300, and on for the toggle. Play is none of these, so its line is
    // logged and changes nothing.
    w.script("0.1 select Hunters 2\n0.1 select Sense 120.5\n0.1 select Fog 1\n0.2 select Play 1\n");
    w.runSeconds(0.3);
    EXPECT_EQ(w.find("Hunters")->get<engine::Dropdown>()->value(), 2);
    EXPECT_EQ(w.find("Sense")->get<engine::Slider>()->value(), 120.5f);
    EXPECT_TRUE(w.find("Fog")->get<engine::Toggle>()->isOn());
    EXPECT_TRUE(w.logged("Canvas/Play is no dropdown, slider or toggle"));
}

TEST(InputScript, AControlThatLocksItselfOnItsChangeTookTheSelect) {
    ScriptWorld w;
    auto fog = w.find("Fog")->get<engine::Toggle>();
    // The listener locks the toggle while the select is still being carried out. Judging success
    // by whether the control is interactable afterwards would report a miss for a select that
    // worked.
    fog->onValueChanged.addListener(*fog, [&](bool) { fog->interactable = false; });
    w.script("0.1 select Fog 1\n");
    w.runSeconds(0.3);
    EXPECT_TRUE(fog->isOn());
    EXPECT_FALSE(w.logged("not interactable"));
}

TEST(InputScript, MissesAreLoggedWithTheScriptLine) {
    ScriptWorld w;
    w.find("Hunters")->get<engine::Dropdown>()->interactable = false;
    w.find("Fog")->setActive(false);
    // Four lines due at the same time, each missing for its own reason. A miss does not stop the
    // script: the lines after it are still tried and logged under their own numbers.
    w.script("0.1 press Nothing\n0.1 release Play\n0.1 press Fog\n0.1 select Hunters 1\n");
    w.runSeconds(0.3);
    EXPECT_TRUE(w.logged("input script line 1: no UI element \"Nothing\""));
    EXPECT_TRUE(w.logged("input script line 2: release Play: no finger holds it"));
    EXPECT_TRUE(w.logged("input script line 3: Canvas/Fog is hidden"));
    EXPECT_TRUE(w.logged("input script line 4: Canvas/Hunters is not interactable"));
    // The refused select left the dropdown on its first option.
    EXPECT_EQ(w.find("Hunters")->get<engine::Dropdown>()->value(), 0);
}

TEST(InputScript, PauseAndResumeReachThePauseHooks) {
    ScriptWorld w;
    w.script("0.2 pause\n0.4 resume\n");
    w.runSeconds(0.5);
    // One call for each change, with true for the pause and false for the resume.
    EXPECT_EQ(w.game().pauses, (std::vector<bool>{true, false}));
}

}  // namespace
