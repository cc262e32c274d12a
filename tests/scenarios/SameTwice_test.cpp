// Every road through the game, played twice from a fresh install with its seed and script, writes
// the same trace byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BundledGame.h"

namespace {

std::vector<scenario::Road> everyRoad() {
    auto roads = scenario::captureRoads();
    for (auto& road : scenario::endingRoads()) roads.push_back(std::move(road));
    return roads;
}

class SameTwice : public testing::TestWithParam<scenario::Road> {};

TEST_P(SameTwice, GivesTheSameTrace) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        scenario::BundledGame g;
        GetParam().play(g);
        run = g.lines();
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) ASSERT_EQ(runs[0][i], runs[1][i]) << "line " << i;
    EXPECT_GT(runs[0].size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Roads, SameTwice, testing::ValuesIn(everyRoad()),
                         [](const testing::TestParamInfo<scenario::Road>& info) {
                             return scenario::testName(info.param.name);
                         });

}  // namespace
