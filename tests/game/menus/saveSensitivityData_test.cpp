// The sensitivity holder stores its value as a whole number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/menus/saveSensitivityData.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

// Gives a lone holder component a float, calls SaveData and reads the integer back from the
// settings. Values that fit lose their fraction and log nothing; values that do not fit leave the
// stored number alone and log a message.
TEST(SensitivityHolder, StoresTheValueWithItsFractionDropped) {
    struct Case {
        float value;
        int stored;
    };
    // The cut goes toward zero, so -3.7 becomes -3 and not -4.
    for (const Case c : {Case{150.9f, 150}, Case{0.5f, 0}, Case{42.0f, 42}, Case{-3.7f, -3}}) {
        fixture::World w;
        w.load(
            R"({ "objects": [ { "name": "Holder", "components": [ { "type": "saveSensitivityData" } ] } ] })");
        auto holder = w.find("Holder")->get<saveSensitivityData>();
        holder->sliderValue = c.value;
        holder->SaveData();
        EXPECT_EQ(w.engine.settings().getInt(game::keys::kSensitivity), c.stored) << c.value;
        EXPECT_TRUE(w.logs().empty());
    }
}

TEST(SensitivityHolder, AValueTheStoreCannotHoldKeepsTheStoredOne) {
    // NaN and infinity have no integer value, and 3e9 is above 2147483647, the largest 32-bit int.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e9f}) {
        fixture::World w;
        w.load(
            R"({ "objects": [ { "name": "Holder", "components": [ { "type": "saveSensitivityData" } ] } ] })");
        // A known number is stored first, so that keeping it can be told from writing 0.
        w.engine.settings().setInt(game::keys::kSensitivity, 120);
        auto holder = w.find("Holder")->get<saveSensitivityData>();
        holder->sliderValue = bad;
        holder->SaveData();
        EXPECT_EQ(w.engine.settings().getInt(game::keys::kSensitivity), 120) << bad;
        // The message names both the object and the field.
        EXPECT_TRUE(w.logged("Holder: saveSensitivityData.sliderValue")) << bad;
    }
}

}  // namespace
