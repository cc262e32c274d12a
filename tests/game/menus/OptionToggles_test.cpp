// The stored switches beyond their round trip: values out of range, the per-frame mirrors, and the
// nightmare switch's picture and music.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "game/shared/SettingsKeys.h"

using menus_test::MenuWorld;
namespace keys = game::keys;

namespace {

// Puts integers in the store, either before the menu starts or while it runs, and checks that the
// toggles, picture and music objects agree with them. Ghost and Intro are on at 0, while Fog,
// Locks and Nightmare are on at 1. Most switches ignore any other number, but Nightmare treats
// every value except 0 as on.
TEST(StoredSwitches, ValuesOutOfRangeLeaveTheTogglesAsTheSceneSetThem) {
    MenuWorld w({{keys::kDuskmaidOnOff, 3},
                 {keys::kIntroOnOff, -1},
                 {keys::kFogOnOff, 2},
                 {keys::kTwoLocksOnOff, 7}});
    w.runFrames(2);
    EXPECT_TRUE(w.toggle("Ghost").isOn());
    EXPECT_TRUE(w.shown("DuskmaidFigure"));
    EXPECT_TRUE(w.toggle("Intro").isOn());
    EXPECT_FALSE(w.toggle("Fog").isOn());
    EXPECT_FALSE(w.toggle("Locks").isOn());
    EXPECT_EQ(w.stored(keys::kDuskmaidOnOff), 3);
    EXPECT_EQ(w.stored(keys::kFogOnOff), 2);
}

TEST(StoredSwitches, TheFogAndLocksTogglesFollowTheStoreEveryFrame) {
    MenuWorld w;
    // Written straight to the store, past the toggles' own handlers, so only the per-frame mirror
    // can turn them on.
    w.engine.settings().setInt(keys::kFogOnOff, 1);
    w.engine.settings().setInt(keys::kTwoLocksOnOff, 1);
    w.runFrames(1);
    EXPECT_TRUE(w.toggle("Fog").isOn());
    EXPECT_TRUE(w.toggle("Locks").isOn());
    w.engine.settings().setInt(keys::kFogOnOff, 0);
    w.runFrames(1);
    EXPECT_FALSE(w.toggle("Fog").isOn());
}

TEST(NightmareSwitch, ShowsOnForAnyValueButZeroAndBringsTheMenuInLine) {
    // A 2 would leave the fog toggle alone, but here it counts as on.
    MenuWorld w({{keys::kNightmareOnOff, 2}});
    w.runFrames(1);
    EXPECT_TRUE(w.toggle("Nightmare").isOn());
    EXPECT_EQ(w.picture(), "dark");
    EXPECT_TRUE(w.shown("NightmareMusic"));
    EXPECT_FALSE(w.shown("Music"));
}

TEST(NightmareSwitch, WithTheMusicOffItSwapsThePictureButStartsNoMusic) {
    // For the music switch a stored 1 means off. The Music object itself stays active throughout,
    // so only the missing NightmareMusic tells the two cases apart.
    MenuWorld w({{keys::kMusicOnOff, 1}});
    w.flip("Nightmare");
    EXPECT_EQ(w.stored(keys::kNightmareOnOff), 1);
    EXPECT_EQ(w.picture(), "dark");
    EXPECT_FALSE(w.shown("NightmareMusic"));
    EXPECT_TRUE(w.shown("Music"));
    w.flip("Nightmare");
    EXPECT_EQ(w.stored(keys::kNightmareOnOff), 0);
    EXPECT_EQ(w.picture(), "normal");
    EXPECT_FALSE(w.shown("NightmareMusic"));
}

TEST(NightmareSwitch, SwitchingBackRestoresTheMenuMusic) {
    MenuWorld w;
    // With the music on, the two music objects trade places: exactly one is active after each
    // flip.
    w.flip("Nightmare");
    EXPECT_TRUE(w.shown("NightmareMusic"));
    EXPECT_FALSE(w.shown("Music"));
    w.flip("Nightmare");
    EXPECT_FALSE(w.shown("NightmareMusic"));
    EXPECT_TRUE(w.shown("Music"));
    EXPECT_EQ(w.picture(), "normal");
}

}  // namespace
