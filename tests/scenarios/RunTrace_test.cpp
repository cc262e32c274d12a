// The runner's trace on the bundled game: what is printed and read costs, what nobody asks for does
// not; the summary reads its kinds as they come and nothing is kept.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "BundledGame.h"
#include "app/Summary.h"
#include "engine/render/SightTrace.h"

namespace {

struct RunnerTrace {
    scenario::BundledGame game;
    app::RunSummary summary;
    std::ostringstream out;

    explicit RunnerTrace(std::set<std::string> filter) {
        auto& trace = game.engine.trace();
        trace.setOutput(&out, false);
        trace.setFilter(std::move(filter));
        summary.follow(trace);
    }
    uint64_t sightRays() { return game.engine.module<engine::SightTrace>()->raysCast(); }
};

TEST(RunTrace, TheSightTraceCastsOnlyWhenItsLinesArePrintedAndTheSummaryKeepsNoEvents) {
    RunnerTrace scenes({"scene"});
    ASSERT_TRUE(scenes.game.playRoad());
    scenes.game.runTo(95.0);
    EXPECT_EQ(scenes.sightRays(), 0u) << "sight lines are neither printed nor read";
    EXPECT_EQ(scenes.out.str(), "0.000 scene Splash\n14.517 scene Menu\n18.017 scene Scene\n");
    EXPECT_TRUE(scenes.game.engine.trace().events().empty());
    EXPECT_EQ(scenes.summary.describe(),
              "2 days played, 1 capture (hexinaTakePlayer), still playing (stopped in \"Scene\")")
        << "read off the mornings, the capture and the scenes, none of them printed but the scenes";

    RunnerTrace sights({"sight"});
    ASSERT_TRUE(sights.game.playRoad());
    sights.game.runTo(70.0);
    EXPECT_GT(sights.sightRays(), 0u);
    EXPECT_NE(sights.out.str().find(" sight "), std::string::npos);
}

}  // namespace
