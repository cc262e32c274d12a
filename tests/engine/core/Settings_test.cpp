// The settings store: round trip, damaged files, and saves that never leave a partial file.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTypes.h"

namespace fs = std::filesystem;

namespace {

// Drives the settings store against real files in a temporary folder and compares the bytes on
// disk with the values in memory. A test points a store at a path with setFile(), changes values,
// and lets flush(), the store's end or an engine event write them; readFile() then shows what
// arrived, giving an empty string for a file that cannot be opened. Much of the rest sets up
// obstacles, such as damaged lines, folders, links and names that are too long, and checks that
// the old content survives and the values stay readable in memory.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Binary mode, here and in readFile(), keeps "\r\n" and a byte order mark exactly as the test
// wrote them.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

struct Settings : ::testing::Test {
    engine::Engine e;  // for the log
    fs::path dir;
    Settings() {
        // The test's name is part of the path, so tests that run side by side in separate
        // processes do not share a folder.
        dir =
            fs::temp_directory_path() /
            ("settings_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an aborted run may have left before the folder is made anew.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Settings() override { fs::remove_all(dir); }
};

TEST_F(Settings, ValuesSurviveASaveAndALoad) {
    const fs::path file = dir / "deep" / "er" / "settings.txt";  // the folders do not exist yet
    {
        // The inner scope matters: nothing calls flush() here, so it is the end of the store that
        // writes the file and makes its folders.
        engine::SettingsStore s;
        s.setFile(file);
        EXPECT_TRUE(s.load().empty());  // no file yet: an empty store
        EXPECT_EQ(s.getInt("DifficultyData"), 0);
        s.setInt("DifficultyData", 2);
        s.setInt("Sound", -1);
        s.setInt("Key With Spaces", 7);
    }
    // Lines come out sorted by key, not in the order they were set: "Key With Spaces" was set last
    // and stands second.
    EXPECT_EQ(readFile(file), "DifficultyData=2\nKey With Spaces=7\nSound=-1\n");
    engine::SettingsStore back;
    back.setFile(file);
    EXPECT_TRUE(back.load().empty());
    EXPECT_EQ(back.getInt("DifficultyData"), 2);
    EXPECT_EQ(back.getInt("Sound"), -1);
    EXPECT_EQ(back.getInt("Key With Spaces"), 7);
    EXPECT_TRUE(back.hasKey("Sound"));
    back.deleteKey("Sound");
    EXPECT_FALSE(back.hasKey("Sound"));
    EXPECT_TRUE(back.flush());
    EXPECT_EQ(readFile(file), "DifficultyData=2\nKey With Spaces=7\n");
    back.deleteAll();
    EXPECT_TRUE(back.flush());
    EXPECT_EQ(readFile(file), "");
}

// A key with "=" could not be told from its value in a "key=value" line, and an empty one would
// leave nothing before the sign. Both are refused with a logged error and leave neither a trace
// entry nor a value.
TEST_F(Settings, EveryWriteIsTracedAndBadKeysAreRefused) {
    e.settings().setInt("Volume", 3);
    e.settings().setInt("a=b", 1);
    e.settings().setInt("", 1);
    ASSERT_EQ(e.trace().of("setting").size(), 1u);
    EXPECT_EQ(e.trace().of("setting")[0].name, "Volume=3");
    EXPECT_EQ(coretest::errorLogs(e).size(), 2u);
    EXPECT_EQ(e.settings().values().size(), 1u);
}

TEST_F(Settings, ADamagedFileKeepsItsGoodLinesAndItsOriginalBeside) {
    const fs::path file = dir / "settings.txt";
    const std::string original = "A=1\nbroken line\nB=x\r\n# a note\n\nC=3\r\nD=99999999999\n";
    writeFile(file, original);
    engine::SettingsStore s;
    s.setFile(file);
    const auto messages = s.load();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("settings.txt: line 2"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("line 3"), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("line 7"), std::string::npos) << messages[2];
    EXPECT_EQ(coretest::errorLogs(e).size(), 3u);
    EXPECT_EQ(s.values(), (std::map<std::string, int>{{"A", 1}, {"C", 3}}));

    fs::path bad = file;
    // Appended to the whole name, giving settings.txt.bad; replacing the extension would give
    // settings.bad.
    bad += ".bad";
    EXPECT_EQ(readFile(bad), original);
    s.setInt("E", 5);
    s.flush();
    // The save writes only the values, so the comment and the broken lines are gone from here. The
    // copy made at load time is the one place that still has them.
    EXPECT_EQ(readFile(file), "A=1\nC=3\nE=5\n");
    EXPECT_EQ(readFile(bad), original);
}

TEST_F(Settings, AStoreGivenAFileButNotLoadedReadsItBeforeItWrites) {
    const fs::path file = dir / "settings.txt";
    writeFile(file, "A=1\nB=2\n");
    {
        engine::SettingsStore s;
        s.setFile(file);
        s.setInt("C", 3);
        // Without a read first, this save would write C alone and lose A and B.
        EXPECT_TRUE(s.flush());
        EXPECT_EQ(s.getInt("A"), 1);
    }
    EXPECT_EQ(readFile(file), "A=1\nB=2\nC=3\n");
    {
        engine::SettingsStore s;
        s.setInt("B", 20);  // set while it had no file: newer than the file
        s.setInt("M", 5);
        s.setFile(file);
        // Asking for a value is enough to make the store read its file. A comes from there, while
        // B keeps the 20 set earlier instead of the file's 2.
        EXPECT_EQ(s.getInt("A"), 1);
        EXPECT_EQ(s.getInt("B"), 20);
    }
    EXPECT_EQ(readFile(file), "A=1\nB=20\nC=3\nM=5\n");

    // A damaged one is read the way load() reads it: good lines kept, the original set aside.
    writeFile(file, "A=1\nbroken\n");
    {
        engine::SettingsStore s;
        s.setFile(file);
        // Deleting a key that is not there must not upset the read or the save that follow.
        s.deleteKey("Nope");
        s.setInt("B", 2);
    }
    EXPECT_EQ(readFile(file), "A=1\nB=2\n");
    EXPECT_EQ(readFile(fs::path(file) += ".bad"), "A=1\nbroken\n");
}

TEST_F(Settings, ChangesGoToTheFileTheyWereMadeFor) {
    const fs::path first = dir / "first.txt";
    const fs::path second = dir / "second.txt";
    engine::SettingsStore s;
    s.setFile(first);
    s.load();
    s.setInt("A", 1);
    // Moving to another file first writes what is pending, so A reaches first.txt without a
    // flush(). The values go along too, which is why A is also in second.txt at the end.
    s.setFile(second);
    EXPECT_EQ(readFile(first), "A=1\n");
    s.setInt("B", 2);
    s.load();  // a reload keeps what was set before it
    EXPECT_EQ(s.getInt("B"), 2);
    EXPECT_EQ(readFile(second), "A=1\nB=2\n");
}

// Drags a slider through many values in one frame and looks at the file before the frame ends.
class Dragger : public engine::Behaviour {
public:
    // Set by the test after the component is added and before the frame is stepped.
    fs::path file;
    std::string seenInFrame;
    static void describe(engine::Schema<Dragger>&) {}

protected:
    void update() override {
        // 0 to 300 makes 301 calls, each with a new value, through the free function that game
        // code would use.
        for (int v = 0; v <= 300; ++v) engine::settings().setInt("Sensitivity", v);
    }
    // Runs after update() in the same frame, so it sees the file after the 301 changes but before
    // the write at the frame's end.
    void lateUpdate() override { seenInFrame = readFile(file); }
};

TEST_F(Settings, ManyChangesInAFrameAreWrittenOnceAtItsEnd) {
    const fs::path file = dir / "settings.txt";
    writeFile(file, "Sensitivity=7\n");
    e.settings().setFile(file);
    e.settings().load();
    // The type has to be registered before it can be added to an object.
    e.registry().add<Dragger>("TestDragger");
    auto drag = e.createObject("Slider")->add<Dragger>();
    drag->file = file;
    e.step(1.0f / 60);
    EXPECT_EQ(drag->seenInFrame, "Sensitivity=7\n");
    EXPECT_EQ(readFile(file), "Sensitivity=300\n");
    EXPECT_EQ(e.trace().of("setting").size(), 301u);  // each set is still seen at once
    EXPECT_EQ(e.trace().of("setting").back().name, "Sensitivity=300");
}

TEST_F(Settings, PauseSceneLoadQuitAndTheEndWriteAtOnce) {
    const fs::path file = dir / "settings.txt";
    // Each action has to write the pending value by itself, since no frame is stepped between the
    // change and the check.
    const std::pair<const char*, std::function<void(engine::Engine&)>> cases[] = {
        {"pause", [](engine::Engine& x) { x.setApplicationPaused(true); }},
        {"scene load",
         [](engine::Engine& x) { ASSERT_FALSE(x.loadSceneFromText("Next", R"({ "objects": [] })")); }},
        {"quit", [](engine::Engine& x) { x.quit(); }},
    };
    int n = 0;
    for (const auto& [what, act] : cases) {
        e.settings().setFile(file);
        e.settings().setInt("Case", ++n);
        // Shows that the value is still pending: the file holds the previous number or, in the
        // first round, does not exist and reads as empty. Otherwise the check after act() would
        // prove nothing.
        EXPECT_NE(readFile(file), "Case=" + std::to_string(n) + "\n") << what;
        act(e);
        EXPECT_EQ(readFile(file), "Case=" + std::to_string(n) + "\n") << what;
    }
    {
        // No event is raised for this engine; its destruction at the end of the scope has to write
        // the 9.
        engine::Engine other;
        other.settings().setFile(file);
        other.settings().setInt("Case", 9);
    }
    EXPECT_EQ(readFile(file), "Case=9\n");
}

struct SettingsLineCase {
    const char* line;
    bool good;
    // Lets GoogleTest print the line itself in a failure instead of the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& os, const SettingsLineCase& c) {
        return os << '"' << c.line << '"';
    }
};

class SettingsLines : public ::testing::TestWithParam<SettingsLineCase> {};

// A good line must give one value and no error, a bad one an error and no value, so nothing
// half-read gets into the map.
TEST_P(SettingsLines, AreWholeNumbersUnderAPlainKey) {
    std::map<std::string, int> out;
    const auto errors = engine::SettingsStore::parse(GetParam().line, out);
    EXPECT_EQ(errors.empty(), GetParam().good) << GetParam().line;
    EXPECT_EQ(out.size(), GetParam().good ? 1u : 0u);
}

// 2147483647 and -2147483648 are the ends of int and still good; one more is refused rather than
// wrapped. A space around the number or before the key is an error, not trimmed, though keys may
// have spaces inside.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsLines,
                         ::testing::Values(SettingsLineCase{"k=5", true}, SettingsLineCase{"k=-3", true},
                                           SettingsLineCase{"k=2147483647", true},
                                           SettingsLineCase{"k=-2147483648", true},
                                           SettingsLineCase{"k=2147483648", false},
                                           SettingsLineCase{"=5", false}, SettingsLineCase{"k=", false},
                                           SettingsLineCase{"k=1.5", false}, SettingsLineCase{"k= 5", false},
                                           SettingsLineCase{"k=5 ", false}, SettingsLineCase{"k", false},
                                           SettingsLineCase{" k=1", false}));

TEST_F(Settings, ASaveLeavesNoTemporaryFileBehind) {
    const fs::path file = dir / "settings.txt";
    engine::SettingsStore s;
    s.setFile(file);
    for (int i = 0; i < 5; ++i) s.setInt("K" + std::to_string(i), i);
    s.flush();
    EXPECT_EQ(readFile(file), "K0=0\nK1=1\nK2=2\nK3=3\nK4=4\n");
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "settings.txt");
}

// A name the file system takes, but not with a temp file's suffix after it: a save cannot start.
std::string settingsNameTooLongForATempFile() {
    // 254 characters, one below the usual limit of 255 for a file name, so adding even ".tmp" goes
    // over it.
    return std::string(250, 's') + ".txt";
}

TEST_F(Settings, AFailedSaveLeavesTheOldFileWhole) {
    const fs::path file = dir / settingsNameTooLongForATempFile();
    writeFile(file, "A=1\n");
    engine::SettingsStore s;
    s.setFile(file);
    EXPECT_TRUE(s.load().empty());
    s.setInt("B", 2);
    // The save fails at its temp file, before the real one is touched, which is why the old line
    // is still whole.
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(readFile(file), "A=1\n");
    EXPECT_FALSE(coretest::errorLogs(e).empty());
    EXPECT_EQ(s.getInt("B"), 2);  // still held in memory
}

TEST_F(Settings, ADamagedFileThatCannotBeCopiedAsideIsNeverOverwritten) {
    const fs::path file = dir / "settings.txt";
    writeFile(file, "A=1\nbroken\n");
    fs::path bad = file;
    bad += ".bad";
    // A folder with something in it cannot simply be replaced by a file, so the name of the copy
    // stays taken.
    fs::create_directories(bad / "busy");  // the copy cannot be made
    engine::SettingsStore s;
    s.setFile(file);
    EXPECT_FALSE(s.load().empty());
    s.setInt("B", 2);
    s.flush();
    // With no copy set aside, this file is the only place that holds the broken line, so the store
    // keeps its changes in memory instead of writing over it.
    EXPECT_EQ(readFile(file), "A=1\nbroken\n");
    EXPECT_EQ(s.getInt("A"), 1);
    EXPECT_EQ(s.getInt("B"), 2);  // held in memory for the run
}

TEST_F(Settings, AFileThatCannotBeReadIsLeftAlone) {
    const fs::path file = dir / "settings.txt";
    fs::create_directories(file / "inside");  // something unreadable stands where the file should be
    engine::SettingsStore s;
    s.setFile(file);
    ASSERT_EQ(s.load().size(), 1u);
    s.setInt("A", 1);
    s.flush();
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_EQ(s.getInt("A"), 1);
}

}  // namespace

namespace {

TEST_F(Settings, AByteOrderMarkIsNoPartOfTheFirstKey) {
    const fs::path file = dir / "settings.txt";
    // The mark is a literal of its own because a hex escape takes in as many hex digits as follow:
    // the D of "DifficultyData" would become part of "\xBF".
    writeFile(file, std::string("\xEF\xBB\xBF") + "DifficultyData=2\nSound=1\n");
    engine::SettingsStore s;
    s.setFile(file);
    EXPECT_TRUE(s.load().empty());
    EXPECT_EQ(s.getInt("DifficultyData"), 2);
    s.setInt("Sound", 0);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(readFile(file), "DifficultyData=2\nSound=0\n");
}

TEST_F(Settings, ALinkIsWrittenThroughToItsTargetAndStaysALink) {
    writeFile(dir / "real.txt", "DifficultyData=2\n");
    fs::create_symlink("real.txt", dir / "link.txt");  // relative to the link's folder
    // Its target does not exist yet, so the load finds no file and the save has to create
    // later.txt through the link.
    fs::create_symlink(dir / "later.txt", dir / "dangling.txt");
    for (const char* name : {"link.txt", "dangling.txt"}) {
        engine::SettingsStore s;
        s.setFile(dir / name);
        EXPECT_TRUE(s.load().empty()) << name;
        s.setInt("Sound", 1);
        EXPECT_TRUE(s.flush()) << name;
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    }
    EXPECT_EQ(readFile(dir / "real.txt"), "DifficultyData=2\nSound=1\n");
    EXPECT_EQ(readFile(dir / "later.txt"), "Sound=1\n");
}

TEST_F(Settings, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
    // Opening a pipe that has no writer would normally block, so the store has to look at the kind
    // of file before it opens it. Likewise, reading /dev/zero would find no end.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    // One byte over the limit. As a single line of "#" it would pass as a comment, so the message
    // can only come from the size.
    writeFile(dir / "big.txt", std::string(engine::SettingsStore::kMaxFileBytes + 1, '#'));
    struct Case {
        fs::path file;
        const char* says;
    };
    const Case cases[] = {
        {"/dev/null", "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {dir / "fifo", "is not a regular file"},
        {dir / "folder", "is a folder, not a file"},
        {dir / "big.txt", "is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        engine::SettingsStore s;
        s.setFile(c.file);
        const auto messages = s.load();
        ASSERT_EQ(messages.size(), 1u) << c.file;
        EXPECT_EQ(messages[0], c.file.string() + ": " + c.says);  // the caller of load() says what it does
        EXPECT_TRUE(coretest::errorLogs(e).empty());
        EXPECT_TRUE(s.blocked());
        s.setInt("Sound", 1);
        EXPECT_TRUE(s.flush());  // kept in memory: nothing is written over it
        EXPECT_EQ(s.getInt("Sound"), 1);
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(fs::file_size(dir / "big.txt"), engine::SettingsStore::kMaxFileBytes + 1);
    EXPECT_FALSE(fs::exists(dir / "fifo.tmp"));
}

TEST_F(Settings, AWriteThatFailsSaysWhyAndTheNextGoodOneClearsIt) {
    const fs::path file = dir / "settings.txt";
    writeFile(file, "Sound=1\n");
    engine::SettingsStore s;
    s.setFile(file);
    s.load();
    // Swapped after a good load, so the store is not blocked and the refusal has to come from the
    // save itself.
    fs::remove(file);
    fs::create_directories(file / "inside");  // something no save may replace stands there now
    s.setInt("Sound", 0);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.writeError(), "settings: " + file.string() + " is not a regular file; it is not replaced");
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    fs::remove_all(file);
    // The change after the obstacle is gone gives the store something to write, and the successful
    // write empties the error text.
    s.setInt("Sound", 2);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(s.writeError(), "");
    EXPECT_EQ(readFile(file), "Sound=2\n");
    // The temp file could not be made: it says which, and why.
    const fs::path tooLong = dir / settingsNameTooLongForATempFile();
    s.setFile(tooLong);
    s.setInt("Sound", 3);
    EXPECT_FALSE(s.flush());
    // rfind() with position 0 matches only at the start of the text. The end of the temp file's
    // name is left open, so the test does not depend on it.
    EXPECT_EQ(s.writeError().rfind("settings: could not write " + tooLong.string() + ".tmp.", 0), 0u)
        << s.writeError();
    EXPECT_NE(s.writeError().find("(File name too long)"), std::string::npos) << s.writeError();
}

// Whatever stands at a name the store writes to (the file's temp names, its ".bad" copy) is
// replaced as a whole, never written through: a link there leaves its target as it was.
TEST_F(Settings, ALinkAtTheDamagedCopysNameIsReplacedNotWrittenThrough) {
    const fs::path file = dir / "settings.txt";
    const std::string damaged = "A=1\nbroken\n";
    writeFile(file, damaged);
    writeFile(dir / "precious.txt", "keep me\n");
    fs::create_symlink(dir / "precious.txt", dir / "settings.txt.bad");
    engine::SettingsStore s;
    s.setFile(file);
    EXPECT_EQ(s.load().size(), 1u);
    // The damaged original was set aside successfully, so the store may write to the file again.
    EXPECT_FALSE(s.blocked());
    EXPECT_EQ(readFile(dir / "precious.txt"), "keep me\n");
    EXPECT_FALSE(fs::is_symlink(dir / "settings.txt.bad"));
    EXPECT_EQ(readFile(dir / "settings.txt.bad"), damaged);
    s.setInt("B", 2);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(readFile(file), "A=1\nB=2\n");
    // No temp file is left behind.
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(dir)) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    // The full list of names also shows that the link was replaced under its own name and its
    // target left beside it.
    EXPECT_EQ(names, (std::vector<std::string>{"precious.txt", "settings.txt", "settings.txt.bad"}));
}

}  // namespace
