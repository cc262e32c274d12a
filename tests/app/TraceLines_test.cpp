// The runner's trace as a reader meets it: every example line README gives is one the runner
// prints, and a walk through the plan names its areas in the plan's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Runner.h"

namespace {

namespace fs = std::filesystem;

// A line without its time: the examples are real lines, their times are the runs' own.
std::string untimed(const std::string& line) {
    // The anchor limits the match to a leading time with exactly three decimals and one space:
    // "12.345 area Moat" becomes "area Moat", and a line without such a time comes back unchanged.
    static const std::regex timed(R"(^\d+\.\d{3} )");
    return std::regex_replace(line, timed, "");
}

// A closing newline adds no empty last entry, but blank lines inside the text are kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

struct Runs {
    std::string road, train, walk;  // stdout of each
};

class TraceLines : public runner::Scratch {
protected:
    // The main road, the train escape and the walk through the areas, run once for the file's tests.
    const Runs& runs() {
        // The first test to ask starts the runs, and later tests in the same process get the
        // stored result. Only strings are kept, because the scratch folder the runs wrote to is
        // removed along with that first test's fixture.
        static const Runs all = [this] {
            Runs r;
            // Each run is waited for and its output read before the next starts, as all three
            // write to the same stdout.txt.
            r.road = run({}).out;
            const fs::path practice = dir / "practice.txt", noGhost = dir / "practice-noghost.txt";
            runner::writeFile(practice, "DifficultyData=4\nintroOnOff=1\n");
            runner::writeFile(noGhost, "DifficultyData=4\nintroOnOff=1\nduskmaidOnOff=1\n");
            const std::string scripts = std::string(HEXHOUSE_CONTENT_DIR) + "/scripts/";
            r.train = run({"--scene", "Scene", "--script", scripts + "train.txt", "--settings",
                           practice.string(), "--stop", "111"})
                          .out;
            r.walk = run({"--scene", "Scene", "--script", scripts + "areas.txt", "--settings",
                          noGhost.string(), "--stop", "170", "--filter", "area,position,show"})
                         .out;
            return r;
        }();
        return all;
    }
};

TEST_F(TraceLines, EveryExampleLineOfTheReadmeIsOneTheRunnerPrints) {
    std::set<std::string> printed;
    // The set merges lines that differ only in their time, so an example may match any of the
    // three runs at any moment.
    for (const auto* out : {&runs().road, &runs().train, &runs().walk})
        for (const auto& line : linesOf(*out)) printed.insert(untimed(line));

    const std::string readme = runner::readFile(fs::path(HEXHOUSE_CONTENT_DIR) / ".." / "README.md");
    std::vector<std::string> examples;
    // The group leaves out the backquotes. The last part also matches line breaks, so an example
    // wrapped over two README lines keeps its break and equals no printed line.
    static const std::regex quotedLine(R"(`(\d+\.\d{3} [a-z]+ [^`]*)`)");
    for (std::sregex_iterator it(readme.begin(), readme.end(), quotedLine), end; it != end; ++it)
        examples.push_back((*it)[1]);
    // Summary lines stand in an indented block and carry no time, so they are found by their
    // prefix and lose only the four spaces.
    for (const auto& line : linesOf(readme))
        if (line.rfind("    summary: ", 0) == 0) examples.push_back(line.substr(4));
    // Without this floor, a change in how the README quotes its examples could leave the list
    // empty and the loop below would pass having checked nothing.
    EXPECT_GE(examples.size(), 13u) << "the examples were found";
    for (const auto& example : examples) EXPECT_TRUE(printed.count(untimed(example))) << example;
}

TEST_F(TraceLines, TheWalkNamesEveryAreaItCrossesInThePlansOrder) {
    std::vector<std::string> areas;
    size_t positions = 0;
    for (const auto& line : linesOf(runs().walk)) {
        const auto rest = untimed(line);
        if (rest.rfind("area ", 0) == 0) areas.push_back(rest.substr(5));
        if (rest.rfind("position Player ", 0) == 0) ++positions;
    }
    // An area entered again is listed again, so the way back out of a dead end counts too: 30
    // entries for 16 different areas.
    const std::vector<std::string> walked = {"House ground floor",
                                             "North wing",
                                             "House ground floor",
                                             "West path",
                                             "Devices yard",
                                             "Creature path",
                                             "Creatures' grounds",
                                             "Creature path",
                                             "Devices yard",
                                             "West path",
                                             "House ground floor",
                                             "South yard",
                                             "Hiding grounds",
                                             "South yard",
                                             "Cellar",
                                             "South yard",
                                             "House ground floor",
                                             "Gravel yard",
                                             "Heli pad",
                                             "Gravel yard",
                                             "Armoury",
                                             "Gravel yard",
                                             "Moat path",
                                             "Moat",
                                             "Nursery",
                                             "Moat",
                                             "Moat path",
                                             "Gravel yard",
                                             "House ground floor",
                                             "Loft"};
    EXPECT_EQ(areas, walked);
    // Both ends count: seconds 0 to 170 make 171, so this number moves with the walk's --stop
    // value.
    EXPECT_EQ(positions, 171u) << "once a second, from the first frame to the stop";

    // Each area first met in the order of the plan's table.
    std::vector<std::string> planned;
    // Takes the name between the first backquotes of a table row: in "| `Moat` |" the closing one
    // is at 7, and 7 - 3 gives four characters. Heading and separator rows lack the opening
    // backquote and are skipped.
    for (const auto& line : linesOf(runner::readFile(fs::path(HEXHOUSE_CONTENT_DIR) / "HOUSE.md")))
        if (line.rfind("| `", 0) == 0) planned.push_back(line.substr(3, line.find('`', 3) - 3));
    std::vector<std::string> firsts;
    // The linear search keeps the order of first meeting, which a sorted set would lose.
    for (const auto& a : areas)
        if (std::find(firsts.begin(), firsts.end(), a) == firsts.end()) firsts.push_back(a);
    // This must stop the test, since the range below would otherwise run past the end of the
    // planned names.
    ASSERT_LE(firsts.size(), planned.size());
    // Only the start of the plan is compared, so areas listed after the walked ones are allowed,
    // but one skipped in between fails.
    EXPECT_EQ(firsts, std::vector<std::string>(planned.begin(), planned.begin() + firsts.size()));
    EXPECT_EQ(firsts.size(), 16u) << "every area a player reaches on foot and by the ladder";
}

}  // namespace
