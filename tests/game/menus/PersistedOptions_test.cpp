// Every stored option goes through its control to the store and comes back from the store to the
// control when the panel opens again; a fresh installation reads the defaults.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "engine/render/RenderSettings.h"
#include "game/shared/SettingsKeys.h"

using menus_test::MenuWorld;
namespace keys = game::keys;

namespace {

// Checks each option in two halves: a control is worked and the store read, then a new menu is
// started with that value and the control read. Each half has its own MenuWorld, seeded with key
// and value pairs, so the second half depends on the store alone. The first half starts from a
// different value, because a control that already shows the choice would prove nothing. The first
// test covers a store with no values at all.
TEST(PersistedOptions, AFreshInstallationReadsTheDefaults) {
    MenuWorld w;
    w.runFrames(2);
    EXPECT_TRUE(w.toggle("Difficulty/Easy").isOn());  // Easy
    EXPECT_TRUE(w.shown("Canvas/ChooseEnemy"));
    EXPECT_EQ(w.hunters().value(), 0);  // both hunters
    EXPECT_TRUE(w.shown("HexinaFigure") && w.shown("GranpaFigure"));
    EXPECT_TRUE(w.toggle("Ghost").isOn());
    EXPECT_TRUE(w.shown("DuskmaidFigure"));
    EXPECT_TRUE(w.toggle("Intro").isOn());
    EXPECT_FALSE(w.toggle("Fog").isOn());
    EXPECT_FALSE(w.toggle("Locks").isOn());
    EXPECT_FALSE(w.toggle("Nightmare").isOn());
    EXPECT_EQ(w.picture(), "normal");
    EXPECT_TRUE(w.shown("Music"));
    EXPECT_FALSE(w.shown("NightmareMusic"));
    EXPECT_TRUE(w.toggle("Quality/High").isOn());
    EXPECT_FALSE(w.toggle("Quality/Low").isOn());
    // Stored value and level run opposite ways: a stored 0 is the high quality at level 1, a
    // stored 1 the low quality at level 0.
    EXPECT_EQ(engine::renderSettings().qualityLevel(), 1);  // the high level
    EXPECT_TRUE(w.shown("Canvas/Labels/EasyLabel"));
    // An unwritten key reads 0, so 0 has to mean the default for each of these options: easy, both
    // hunters, ghost and intro on, fog, locks and nightmare off, high quality.
    for (const char* key :
         {keys::kDifficulty, keys::kHunters, keys::kDuskmaidOnOff, keys::kIntroOnOff, keys::kFogOnOff,
          keys::kTwoLocksOnOff, keys::kNightmareOnOff, keys::kGraphSettings})
        EXPECT_EQ(w.stored(key), 0) << key;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(w.logs().empty()) << w.logs().front();
}

TEST(PersistedOptions, EachDifficultyRoundTripsThroughItsToggle) {
    const char* toggles[] = {"Difficulty/Easy", "Difficulty/Normal", "Difficulty/Hard", "Difficulty/Extreme",
                             "Difficulty/Practice"};
    const char* labels[] = {"EasyLabel", "NormalLabel", "HardLabel", "ExtremeLabel", "PracticeLabel"};
    for (int d = 0; d < 5; ++d) {
        {
            // The starting difficulty must differ from d, since the selected toggle is locked and
            // pressing it again writes nothing. Normal (1) starts from 2, the other four start
            // from 1.
            MenuWorld w({{keys::kDifficulty, d == 1 ? 2 : 1}});
            w.flip(toggles[d]);
            EXPECT_EQ(w.stored(keys::kDifficulty), d);
            EXPECT_TRUE(w.toggle(toggles[d]).isOn()) << d;
        }
        MenuWorld w({{keys::kDifficulty, d}});
        for (int other = 0; other < 5; ++other) {
            EXPECT_EQ(w.toggle(toggles[other]).isOn(), other == d) << d << " " << other;
            // The chosen toggle is the one that cannot be pressed; the other four stay open.
            EXPECT_EQ(w.toggle(toggles[other]).interactable, other != d) << d << " " << other;
            EXPECT_EQ(w.shown(std::string("Canvas/Labels/") + labels[other]), other == d)
                << d << " " << other;
        }
    }
}

TEST(PersistedOptions, TheHunterChoiceRoundTripsThroughTheDropdown) {
    for (int choice : {1, 2, 0}) {
        {
            // Starts on another entry so that setValue is a real change: choice 0 starts from 2,
            // choices 1 and 2 start from 0.
            MenuWorld w({{keys::kHunters, choice == 0 ? 2 : 0}});
            w.hunters().setValue(choice);
            EXPECT_EQ(w.stored(keys::kHunters), choice);
        }
        MenuWorld w({{keys::kHunters, choice}});
        EXPECT_EQ(w.hunters().value(), choice);
        // Choice 0 shows both figures, 1 only HexinaFigure and 2 only GranpaFigure.
        EXPECT_EQ(w.shown("HexinaFigure"), choice != 2);
        EXPECT_EQ(w.shown("GranpaFigure"), choice != 1);
    }
}

// The switches: which key, whether the stored value for on is 0 or 1, and what else follows.
struct Switch {
    const char* control;
    const char* key;
    // Only 0 or 1, because the test works out the off value as 1 - onValue.
    int onValue;
    // A null pointer means there is no such object, and the test then skips the visibility checks.
    const char* follower;  // an object shown exactly while the switch is on, or none
};

TEST(PersistedOptions, EverySwitchRoundTripsThroughItsToggle) {
    const Switch switches[] = {{"Ghost", keys::kDuskmaidOnOff, 0, "DuskmaidFigure"},
                               {"Intro", keys::kIntroOnOff, 0, nullptr},
                               {"Fog", keys::kFogOnOff, 1, nullptr},
                               {"Locks", keys::kTwoLocksOnOff, 1, nullptr},
                               {"Nightmare", keys::kNightmareOnOff, 1, "NightmareMusic"}};
    for (const auto& s : switches) {
        for (bool on : {true, false}) {
            // Fog has onValue 1, so on is 1 and off is 0. Ghost has onValue 0, so on is 0 and off
            // is 1 - 0 = 1.
            const int value = on ? s.onValue : 1 - s.onValue;
            {
                // Seeds the opposite value, so that one flip should arrive at the wanted state.
                // The assertion below confirms that start before the flip.
                MenuWorld w({{s.key, 1 - value}});
                ASSERT_NE(w.toggle(s.control).isOn(), on) << s.control;
                w.flip(s.control);
                EXPECT_EQ(w.stored(s.key), value) << s.control << " " << on;
                if (s.follower) {
                    EXPECT_EQ(w.shown(s.follower), on) << s.control << " " << on;
                }
            }
            MenuWorld w({{s.key, value}});
            // The fog and locks toggles follow the store frame by frame, so they get a frame
            // before they are read.
            w.runFrames(1);
            EXPECT_EQ(w.toggle(s.control).isOn(), on) << s.control << " " << on;
            if (s.follower) {
                EXPECT_EQ(w.shown(s.follower), on) << s.control << " " << on;
            }
            // Showing a stored value must not change it.
            EXPECT_EQ(w.stored(s.key), value) << s.control << " " << on;
        }
    }
}

TEST(PersistedOptions, TheQualityRoundTripsThroughItsToggles) {
    {
        MenuWorld w;
        w.flip("Quality/Low");
        EXPECT_EQ(w.stored(keys::kGraphSettings), 1);
        EXPECT_EQ(engine::renderSettings().qualityLevel(), 0);
    }
    {
        // The same stored 1 that the press above produced, now read by a new menu.
        MenuWorld w({{keys::kGraphSettings, 1}});
        EXPECT_TRUE(w.toggle("Quality/Low").isOn());
        EXPECT_EQ(engine::renderSettings().qualityLevel(), 0);
        // The high toggle still shows on (there is no group to turn it off); a press turns it over and
        // its handler turns it on again as the chosen one.
        w.flip("Quality/High");
        EXPECT_TRUE(w.toggle("Quality/High").isOn());
        EXPECT_EQ(w.stored(keys::kGraphSettings), 0);
        EXPECT_EQ(engine::renderSettings().qualityLevel(), 1);
    }
}

}  // namespace
