// The dot code: the drawn rows and their clue dots, the marks on the panel and the painting, once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ObjectAt.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/items/DotCodeController.h"
#include "support/Fixture.h"

namespace {

// Both lengths are 2 s, so the 3 s run in the solved-once test outlasts the clip.
const char* kDotCodeControllerAssets = R"({
  "sounds": { "paintingSlide": {"length": 2.0} },
  "clips": { "TavlaMove": {"length": 2.0} }
})";

// The order gives each row its index r, from which the dot and button numbers follow as r * 3 + n.
const char* kRows[] = {"Upp", "Mitt", "Ner"};

// Without dot 5 only the controller's reference to it is left out; the object itself still hangs
// on the board.
std::string dotScene(bool withDot5 = true) {
    std::string fields, objects;
    for (int r = 0; r < 3; ++r)
        for (int n = 1; n <= 3; ++n) {
            const std::string b = std::string(kRows[r]) + "Butt" + std::to_string(n);
            // Each field ends in a comma, which is valid only because the tavla fields always
            // follow them in the finished JSON.
            fields += "\"" + b + "\": \"@Panel/" + b + "\", ";
            objects += std::string(objects.empty() ? "" : ", ") + R"({"name": ")" + b +
                       R"(", "components": [{"type": "Renderer"}]})";
            const int dot = r * 3 + n;
            if (dot != 5 || withDot5)
                fields += "\"dot" + std::to_string(dot) + "\": \"@Board/dot" + std::to_string(dot) + "\", ";
        }
    // The dots start inactive, so any that is active later was lit by the controller.
    std::string dots;
    for (int d = 1; d <= 9; ++d)
        dots += std::string(d > 1 ? ", " : "") + R"({"name": "dot)" + std::to_string(d) +
                R"(", "active": false})";
    return R"({"objects": [
  {"name": "Dots", "components": [{"type": "DotCodeController", )" +
           fields + R"("tavla": "@Tavla", "tavlaMoveSound": "paintingSlide"}]},
  {"name": "Panel", "children": [)" +
           objects + R"(]},
  {"name": "Board", "children": [)" +
           dots + R"(]},
  {"name": "Tavla", "position": [1, 2, 3], "components": [
     {"type": "Animation", "playAutomatically": false, "clips": ["TavlaMove"]}]}
]})";
}

struct DotWorld {
    fixture::World w;
    engine::Ref<DotCodeController> dots;

    explicit DotWorld(uint64_t seed = 1, bool withDot5 = true) {
        // The seed must be set before the scene loads, because the controller draws its code from
        // this generator as it starts.
        w.engine.random().setSeed(seed);
        w.put("assets.json", kDotCodeControllerAssets);
        w.load(dotScene(withDot5));
        dots = w.find("Dots")->get<DotCodeController>();
        // This frame lets the draw and the clue dots happen first, so a later setCode is not
        // overwritten by them.
        w.runFrames(1);
    }
    // Only the code to be matched changes here; the clue dots keep showing the drawn one.
    void setCode(int upp, int mitt, int ner) {
        dots->UppDotsCode = upp, dots->MittDotsCode = mitt, dots->NerDotsCode = ner;
    }
    void press(int button) {
        const engine::Json arg = button;
        // True means that the operation was found and called, not that the button exists: 0 and 10
        // pass here too and are refused inside.
        ASSERT_TRUE(w.engine.invokeOperation(*dots, "pressDot", &arg));
    }
    // The marked button of a row as the panel shows it: "R" red, "W" white, per button.
    std::string colours(int row) const {
        std::string out;
        for (int n = 1; n <= 3; ++n) {
            const auto c = w.find(std::string(kRows[row]) + "Butt" + std::to_string(n))
                               ->get<engine::Renderer>()
                               ->material.getColor("_Color");
            // The colours are compared exactly, so any shade other than pure red or white shows as
            // "?" and fails the comparison.
            out += c == engine::Color{1, 0, 0, 1} ? "R" : c == engine::Color{1, 1, 1, 1} ? "W" : "?";
        }
        return out;
    }
    size_t slides() const { return w.engine.trace().of("sound", "paintingSlide").size(); }
};

TEST(DotCode, EachRowLightsTheDotOfItsDrawnPosition) {
    std::set<std::string> codes;
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        DotWorld d(seed);
        const float code[] = {d.dots->UppDotsCode, d.dots->MittDotsCode, d.dots->NerDotsCode};
        std::string key;
        for (int r = 0; r < 3; ++r) {
            ASSERT_GE(code[r], 1.0f);
            ASSERT_LE(code[r], 3.0f);
            key += std::to_string(static_cast<int>(code[r]));
            // Exactly one dot per row may be lit: with 3 drawn in the lower row that is dot 9,
            // while 7 and 8 stay dark.
            for (int n = 1; n <= 3; ++n)
                EXPECT_EQ(items_test::objectAt(d.w, "Board/dot" + std::to_string(r * 3 + n)).activeSelf(),
                          n == code[r]);
        }
        codes.insert(key);
    }
    // With even draws, 80 seeds should give about 26 different codes, so 20 leaves room for chance
    // and still catches a draw that hardly varies.
    EXPECT_GT(codes.size(), 20u) << "most of the 27 codes come up";
}

TEST(DotCode, TwoFlagsOfARowTogetherGiveTheLowerAndNoFlagChangesNothing) {
    DotWorld d;
    // With no flag set the entered values stay 0, which no drawn row can equal.
    d.setCode(2, 1, 1);
    d.dots->checkCode();
    EXPECT_EQ(d.dots->UppDotsPlayer, 0.0f);
    EXPECT_FALSE(d.dots->CodeOK);
    EXPECT_EQ(d.colours(0), "WWW") << "untouched";

    // Setting the flags by hand gets round pressDot, which would leave only one of them set. The
    // check takes position 2 and clears the flag for 3.
    d.dots->Upp2 = d.dots->Upp3 = true;
    d.dots->checkCode();
    EXPECT_EQ(d.dots->UppDotsPlayer, 2.0f);
    EXPECT_TRUE(d.dots->Upp2);
    EXPECT_FALSE(d.dots->Upp3);
    EXPECT_EQ(d.colours(0), "WRW");
    EXPECT_EQ(d.dots->MittDotsPlayer, 0.0f);
}

TEST(DotCode, APressMarksItsButtonAloneSoALaterHigherPressCounts) {
    DotWorld d;
    // The code 3, 1, 2 corresponds to buttons 3, 4 and 8.
    d.setCode(3, 1, 2);
    d.press(1);  // upper row, position 1
    EXPECT_EQ(d.dots->UppDotsPlayer, 1.0f);
    EXPECT_EQ(d.colours(0), "RWW");
    d.press(3);
    EXPECT_EQ(d.dots->UppDotsPlayer, 3.0f);
    EXPECT_FALSE(d.dots->Upp1);
    EXPECT_EQ(d.colours(0), "WWR");
    d.press(5);  // middle row, position 2
    // Here the later press is the lower one, after the upper row tried it the other way round, so
    // the last press counts in either direction.
    d.press(4);
    EXPECT_EQ(d.dots->MittDotsPlayer, 1.0f);
    EXPECT_EQ(d.colours(1), "RWW");
    EXPECT_FALSE(d.dots->CodeOK);
    d.press(8);  // lower row, position 2: the code is complete
    EXPECT_TRUE(d.dots->CodeOK);
    EXPECT_TRUE(d.w.find("Tavla")->get<engine::Animation>()->isPlaying("TavlaMove"));
    const auto sounds = d.w.engine.trace().of("sound", "paintingSlide");
    ASSERT_EQ(sounds.size(), 1u);
}

TEST(DotCode, IsSolvedOnceWhateverIsEnteredAfter) {
    DotWorld d;
    d.setCode(1, 1, 1);
    for (int b : {1, 4, 7}) d.press(b);
    EXPECT_TRUE(d.dots->CodeOK);
    // The clip has to run out first, so that one playing afterwards could only have been started
    // again.
    d.w.runSeconds(3);
    EXPECT_FALSE(d.w.find("Tavla")->get<engine::Animation>()->isPlaying("TavlaMove"));
    // Button 2 spoils the upper row and 1, 4 and 7 then enter the whole code afresh, yet the
    // painting must not slide a second time.
    for (int b : {2, 1, 4, 7}) d.press(b);
    d.dots->checkCode();
    EXPECT_EQ(d.slides(), 1u);
    EXPECT_FALSE(d.w.find("Tavla")->get<engine::Animation>()->isPlaying("TavlaMove"));
    EXPECT_TRUE(d.dots->CodeOK);
}

TEST(DotCode, APressOutsideThePanelIsRefusedWithALine) {
    DotWorld d;
    // The buttons run from 1 to 9, so these are the nearest numbers outside at either end.
    for (int b : {0, 10}) d.press(b);
    EXPECT_TRUE(d.w.logged("pressDot: no button 0"));
    EXPECT_TRUE(d.w.logged("pressDot: no button 10"));
    // The first and last flags are the ones a number off by one would be likeliest to set.
    for (bool f : {d.dots->Upp1, d.dots->Ner3}) EXPECT_FALSE(f);
}

TEST(DotCode, AMissingDotIsLoggedAndTheOtherRowsStillLight) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        DotWorld d(seed, /*withDot5=*/false);
        // The missing dot matters only when the middle row draws 2, so seeds are tried until one
        // does.
        if (d.dots->MittDotsCode != 2.0f) continue;
        EXPECT_TRUE(d.w.logged("dot5"));
        // The lower row is lit after the middle one, so its dot shows that the start went on past
        // the gap. Adding 6 turns positions 1 to 3 into dots 7 to 9.
        EXPECT_TRUE(
            items_test::objectAt(d.w, "Board/dot" + std::to_string(static_cast<int>(d.dots->NerDotsCode) + 6))
                .activeSelf());
        return;
    }
    // Without this the test would pass having checked nothing if no seed drew a 2.
    FAIL() << "no seed drew the middle dot";
}

}  // namespace
