// Replays the fuzzers' seed corpora and every input that once broke a reader; passing means
// no crash and no sanitizer report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/Feeders.h"

namespace {

// Each Target pairs a directory name with the feeder that takes that directory's files, and the
// suite at the end turns each pair into one test. A test reads every entry of its two directories
// whole, as binary, and hands the bytes straight to the feeder. The name is also the test's
// suffix, so it may hold only characters gtest accepts there.
struct Target {
    const char* name;
    void (*feed)(const uint8_t*, size_t);
};

class Replay : public testing::TestWithParam<Target> {};

TEST_P(Replay, EveryKeptInputLoadsOrIsRefusedCleanly) {
    const Target t = GetParam();
    int replayed = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path dir = std::filesystem::path(HEXHOUSE_FUZZ_DIR) / kind / t.name;
        // directory_iterator throws on a missing directory, and a target may have just one of the
        // two kinds.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string data = ss.str();
            SCOPED_TRACE(entry.path().string());
            t.feed(reinterpret_cast<const uint8_t*>(data.data()), data.size());
            ++replayed;
        }
    }
    // Without this count, a wrong path or an empty directory would pass with nothing fed.
    EXPECT_GT(replayed, 0) << "no seed inputs for " << t.name;
}

INSTANTIATE_TEST_SUITE_P(Readers, Replay,
                         testing::Values(Target{"scene", fuzzing::feedScene},
                                         Target{"settings", fuzzing::feedSettings},
                                         Target{"input_script", fuzzing::feedInputScript},
                                         Target{"template", fuzzing::feedTemplate},
                                         Target{"assets", fuzzing::feedAssets},
                                         Target{"project", fuzzing::feedProject}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
