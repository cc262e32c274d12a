// Trace lines: the stable text and JSON forms, filters, and log lines.
#include <sstream>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

// Checks how trace events are written out and which of them reach the output, the kept list and a
// reader. The table pairs an event with its exact text and JSON lines, so a change in either form
// fails here. The other tests emit through a live engine, whose clock stamps the events, and
// compare the printed stream with what the trace kept. Filter, keeping and readers are separate
// settings, and a kind is wanted as soon as one of them calls for it.
struct TraceLineCase {
    const char* name;
    engine::TraceEvent event;
    const char* text;
    const char* json;
};

class TraceLines : public ::testing::TestWithParam<TraceLineCase> {};

TEST_P(TraceLines, HaveOneStableForm) {
    EXPECT_EQ(engine::Trace::formatText(GetParam().event), GetParam().text);
    EXPECT_EQ(engine::Trace::formatJson(GetParam().event), GetParam().json);
}

// Text times have three decimals, while JSON drops the trailing zeros but keeps one decimal:
// 4.0004 becomes 4.000 and 4.0. An empty name or detail is left out of both forms. In QuotedText
// the quotes are escaped once by quote() and again by the JSON form, hence the three backslashes.
INSTANTIATE_TEST_SUITE_P(
    Trace, TraceLines,
    ::testing::Values(
        TraceLineCase{"Scene",
                      {12.34, "scene", "Menu", ""},
                      "12.340 scene Menu",
                      R"({"t":12.34,"kind":"scene","name":"Menu"})"},
        TraceLineCase{"Sound",
                      {95.1, "sound", "doorOpen", "Door3"},
                      "95.100 sound doorOpen Door3",
                      R"({"t":95.1,"kind":"sound","name":"doorOpen","detail":"Door3"})"},
        TraceLineCase{
            "QuotedText",
            {81, "text", "Canvas/Hints/T", engine::Trace::quote("You need \"a\" key")},
            R"(81.000 text Canvas/Hints/T "You need \"a\" key")",
            R"({"t":81.0,"kind":"text","name":"Canvas/Hints/T","detail":"\"You need \\\"a\\\" key\""})"},
        TraceLineCase{"Log",
                      {4.0004, "log", "", "error: x"},
                      "4.000 log error: x",
                      R"({"t":4.0,"kind":"log","detail":"error: x"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trace, TheRunsUnscaledClockStampsEventsAndAFilterPicksKinds) {
    engine::Engine e;
    std::ostringstream out;
    e.trace().setOutput(&out, false);
    e.trace().setFilter({"scene", "timescale"});
    e.setTimeScale(0);
    // Thirty frames at 60 a second make 0.5 s on the unscaled clock, though the time scale is 0;
    // the scene line below carries that stamp.
    e.runFrames(30);
    e.trace().emit("sound", "bell");
    e.trace().emit("scene", "Menu");
    engine::logError("quiet");
    EXPECT_EQ(out.str(), "0.000 timescale 0\n0.500 scene Menu\n");
    EXPECT_EQ(e.trace().events().size(), 4u);  // every event is kept; the filter is for the output
    EXPECT_EQ(e.trace().of("log").at(0).detail, "error: quiet");
}

TEST(Trace, DebugLinesAreTheirOwnKindAndStayOutOfTheLog) {
    engine::Engine e;
    engine::logDebug("Now Move On!!");
    engine::logInfo("said");
    ASSERT_EQ(e.trace().of("debug").size(), 1u);
    EXPECT_EQ(e.trace().of("debug").at(0).detail, "Now Move On!!");
    ASSERT_EQ(e.trace().of("log").size(), 1u);
    // An info line is kept as it was said, with no level in front, unlike the "error: " of an
    // error line.
    EXPECT_EQ(e.trace().of("log").at(0).detail, "said");
}

TEST(Trace, JsonLinesKeepSwedishLettersAsUtf8) {
    // A reader of the JSON lines greps for the words as they are written, not for escapes.
    const engine::TraceEvent e{7.5, "text", "Canvas/Hints/Nyckel",
                               engine::Trace::quote("Hämta nyckeln på bänken, Åke! Öppna")};
    EXPECT_EQ(
        engine::Trace::formatJson(e),
        R"({"t":7.5,"kind":"text","name":"Canvas/Hints/Nyckel","detail":"\"Hämta nyckeln på bänken, Åke! Öppna\""})");
}

// What is wanted is what is printed, kept or read: a kind nobody asks for is not even made.
TEST(Trace, WantsOnlyTheKindsThatArePrintedKeptOrRead) {
    engine::Engine e;
    auto& trace = e.trace();
    trace.setKeepEvents(false);
    EXPECT_FALSE(trace.wants("sight")) << "no output, nothing kept, no reader";
    std::vector<std::string> read;
    // The reader brings its own list of kinds, which the output filter does not narrow.
    trace.addReader({"scene", "capture"},
                    [&](const engine::TraceEvent& ev) { read.push_back(ev.kind + " " + ev.name); });
    EXPECT_TRUE(trace.wants("scene"));
    EXPECT_FALSE(trace.wants("sight"));

    std::ostringstream out;
    trace.setOutput(&out, false);
    trace.printOnlyWhenAsked("position");
    EXPECT_TRUE(trace.wants("sight")) << "unfiltered, every kind is printed";
    EXPECT_FALSE(trace.wants("position")) << "but one printed only when asked for";
    // No filter names this kind yet, so the line is dropped and only the sound is printed.
    trace.emit("position", "1 2 3");
    trace.emit("sound", "bell");
    EXPECT_EQ(out.str(), "0.000 sound bell\n");

    // Naming the kind in a filter is what asks for it.
    trace.setFilter({"position", "sound"});
    EXPECT_TRUE(trace.wants("position"));
    EXPECT_FALSE(trace.wants("sight"));
    EXPECT_TRUE(trace.wants("capture")) << "read, though not printed";
    trace.emit("position", "4 5 6");
    trace.emit("capture", "hexinaTakePlayer");
    // Not in the filter, so it stays out of the output, yet it still reaches the reader after the
    // capture.
    trace.emit("scene", "Menu");
    EXPECT_EQ(out.str(), "0.000 sound bell\n0.000 position 4 5 6\n");
    EXPECT_EQ(read, (std::vector<std::string>{"capture hexinaTakePlayer", "scene Menu"}));
    EXPECT_TRUE(trace.events().empty()) << "nothing kept";

    trace.setKeepEvents(true);
    EXPECT_TRUE(trace.wants("sight")) << "a kept trace wants everything";
}

}  // namespace
