// The runner's trace on the bundled game: what is printed and read costs, what nobody asks for does
// not; the summary reads its kinds as they come and nothing is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "BundledGame.h"
#include "RouteScript.h"
#include "app/Summary.h"
#include "engine/render/Area.h"
#include "engine/render/SightTrace.h"
#include "engine/ui/Text.h"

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

namespace {

struct WordsCase {
    const char* what;
    const char* script;  // a route script of the content
    scenario::Settings settings;
    std::set<std::string> leftOut;   // its lines at these times dropped
    double seconds;                  // played for so long
    std::vector<const char*> lines;  // shown with their words, in this order
};

std::vector<std::string> screenLines(const scenario::BundledGame& g) {
    std::vector<std::string> out;
    for (const auto& e : g.engine.trace().events())
        if (e.kind == "show" && !e.detail.empty()) out.push_back(e.name + " " + e.detail);
    return out;
}

// The words a player reads as he plays, on the lines that show them: labels, hints, messages.
TEST(RunTrace, ShownLabelsHintsAndMessagesSayTheirWords) {
    const scenario::Settings practice = {{"DifficultyData", 4}, {"introOnOff", 1}};
    const WordsCase cases[] = {
        {"the shed key's label, and the padlock without it",
         "scripts/generator.txt",
         {{"DifficultyData", 0}, {"hexinagrampsboth", 1}, {"introOnOff", 1}},
         {"36.5"},
         60.0,
         {"Hud/LockpickButton/HoldToPickLockText \"Hold to pick the lock\"",
          "ItemCanvas/Labels/shedkeyText \"Shed key\"",
          "ItemCanvas/Hints/NeedShedKeyText \"You need a key\""}},
        {"the vase filled at the barrel",
         "scripts/pedestals.txt",
         practice,
         {},
         50.0,
         {"ItemCanvas/Labels/vasText \"Vase\"",
          "ItemCanvas/Hints/VaseFullWaterText \"The vase is full of water\""}},
        {"the car's parts",
         "scripts/car.txt",
         {{"DifficultyData", 1}, {"hexinagrampsboth", 1}, {"introOnOff", 1}},
         {},
         45.0,
         {"CarPartsCanvas/SparkPlugText \"A spark plug\"", "CarPartsCanvas/ScrewText \"A screw\"",
          "CarPartsCanvas/FuelText \"A can of petrol\""}},
        {"the ghost's farewell",
         "scripts/cradle.txt",
         practice,
         {},
         80.0,
         {"ItemCanvas/Labels/teddyText \"Teddy bear\"",
          "ItemCanvas/Messages/DuskmaidGoneText \"She has found peace\""}},
    };
    for (const auto& c : cases) {
        scenario::BundledGame g;
        scenario::playRoute(g, scenario::withoutLines(scenario::bundledFile(c.script), c.leftOut),
                            c.settings);
        g.runSeconds(c.seconds);
        const auto shown = screenLines(g);
        auto at = shown.begin();
        for (const char* line : c.lines) {
            at = std::find(at, shown.end(), line);
            EXPECT_NE(at, shown.end()) << c.what << ": " << line;
            if (at == shown.end()) break;
        }
    }
}

}  // namespace

namespace {

// The plan's areas are the scene's: every name HOUSE.md gives an area (in backticks, first in its
// table row) has its box, and every box's name is one of them.
TEST(RunTrace, ThePlansAreasAreTheScenesAreas) {
    std::set<std::string> planned;
    std::istringstream plan(scenario::bundledFile("HOUSE.md"));
    for (std::string line; std::getline(plan, line);)
        if (line.rfind("| `", 0) == 0) planned.insert(line.substr(3, line.find('`', 3) - 3));
    scenario::BundledGame g;
    ASSERT_TRUE(g.start("Scene"));
    std::set<std::string> boxed;
    for (const auto& o : g.engine.objects())
        if (auto area = o->get<engine::Area>()) boxed.insert(area->areaName);
    EXPECT_EQ(boxed, planned);
    EXPECT_EQ(planned.size(), 19u);
}

}  // namespace

namespace {

// Every text a scene of the game puts on the screen holds the words a player reads there.
TEST(RunTrace, EveryTextOfTheBundledScenesHoldsItsWords) {
    for (const char* scene : {"Splash", "Menu", "Scene", "EndScene"}) {
        scenario::BundledGame g;
        ASSERT_TRUE(g.start(scene));
        size_t texts = 0;
        for (const auto& o : g.engine.objects())
            if (auto text = o->get<engine::Text>()) {
                ++texts;
                EXPECT_FALSE(text->text().empty()) << scene << ": " << o->path();
            }
        EXPECT_GT(texts, 0u) << scene;
    }
}

}  // namespace
