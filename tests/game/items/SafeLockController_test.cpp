// The keypad safe: the drawn code and its note, the entry on the display, the check and the clear.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ObjectAt.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "game/items/SafeLockController.h"
#include "support/Fixture.h"

namespace {

// The tests set or read the safe's four code digits, press keys by operation name, and compare the
// sprites on the display with the entry the controller holds. The fourth digit triggers the check,
// which either opens the door with its sound or leaves it shut; in both cases the full entry stays
// up for a moment and then clears. Sprite names carry the digit at their end, which is how the
// helpers turn pictures back into numbers.
const char* kSafeLockControllerAssets = R"({
  "sprites": { "zero": {}, "digit1": {}, "digit2": {}, "digit3": {}, "digit4": {},
               "note1": {}, "note2": {}, "note3": {}, "note4": {}, "blankNote": {} },
  "sounds": { "safeOpen": {"length": 1.0} },
  "clips": { "safedoorOpen": {"length": 1.5} }
})";

// An empty display2 writes a bare null for Num2, leaving the controller without its second display
// place; the D2 object itself stays in the scene.
std::string safeScene(const std::string& display2 = "@Keypad/D2#Image") {
    return R"({"objects": [
  {"name": "Safe", "components": [{"type": "SafeLockController",
     "Num1Paper": "@Note/P1#Image", "Num2Paper": "@Note/P2#Image", "Num3Paper": "@Note/P3#Image",
     "Num4Paper": "@Note/P4#Image",
     "Texture1Paper": "note1", "Texture2Paper": "note2", "Texture3Paper": "note3", "Texture4Paper": "note4",
     "Num1": "@Keypad/D1#Image", "Num2": )" +
           (display2.empty() ? std::string("null") : "\"" + display2 + "\"") + R"(,
     "Num3": "@Keypad/D3#Image", "Num4": "@Keypad/D4#Image",
     "Zero": "zero", "Texture1": "digit1", "Texture2": "digit2", "Texture3": "digit3", "Texture4": "digit4",
     "safeDoor": "@SafeDoor", "safeDoorSound": "@SafeDoorSound"}]},
  {"name": "Note", "components": [{"type": "Canvas"}], "children": [
     {"name": "P1", "components": [{"type": "Image", "sprite": "blankNote"}]},
     {"name": "P2", "components": [{"type": "Image", "sprite": "blankNote"}]},
     {"name": "P3", "components": [{"type": "Image", "sprite": "blankNote"}]},
     {"name": "P4", "components": [{"type": "Image", "sprite": "blankNote"}]}]},
  {"name": "Keypad", "components": [{"type": "Canvas"}], "children": [
     {"name": "D1", "components": [{"type": "Image", "sprite": "zero"}]},
     {"name": "D2", "components": [{"type": "Image", "sprite": "zero"}]},
     {"name": "D3", "components": [{"type": "Image", "sprite": "zero"}]},
     {"name": "D4", "components": [{"type": "Image", "sprite": "zero"}]}]},
  {"name": "SafeDoor", "components": [
     {"type": "Animation", "playAutomatically": false, "clips": ["safedoorOpen"]}]},
  {"name": "SafeDoorSound", "active": false, "components": [
     {"type": "AudioSource", "clip": "safeOpen", "playOnAwake": true}]}
]})";
}

struct SafeWorld {
    fixture::World w;
    engine::Ref<SafeLockController> safe;

    // The seed and the assets come before the load, because the code is drawn at start and the
    // scene names sprites, sounds and clips from the assets. The frame at the end lets the
    // components start.
    explicit SafeWorld(uint64_t seed = 1, const std::string& display2 = "@Keypad/D2#Image") {
        w.engine.random().setSeed(seed);
        w.put("assets.json", kSafeLockControllerAssets);
        w.load(safeScene(display2));
        safe = w.find("Safe")->get<SafeLockController>();
        w.runFrames(1);
    }
    // Replaces the drawn code, so it belongs after construction. The list needs four digits, as
    // the indexes are not checked.
    void setCode(std::vector<int> code) {
        safe->SafeNumber1 = code[0], safe->SafeNumber2 = code[1];
        safe->SafeNumber3 = code[2], safe->SafeNumber4 = code[3];
    }
    // Takes 1 to 4 only, since digit - 1 indexes the table. A failed ASSERT leaves just this
    // helper, and the test goes on.
    void press(int digit) {
        const char* ops[] = {"setNum1", "setNum2", "setNum3", "setNum4"};
        ASSERT_TRUE(w.engine.invokeOperation(*safe, ops[digit - 1]));
    }
    // What the display shows: "0" for the empty place, else the digit.
    std::string display() const {
        std::string out;
        for (const char* d : {"Keypad/D1", "Keypad/D2", "Keypad/D3", "Keypad/D4"}) {
            const std::string sprite = w.find(d)->get<engine::Image>()->sprite.name;
            // substr(5) drops the word "digit", so "digit3" gives "3".
            out += sprite == "zero" ? "0" : sprite.substr(5);
        }
        return out;
    }
    // The controller keeps the digits as floats; the cast makes 3.0 print as "3", in the same form
    // as display() so the two can be compared.
    std::string entry() const {
        std::string out;
        for (float f : {safe->firstNum, safe->SecNum, safe->ThirdNum, safe->FourthNum})
            out += std::to_string(static_cast<int>(f));
        return out;
    }
    // Each name is followed by a space, the last one too; expected strings must end the same way.
    std::string note() const {
        std::string out;
        for (const char* p : {"Note/P1", "Note/P2", "Note/P3", "Note/P4"})
            out += w.find(p)->get<engine::Image>()->sprite.name + " ";
        return out;
    }
    bool doorOpening() const {
        return w.find("SafeDoor")->get<engine::Animation>()->isPlaying("safedoorOpen");
    }
    bool soundOn() const { return items_test::objectAt(w, "SafeDoorSound").activeSelf(); }
};

struct EntryCase {
    const char* name;
    std::vector<int> code;
    std::vector<int> presses;
    bool openBefore;    // the safe was opened earlier
    const char* shown;  // the display after the presses
    // True only if these presses open the safe. It stays false for a safe that was open before,
    // where neither the animation nor the sound may start.
    bool opens;
};

class SafeEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SafeEntry, FillsTheDisplayIgnoresPressesWhileFullThenClears) {
    const EntryCase& c = GetParam();
    SafeWorld s;
    s.setCode(c.code);
    s.safe->safeDoorOpen = c.openBefore;
    for (size_t i = 0; i < c.presses.size(); ++i) {
        s.press(c.presses[i]);
        // Before the last press the state must be unchanged: the code is judged only on a full
        // entry.
        if (i + 1 < c.presses.size()) {
            EXPECT_EQ(s.safe->safeDoorOpen, c.openBefore) << "press " << i + 1;
        }
    }
    EXPECT_EQ(s.display(), c.shown);
    EXPECT_EQ(s.entry(), c.shown);
    EXPECT_EQ(s.safe->safeDoorOpen, c.opens || c.openBefore);
    EXPECT_EQ(s.doorOpening(), c.opens);
    EXPECT_EQ(s.soundOn(), c.opens);

    // The entry is still full after 1 s and must be gone by 1.25 s, so the clear has to fall
    // between the two. The presses in between must neither change the display nor be kept for
    // later.
    s.w.runSeconds(1.0);
    s.press(2);
    s.press(1);
    EXPECT_EQ(s.display(), c.shown) << "a full entry takes no press";
    s.w.runSeconds(0.25);
    EXPECT_EQ(s.display(), "0000");
    EXPECT_EQ(s.entry(), "0000");
    s.press(3);
    // A shut safe takes the 3 as the first digit of a new entry, while an open one ignores the
    // keypad and stays at "0000".
    EXPECT_EQ(s.display(), c.opens || c.openBefore ? "0000" : "3000");
    EXPECT_EQ(s.safe->safeDoorOpen, c.opens || c.openBefore) << "an open safe stays open";
}

// "Wrong" uses the right digits in reverse, so a check that ignored order would open.
// "OneDigitOff" misses only in the last place, and "AfterOpening" shows "0000" because an open
// safe takes no digits even when they match.
INSTANTIATE_TEST_SUITE_P(
    Safe, SafeEntry,
    ::testing::Values(EntryCase{"Wrong", {1, 2, 3, 4}, {4, 3, 2, 1}, false, "4321", false},
                      EntryCase{"OneDigitOff", {1, 2, 3, 4}, {1, 2, 3, 3}, false, "1233", false},
                      EntryCase{"Right", {2, 4, 1, 3}, {2, 4, 1, 3}, false, "2413", true},
                      EntryCase{"AllTheSameDigit", {4, 4, 4, 4}, {4, 4, 4, 4}, false, "4444", true},
                      EntryCase{"AfterOpening", {1, 1, 1, 1}, {1, 1, 1, 1}, true, "0000", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Safe, ThreeRightDigitsNeitherOpenNorClear) {
    SafeWorld s;
    s.setCode({1, 2, 3, 4});
    for (int d : {1, 2, 3}) s.press(d);
    // Well beyond the delay after which a full entry clears, to show that a partial one waits for
    // its fourth digit.
    s.w.runSeconds(3);
    EXPECT_EQ(s.display(), "1230");
    EXPECT_FALSE(s.safe->safeDoorOpen);
    s.press(4);
    EXPECT_TRUE(s.safe->safeDoorOpen);
}

TEST(Safe, OverSeedsTheDigitsAreOneToFourAndTheNoteShowsThemAfterAMoment) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        SafeWorld s(seed);
        const std::vector<float> code{s.safe->SafeNumber1, s.safe->SafeNumber2, s.safe->SafeNumber3,
                                      s.safe->SafeNumber4};
        std::string expected;
        for (float d : code) {
            EXPECT_GE(d, 1.0f);
            EXPECT_LE(d, 4.0f);
            // The cast cuts off any fraction, so a draw such as 2.5 would fail here though it lies
            // within range.
            EXPECT_EQ(d, static_cast<float>(static_cast<int>(d)));
            seen.insert(static_cast<int>(d));
            expected += "note" + std::to_string(static_cast<int>(d)) + " ";
        }
        // The note must still be blank here and filled 0.1 s later, which holds the delay to a
        // narrow window. A code of 2, 4, 1, 3 then reads "note2 note4 note1 note3 ".
        s.w.runSeconds(1.15);
        EXPECT_EQ(s.note(), "blankNote blankNote blankNote blankNote ");
        s.w.runSeconds(0.1);
        EXPECT_EQ(s.note(), expected);
    }
    // Equality works both ways: no other digit turned up, and each of the four was drawn at least
    // once.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST(Safe, AMissingDisplayPlaceIsLoggedAndTheOthersStillTakeDigits) {
    SafeWorld s(1, "");
    s.setCode({1, 2, 3, 4});
    for (int d : {1, 2, 3}) s.press(d);
    EXPECT_EQ(s.w.find("Keypad/D1")->get<engine::Image>()->sprite.name, "digit1");
    // With no second place to fill, the second press moves on to the third and the third press to
    // the fourth.
    EXPECT_EQ(s.w.find("Keypad/D3")->get<engine::Image>()->sprite.name, "digit2");
    EXPECT_EQ(s.w.find("Keypad/D4")->get<engine::Image>()->sprite.name, "digit3");
    EXPECT_TRUE(s.w.logged("Num2"));
    // Several presses meet the missing place, yet it is logged a single time.
    EXPECT_EQ(s.w.logs().size(), 1u) << "once per site";
    EXPECT_FALSE(s.safe->safeDoorOpen);
}

}  // namespace
