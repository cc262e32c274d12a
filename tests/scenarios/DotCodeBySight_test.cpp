// The dot code solved as a player solves it with another seed than the route script's: out of the
// start room and along the south of the house to the panel, a look round at the clue board, its lit
// dots read off the trace's sight lines alone, their buttons pressed, the painting slid aside and the
// safe key taken from behind it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BundledGame.h"
#include "RouteScript.h"
#include "WayOut.h"
#include "game/items/InventorySystem.h"

namespace {

using scenario::BundledGame;

constexpr const char* kBoard = "DotClueBoard/Dot";
const char* const kRows[] = {"DotUpp", "DotMitt", "DotNer"};

// The panel buttons the board's lit dots name: Dot1-9 go row by row, as the buttons do.
std::vector<std::string> buttonsSeen(const BundledGame& g) {
    std::vector<std::string> out;
    for (const auto& e : g.engine.trace().of("sight")) {
        if (e.name.rfind(kBoard, 0) != 0) continue;
        const int dot = std::stoi(e.name.substr(std::string(kBoard).size()));
        out.push_back(kRows[(dot - 1) / 3] + std::to_string((dot - 1) % 3 + 1));
    }
    return out;
}

TEST(DotCodeBySight, ThePlayerReadsTheBoardForAnotherSeedAndTakesTheSafeKey) {
    std::set<std::vector<std::string>> codes;
    for (const uint64_t seed : {3u, 4u, 7u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BundledGame g(seed);
        ASSERT_TRUE(g.toFirstMorning(0.05));
        ASSERT_TRUE(scenario::leaveTheStartRoom(g));
        // South, then west along the south half with his face to the south, to the panel.
        g.walk("0 1", 0.83);
        g.walk("1 0", 2.0);
        g.walk("0 1", 0.23);
        g.walk("1 0", 1.3);
        ASSERT_TRUE(g.onScreen("DotCanvas/DotButtons")) << "at the panel";
        EXPECT_TRUE(buttonsSeen(g).empty()) << "the board is behind him";

        g.input("swipe SwipeArea 720 0 over 0.5", 0.8);  // round to the north, to the board
        const std::vector<std::string> buttons = buttonsSeen(g);
        ASSERT_EQ(buttons.size(), 3u) << "one lit dot a row";
        for (int row = 0; row < 3; ++row) EXPECT_EQ(buttons[row].rfind(kRows[row], 0), 0u) << buttons[row];
        codes.insert(buttons);

        for (const auto& b : buttons) g.press(b, 0.5);
        EXPECT_EQ(g.count("sound", "paintingSlide"), 1u) << "the painting slides aside";

        // Back to the south, out from the wall, to the painting, and facing it.
        g.input("swipe SwipeArea -720 0 over 0.5", 0.8);
        g.walk("-1 0", 0.2);
        g.walk("0 1", 0.49);
        g.input("swipe SwipeArea 360 0 over 0.5", 0.8);
        g.press("PickUpButton", 0.5);
        EXPECT_EQ(g.count("show", "ItemCanvas/Labels/safekeyText"), 1u);
        EXPECT_TRUE(g.controller()->get<InventorySystem>()->handsafekey);
        EXPECT_FALSE(g.find("SafeKey")) << "taken off its hook";
        EXPECT_EQ(g.count("capture"), 0u);
    }
    EXPECT_GT(codes.size(), 1u) << "the seeds draw other codes";
}

TEST(DotCodeBySight, TheRouteScriptLooksAtTheBoardBeforeItPressesWhatTheBoardShows) {
    const std::string script = scenario::bundledFile("scripts/dot-code.txt");
    std::vector<std::string> pressed;
    double firstPress = 0;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string time, verb, control;
        fields >> time >> verb >> control;
        if (verb != "press" || control.rfind("Dot", 0) != 0) continue;
        if (pressed.empty()) firstPress = std::stod(time);
        pressed.push_back(control);
    }
    BundledGame g;
    scenario::playRoute(g, script, {{"DifficultyData", 4}, {"introOnOff", 1}});
    g.runTo(firstPress);
    EXPECT_EQ(buttonsSeen(g), pressed) << "the default seed's presses are the lit dots he has seen";
    for (const auto& e : g.engine.trace().of("sight")) {
        if (e.name.rfind(kBoard, 0) == 0) {
            EXPECT_GT(e.t, g.first("show", "DotCanvas/DotButtons")) << "from the panel";
        }
    }
}

}  // namespace
