// The ghost's gaze takes the player where he stands still for her: her two side lines reach his
// body over the zones round his feet (the pond's wading volume), as on open ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/BundledGame.h"

namespace ghostgaze {

using engine::Vec3;

struct Spot {
    const char* where;
    float x, z, yaw;
    // Unseen in practice, the old man still walks his round, and a touch of his sends her away.
    uint64_t seed = 1;
};

const std::vector<Spot>& spots() {
    static const std::vector<Spot> list = {
        {"the gravel yard", 8, -6, 90},
        {"the hiding grounds", 0, -45, 90},
        {"the pond", 13, 9, 90},
        {"the note's table", 1, -8.1f, 180},
        {"the start room's door", 0, -3.5f, 270},
        // Facing the yard she stands on the gravel, her side lines crossing the ground floor's zone.
        {"the note's table facing the yard", 1, -8.1f, 90},
        // There the unseen old man sees him through the house's open east side and comes to him;
        // on seed 2 his way does not pass through her.
        {"the start room's door facing the yard", 0, -3.5f, 60, 2},
        // The spot 8 m before him falls on the low night sound's slab across the gravel.
        {"the gravel yard facing north over the night sound's line", 8, -12, 0},
    };
    return list;
}

TEST(GhostGaze, HerGazeTakesHimAtEverySpot) {
    for (const Spot& spot : spots()) {
        scenario::PracticeMorning g(spot.seed);  // practice: no hunter seen, and the ghost on
        ASSERT_TRUE(g.started);
        auto player = g.find("Player");
        player->transform().setPosition(Vec3(spot.x, 0.88f, spot.z));
        player->transform().setRotation(engine::math::euler({0.0f, spot.yaw, 0.0f}));
        EXPECT_TRUE(g.runUntil([&] { return g.count("capture", "duskmaidTakePlayer") > 0; }, 90.0))
            << spot.where << ": her gaze never took him";
    }
}

}  // namespace ghostgaze
