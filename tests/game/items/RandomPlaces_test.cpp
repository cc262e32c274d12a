// The random item places: one place of each set switched on at the start, every place in turn.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/items/RandomDunkPlace.h"
#include "game/items/RandomKeyPlace.h"
#include "game/items/RandomKofotPlace.h"
#include "support/Fixture.h"

namespace {

// Each test builds a fresh world per seed, lets one frame pass and reads the number each component
// drew. That number is then compared with which place objects find() returns; every place starts
// inactive, and find() passes over inactive objects, so a hit means switched on.
const char* kPlacesScene = R"({"objects": [
  {"name": "Places", "components": [
     {"type": "RandomDunkPlace", "dunkPlace1": "@Dunk1", "dunkPlace2": "@Dunk2", "dunkPlace3": "@Dunk3",
      "dunkPlace4": "@Dunk4"},
     {"type": "RandomKeyPlace", "keyPlace1": "@Key1", "keyPlace2": "@Key2", "keyPlace3": "@Key3"},
     {"type": "RandomKofotPlace", "kofotPlace1": "@Kofot1", "kofotPlace2": "@Kofot2", "kofotPlace3": "@Kofot3"}]},
  {"name": "Dunk1", "active": false}, {"name": "Dunk2", "active": false},
  {"name": "Dunk3", "active": false}, {"name": "Dunk4", "active": false},
  {"name": "Key1", "active": false}, {"name": "Key2", "active": false}, {"name": "Key3", "active": false},
  {"name": "Kofot1", "active": false}, {"name": "Kofot2", "active": false}, {"name": "Kofot3", "active": false}
]})";

struct PlaceSet {
    const char* prefix;
    int places;
};
// The order must match the numbers array in the first test, and prefix plus 1..places must spell
// the scene's object names. The counts add up to the 10 places expected at its end.
const PlaceSet kSets[] = {{"Dunk", 4}, {"Key", 3}, {"Kofot", 3}};

}  // namespace

TEST(RandomPlaces, EachSetSwitchesOnExactlyTheDrawnPlaceAndEveryPlaceComesUp) {
    std::set<std::string> chosen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        fixture::World w;
        // Seeded before the load, so that a draw made at any point of the start-up already follows
        // this seed.
        w.engine.random().setSeed(seed);
        w.load(kPlacesScene);
        w.runFrames(1);
        auto places = w.find("Places");
        const int numbers[] = {places->get<RandomDunkPlace>()->number, places->get<RandomKeyPlace>()->number,
                               places->get<RandomKofotPlace>()->number};
        for (int s = 0; s < 3; ++s) {
            int on = 0;
            for (int p = 1; p <= kSets[s].places; ++p) {
                const std::string name = kSets[s].prefix + std::to_string(p);
                const bool shown = static_cast<bool>(w.find(name));
                EXPECT_EQ(shown, p == numbers[s]) << name;
                on += shown;
                if (shown) chosen.insert(name);
            }
            // Catches a number outside the range: a draw of 0 would leave all places off and
            // satisfy each comparison above, but the count would be 0.
            EXPECT_EQ(on, 1) << kSets[s].prefix;
        }
    }
    EXPECT_EQ(chosen.size(), 10u) << "every place of every set";
}

TEST(RandomPlaces, AMissingPlaceIsLoggedAndTheOtherSetsStillChoose) {
    bool sawMissing = false;
    for (uint64_t seed = 1; seed <= 30 && !sawMissing; ++seed) {
        fixture::World w;
        w.engine.random().setSeed(seed);
        w.load(R"({"objects": [
          {"name": "Places", "components": [
             {"type": "RandomKeyPlace", "keyPlace1": "@Key1", "keyPlace3": "@Key3"},
             {"type": "RandomKofotPlace", "kofotPlace1": "@K1", "kofotPlace2": "@K2", "kofotPlace3": "@K3"}]},
          {"name": "Key1", "active": false}, {"name": "Key3", "active": false},
          {"name": "K1", "active": false}, {"name": "K2", "active": false}, {"name": "K3", "active": false}]})");
        w.runFrames(1);
        // Only a draw of 2 hits the place left out of the scene; 1 and 3 have an object, so the
        // next seed is tried.
        if (w.find("Places")->get<RandomKeyPlace>()->number != 2) continue;
        sawMissing = true;
        EXPECT_TRUE(w.logged("keyPlace2"));
        EXPECT_TRUE(w.find("K1") || w.find("K2") || w.find("K3"));
    }
    // Without this the test would pass unchecked if no seed drew 2.
    EXPECT_TRUE(sawMissing);
}
