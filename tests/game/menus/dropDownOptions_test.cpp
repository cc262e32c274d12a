// The difficulty toggles, the hunter choice and the difficulty label: what each difficulty does to
// the store, the toggles, the hunter choice and the figures.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "game/menus/dropDownOptions.h"
#include "game/shared/SettingsKeys.h"

using menus_test::MenuWorld;
namespace keys = game::keys;

namespace {

// Presses difficulties and hunter choices, by toggle or by calling the panel's handlers directly,
// and checks what reaches the store, the toggles and the two figures. This helper fetches the
// panel from the running menu; it does not check for a missing object, so it needs a world whose
// menu has loaded. Difficulty and hunter choice are separate keys that affect each other: extreme
// and practice force the hunters to 0, hard overrides only the figures, and easy and normal follow
// the stored choice.
dropDownOptions& panel(const MenuWorld& w) {
    return *w.at("Canvas/Difficulty")->get<dropDownOptions>();
}

TEST(Difficulty, PressingTheSelectedDifficultyAgainWritesNothing) {
    MenuWorld w;
    panel(w).SetNormalDiff();
    EXPECT_EQ(w.stored(keys::kDifficulty), 1);
    EXPECT_TRUE(panel(w).normalModeOn);
    EXPECT_FALSE(panel(w).easyModeOn);
    EXPECT_FALSE(w.toggle("Difficulty/Normal").interactable);
    EXPECT_TRUE(w.toggle("Difficulty/Easy").interactable);
    // Clears the trace so that the count below covers only the second press and the frames after
    // it.
    w.engine.trace().clear();
    panel(w).SetNormalDiff();
    // Several frames, so that a write repeated by per-frame code would be counted too.
    w.runFrames(3);
    EXPECT_EQ(w.writes(keys::kDifficulty), 0u);
}

TEST(Difficulty, TheFirstPressAfterALoadStoresEvenTheStoredChoice) {
    MenuWorld w({{keys::kDifficulty, 7}});  // a value no toggle shows: the panel leaves the toggles
    EXPECT_FALSE(panel(w).hardModeOn);
    w.engine.trace().clear();
    // No mode flag was set by the load, so the press counts as a change and writes exactly once.
    panel(w).SetHardDiff();
    EXPECT_EQ(w.writes(keys::kDifficulty), 1u);
    EXPECT_EQ(w.stored(keys::kDifficulty), 2);
}

TEST(Difficulty, PracticeLeavesTheHuntersOutAndKeepsTheChoiceAtBoth) {
    // Starts from 2, so the 0 read later must have been written by practice.
    MenuWorld w({{keys::kHunters, 2}});
    w.flip("Difficulty/Practice");
    EXPECT_EQ(w.stored(keys::kDifficulty), 4);
    EXPECT_FALSE(w.shown("ShotgunSound"));
    w.runFrames(1);
    EXPECT_FALSE(w.shown("Canvas/ChooseEnemy"));
    EXPECT_FALSE(w.shown("HexinaFigure"));
    EXPECT_FALSE(w.shown("GranpaFigure"));
    EXPECT_EQ(w.stored(keys::kHunters), 0);
    EXPECT_EQ(w.hunters().value(), 0);
    // Written again every frame while the panel is open.
    w.engine.settings().setInt(keys::kHunters, 1);
    // The 1 was put in the store behind the dropdown's back; a single frame is enough to force it
    // back to 0.
    w.runFrames(1);
    EXPECT_EQ(w.stored(keys::kHunters), 0);
    EXPECT_FALSE(w.shown("HexinaFigure") || w.shown("GranpaFigure"));

    // Leaving practice shows the choice again with both hunters.
    w.flip("Difficulty/Normal");
    // The store still has the 0 that practice forced, so normal shows both figures and the earlier
    // choice of 2 is not restored.
    w.runFrames(1);
    EXPECT_TRUE(w.shown("Canvas/ChooseEnemy"));
    EXPECT_EQ(w.hunters().value(), 0);
    EXPECT_TRUE(w.shown("HexinaFigure") && w.shown("GranpaFigure"));
    EXPECT_TRUE(w.hunters().interactable);
}

TEST(Difficulty, ExtremeForcesBothHuntersAndLocksTheChoice) {
    // Choice 1 hides GranpaFigure at the start, which makes its return under extreme visible.
    // Practice forces the same 0 but hides the figures and the chooser; extreme shows both and
    // only locks the dropdown.
    MenuWorld w({{keys::kHunters, 1}});
    EXPECT_FALSE(w.shown("GranpaFigure"));
    w.flip("Difficulty/Extreme");
    EXPECT_TRUE(w.shown("HexinaFigure") && w.shown("GranpaFigure"));
    w.runFrames(1);
    EXPECT_EQ(w.hunters().value(), 0);
    EXPECT_EQ(w.stored(keys::kHunters), 0);
    EXPECT_FALSE(w.hunters().interactable);
    EXPECT_TRUE(w.shown("Canvas/ChooseEnemy"));
}

TEST(Difficulty, HardShowsBothFiguresButLeavesTheStoredChoice) {
    MenuWorld w({{keys::kHunters, 2}});
    EXPECT_FALSE(w.shown("HexinaFigure"));
    w.flip("Difficulty/Hard");
    w.runFrames(1);
    EXPECT_TRUE(w.shown("HexinaFigure") && w.shown("GranpaFigure"));
    // Figures and store disagree here on purpose: 2 on its own would show GranpaFigure alone.
    EXPECT_EQ(w.stored(keys::kHunters), 2);
    EXPECT_EQ(w.hunters().value(), 2);
    EXPECT_TRUE(w.hunters().interactable);
}

TEST(Difficulty, EasyAndNormalShowTheFiguresOfTheStoredChoice) {
    for (int choice : {0, 1, 2, 5}) {
        MenuWorld w;
        // Both figures are hidden first, so any that shows afterwards was switched on by the
        // handler. With the unknown choice 5 both simply stay hidden.
        w.at("HexinaFigure")->setActive(false);
        w.at("GranpaFigure")->setActive(false);
        w.engine.settings().setInt(keys::kHunters, choice);
        panel(w).SetNormalDiff();
        // Choice 2 gives false for HexinaFigure and true for GranpaFigure; choice 5 is not known,
        // so both expectations are false.
        const bool known = choice >= 0 && choice <= 2;
        EXPECT_EQ(w.shown("HexinaFigure"), known && choice != 2) << choice;
        EXPECT_EQ(w.shown("GranpaFigure"), known && choice != 1) << choice;
    }
}

TEST(HunterChoice, TheOldWomanAloneSilencesTheShotgunForGood) {
    MenuWorld w;
    w.hunters().setValue(1);
    EXPECT_FALSE(w.shown("ShotgunSound"));
    EXPECT_FALSE(w.shown("GranpaFigure"));
    // Going back to both hunters brings the figure back but not the sound object.
    w.hunters().setValue(0);
    EXPECT_FALSE(w.shown("ShotgunSound"));
    EXPECT_TRUE(w.shown("GranpaFigure"));
}

TEST(HunterChoice, AStoredValueOutOfRangeLeavesTheDropdownAndFigures) {
    MenuWorld w({{keys::kHunters, 9}});
    EXPECT_EQ(w.hunters().value(), 0);
    EXPECT_TRUE(w.shown("HexinaFigure") && w.shown("GranpaFigure"));
    EXPECT_EQ(w.stored(keys::kHunters), 9);
}

TEST(DifficultyLabel, ShowsExactlyTheStoredDifficultysLabel) {
    MenuWorld w;
    const char* labels[] = {"EasyLabel", "NormalLabel", "HardLabel", "ExtremeLabel", "PracticeLabel"};
    // The order starts away from the default 0, so each step is a real change, and it ends on 2,
    // which is why HardLabel is the one left showing below.
    for (int d : {3, 1, 4, 0, 2}) {
        w.engine.settings().setInt(keys::kDifficulty, d);
        w.runFrames(1);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w.shown(std::string("Canvas/Labels/") + labels[i]), i == d) << d;
    }
    // 5 is one past the last difficulty.
    w.engine.settings().setInt(keys::kDifficulty, 5);
    w.runFrames(1);
    EXPECT_TRUE(w.shown("Canvas/Labels/HardLabel"));  // left as it was
}

}  // namespace
