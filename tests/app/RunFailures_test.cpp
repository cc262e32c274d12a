// The runner refuses bad command lines and input before the run, and a failure during the run
// ends it non-zero with the reason after the trace so far; nothing it reads is changed or lost.
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "Runner.h"
#include "engine/services/Settings.h"

namespace {

using runner::Outcome;
using runner::Scratch;
namespace fs = std::filesystem;

// The fixture the tests below share. They use `dir` as scratch space and `content` as a copy of
// the game's content which they may damage, restoring it from HEXHOUSE_CONTENT_DIR when they need
// it whole again.
struct Runner : Scratch {
    // Names the path and creates nothing, so a test can take the file's existence as proof that
    // the runner wrote it.
    fs::path settings() const { return dir / "settings.txt"; }
};

// A plain substring search. An empty `part` is found at position 0 of whatever text, so a table
// row with an empty message passes this check and rests on its exit code and the other
// expectations.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Exit 2 stands for a refusal before the run, with the reason on stderr and nothing on stdout. The
// good neighbours at the table's end show that the bounds are not drawn too tight.
TEST_F(Runner, RefusesBadNumbersAndKindsOnTheCommandLineBeforeTheRun) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* message;  // on stderr; empty for the good neighbours
    };
    // The bounds are tried from both sides. 18446744073709551615 is 2^64 - 1, the largest seed,
    // and must play; -1 would turn into that same number if it were converted to unsigned 64 bits,
    // so it has to be refused from its text. "7x" catches a parser that stops at the first
    // character it cannot use, and nan one that tests the range with comparisons alone, since they
    // are all false for it.
    const Case cases[] = {
        {{"--fps", "nan"}, 2, "--fps must be a number of frames a second from 1 to 1000, got \"nan\""},
        {{"--fps", "inf"}, 2, "--fps must be a number of frames a second from 1 to 1000, got \"inf\""},
        {{"--fps", "0"}, 2, "--fps must be a number of frames a second from 1 to 1000, got \"0\""},
        {{"--fps", "-30"}, 2, "got \"-30\""},
        {{"--fps", "1e9"}, 2, "got \"1e9\""},
        {{"--stop", "nan"}, 2, "--stop must be more than 0 and at most 1000000 seconds, got \"nan\""},
        {{"--stop", "inf"}, 2, "--stop must be more than 0 and at most 1000000 seconds, got \"inf\""},
        {{"--stop", "0"}, 2, "--stop must be more than 0 and at most 1000000 seconds, got \"0\""},
        {{"--stop", "-1"}, 2, "got \"-1\""},
        {{"--stop", "1e300"}, 2, "got \"1e300\""},
        {{"--filter", "scene,sounds"}, 2, "--filter: unknown event kind \"sounds\""},
        {{"--seed", "-1"}, 2, "--seed must be a whole number from 0 to 18446744073709551615, got \"-1\""},
        {{"--seed", "99999999999999999999999"}, 2, "got \"99999999999999999999999\""},
        {{"--seed", "7x"}, 2, "got \"7x\""},
        {{"--settings", ""}, 2, "--settings must name a file, got \"\""},
        {{"--scene", ""}, 2, "--scene must name a scene, got \"\""},
        {{"--script", ""}, 2, "--script must name a file, got \"\""},
        {{"--content", ""}, 2, "--content must name a folder, got \"\""},
        {{"--seed", "18446744073709551615", "--stop", "0.5"}, 0, ""},
        {{"--fps", "30", "--stop", "0.5"}, 0, ""},
        {{"--stop", "0.5", "--filter", "scene,sound"}, 0, ""},
        {{"--stop", "0.5", "--filter", "scene,sight"}, 0, ""},
    };
    // Taken once for the whole table and compared after the loop: a change to the content by one
    // of the runs fails the test, though without saying which run made it.
    const auto before = runner::snapshot(content);
    for (const auto& c : cases) {
        // These come first in the list, so the case's own arguments follow a valid option and are
        // still reached and judged.
        std::vector<std::string> args = {"--no-script"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = play(args, settings());
        const std::string what = ::testing::PrintToString(c.args);
        EXPECT_EQ(r.exit, c.exit) << what << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.message)) << what << "\n" << r.err;
        if (c.exit != 0) {  // refused before anything ran
            EXPECT_EQ(r.out, "") << what;
        }
        // The first trace line, at time zero, is enough to show that the arguments were taken and
        // the run began.
        if (c.exit == 0) {
            EXPECT_TRUE(has(r.out, "0.000 scene Splash")) << what << "\n" << r.out;
        }
        // This holds for the good neighbours too: their half second of play is too short for a
        // setting to be written. A file left by one case would fail the cases after it as well.
        EXPECT_FALSE(fs::exists(settings())) << what;  // nothing wrote a settings file
    }
    EXPECT_EQ(runner::snapshot(content), before);
}

TEST_F(Runner, RefusesAScriptItCannotReadOrThatIsNoScript) {
    const fs::path fifo = dir / "fifo.txt";
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a runner that opened the path before looking at its kind would hang rather than
    // fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // (1 << 20) + 1 is 1048577 bytes, one more than the limit the message names.
    runner::writeFile(dir / "big.txt", std::string((1 << 20) + 1, '#'));
    runner::writeFile(dir / "far.txt", "1 press PlayButton\n1e300 press PlayButton\n");
    runner::writeFile(dir / "escapes.txt", "1 press PlayButton\n\033]0;owned\007\033[2J16 press X\n");
    // The literal is split because a hex escape takes as many hex digits as follow it: joined up,
    // \xBF and the 0 of 0.2 would be read as one escape, too large for a char. The mark itself
    // must be skipped, so this script plays.
    runner::writeFile(dir / "bom.txt",
                      "\xEF\xBB\xBF"
                      "0.2 press PlayButton\n");
    fs::create_directories(dir / "folder");
    struct Case {
        fs::path script;
        int exit;
        std::string message;
    };
    const Case cases[] = {
        {dir / "none.txt", 2, (dir / "none.txt").string() + ": does not exist"},
        {dir / "folder", 2, (dir / "folder").string() + ": is a folder, not a file"},
        {fifo, 2, fifo.string() + ": is not a regular file"},
        {"/dev/zero", 2, "/dev/zero: is not a regular file"},
        {dir / "big.txt", 2, (dir / "big.txt").string() + ": is larger than 1048576 bytes"},
        {dir / "far.txt", 2,
         (dir / "far.txt").string() + ":2: a time must be at most 1000000 seconds, got 1e300"},
        {dir / "escapes.txt", 2,
         (dir / "escapes.txt").string() + ":2: a control character (\\x1b) in the line"},
        {dir / "bom.txt", 0, ""},
    };
    const auto before = runner::snapshot(dir);
    for (const auto& c : cases) {
        const Outcome r = play({"--script", c.script.string(), "--stop", "1"}, settings());
        EXPECT_EQ(r.exit, c.exit) << c.script << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.message)) << c.script << "\n" << r.err;
        EXPECT_FALSE(has(r.err, "\033")) << c.script;
        if (c.exit != 0) {
            EXPECT_EQ(r.out, "") << c.script;
        }
        // The script that is accepted plays for a second and may leave a settings file, which
        // would show up as a difference between the two snapshots. Removing a file that is not
        // there is no error, so the refused cases pass through here too.
        fs::remove(settings());
    }
    // The captured output differs from run to run, so it is taken out of both sides. Erasing a key
    // that is absent does nothing, so it does not matter whether these files were there at the
    // first snapshot.
    auto after = runner::snapshot(dir);
    after.erase("stdout.txt");
    after.erase("stderr.txt");
    auto kept = before;
    kept.erase("stdout.txt");
    kept.erase("stderr.txt");
    EXPECT_EQ(after, kept);
    // Asked separately, so that a pipe replaced by an ordinary file of the same name is noticed by
    // its kind.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// The run starts at the splash, yet damage in the menu, the game scene or a template must be found
// before the first trace line, and not when play gets that far.
TEST_F(Runner, ASceneOrTemplateAtFaultAnywhereInTheGameIsRefusedBeforeTheRun) {
    // Replaces the first occurrence alone. The assertion makes a changed bundled file show up as
    // such, instead of the case running on undamaged content. ASSERT_NE leaves just this lambda,
    // which must return void for it; the test goes on with the file unedited.
    const auto edit = [](const fs::path& f, const std::string& from, const std::string& to) {
        std::string text = runner::readFile(f);
        ASSERT_NE(text.find(from), std::string::npos) << f << ": " << from;
        text.replace(text.find(from), from.size(), to);
        runner::writeFile(f, text);
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        // Kept in parts because what lies between them, such as a line number or the scene file's
        // name, depends on the bundled content. Their order in the output is not checked.
        std::vector<std::string> message;  // parts of the reason on stderr
    };
    const Case cases[] = {
        {"the menu's file is broken",
         [](const fs::path& c) {
             runner::writeFile(c / "scenes/Menu/20-play.json",
                               "{ \"objects\": [\n  { \"name\": \"A\" },,\n] }");
         },
         {"scenes/Menu/20-play.json:2:"}},
        {"a type in the menu is misspelt",
         [&](const fs::path& c) {
             edit(c / "scenes/Menu/20-play.json", "\"AudioSource\"", "\"AudioSorce\"");
         },
         {"scenes/Menu/20-play.json:", "unknown component type \"AudioSorce\""}},
        {"the game scene's file is broken",
         [&](const fs::path& c) { edit(c / "scenes/Scene/40-days.json", "\"name\"", "\"name\" \"name\""); },
         {"scenes/Scene/40-days.json:", "parse error"}},
        {"no templates folder",
         [](const fs::path& c) { fs::remove_all(c / "templates"); },
         {"scenes/Scene/", "template \"$", "no template "}},
        {"a template that names itself",
         [&](const fs::path& c) {
             // The trap's template now spawns itself, so expanding it would never end. The message
             // gives the chain of names that closes the loop.
             edit(c / "templates/BearTrap.json", "\"spawnObject\": \"$TempNavObjects\"",
                  "\"spawnObject\": \"$BearTrap\"");
         },
         {"templates/BearTrap.json:12:", "names itself ($BearTrap -> $BearTrap)"}},
        {"no assets.json",
         [](const fs::path& c) { fs::remove(c / "assets.json"); },
         {"/assets.json: does not exist"}},
        {"a second player before the first in the game scene",
         [&](const fs::path& c) {
             // The bare Player is put at the front of its file's list, so it comes before the real
             // one. References by name take the first root object of that name, and this one has
             // no components for them to find.
             edit(c / "scenes/Scene/12-edges.json", "\"objects\": [",
                  "\"objects\": [ { \"name\": \"Player\" },");
         },
         {"scenes/Scene/", ": the object has no ",
          " (the first of 2 root objects named \"Player\", which references take)"}},
        {"a scene folder that cannot be read",
         [](const fs::path& c) {
             // The folder goes first, since a link cannot be made where a name is taken. The
             // link's target is relative to scenes/, so it points at itself, and following it ends
             // in the system's error for too many links.
             fs::remove_all(c / "scenes/Menu");
             fs::create_directory_symlink("Menu", c / "scenes/Menu");  // a loop: it never opens
         },
         {"/scenes/Menu: cannot be read (Too many levels of symbolic links)"}},
    };
    // Starting from a fresh copy keeps one case's damage out of the next. The old folder has to be
    // removed first, because a plain fs::copy fails on files that already exist.
    for (const auto& c : cases) {
        fs::remove_all(content);
        fs::copy(HEXHOUSE_CONTENT_DIR, content, fs::copy_options::recursive);
        c.breakIt(content);
        // Taken after the damage is done, so it is the damaged content that the runner must leave
        // as it found it.
        const auto before = runner::snapshot(content);
        const Outcome r = play({"--stop", "30"}, settings());
        EXPECT_EQ(r.exit, 2) << c.what << "\n" << r.err;
        for (const auto& m : c.message) EXPECT_TRUE(has(r.err, m)) << c.what << "\n" << r.err;
        EXPECT_TRUE(has(r.err, "hexhouse: " + content.string())) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_EQ(runner::snapshot(content), before) << c.what;
        EXPECT_FALSE(fs::exists(settings())) << c.what;
    }
    // The good neighbour: the same road on whole content reaches the menu and ends well.
    fs::remove_all(content);
    // The last case left its damage in `content`, so it is copied once more before the run that
    // has to succeed.
    fs::copy(HEXHOUSE_CONTENT_DIR, content, fs::copy_options::recursive);
    const Outcome r = play({"--stop", "16"}, settings());
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(has(r.out, "scene Menu\n"));
}

// In a strict run the first logged error ends play with exit 1, unlike the 2 of a refusal. The
// trace up to that point and the summary still reach stdout, while the reason goes to stderr.
TEST_F(Runner, AStrictRunEndsAtTheFirstLoggedErrorWithTheReasonAfterTheTrace) {
    // The splash's text left unwired: the splash reads it half a second in.
    const fs::path splash = content / "scenes/Splash.json";
    std::string text = runner::readFile(splash);
    // The text includes the comma and space after the value, so cutting it out leaves valid JSON.
    // The content then loads, and the error comes from the missing reference during play.
    const std::string wire = "\"text\": \"@Canvas/SplashText\", ";
    ASSERT_TRUE(has(text, wire));
    text.erase(text.find(wire), wire.size());
    runner::writeFile(splash, text);

    const Outcome strict = play({"--stop", "3", "--strict"}, settings());
    EXPECT_EQ(strict.exit, 1) << strict.err;
    EXPECT_TRUE(has(strict.err, "hexhouse: strict: missing reference: splashScreenStart on 'SplashScreen' (" +
                                    splash.string() + ":7)"))
        << strict.err;
    EXPECT_TRUE(has(strict.out, "0.000 scene Splash\n"));
    EXPECT_TRUE(has(strict.out, "log error: missing reference: splashScreenStart")) << strict.out;
    // The summary closes the trace even when the run is cut short.
    EXPECT_TRUE(has(strict.out, "summary: 0 days played")) << strict.out;
    // It stopped there: nothing of the next second came.
    EXPECT_FALSE(has(strict.out, "\n1.0")) << strict.out;
    // Removed so that the next run starts without settings, as this one did.
    fs::remove(settings());

    // Not strict, the same content plays to its stop; whole content plays strict to its stop too.
    const Outcome lenient = play({"--stop", "3"}, settings());
    // The same error is logged, but without --strict it does not change the exit code.
    EXPECT_EQ(lenient.exit, 0) << lenient.err;
    EXPECT_TRUE(has(lenient.out, "log error: missing reference: splashScreenStart")) << lenient.out;
    fs::remove(settings());
    fs::remove_all(content);
    fs::copy(HEXHOUSE_CONTENT_DIR, content, fs::copy_options::recursive);
    const Outcome whole = play({"--stop", "3", "--strict"}, settings());
    EXPECT_EQ(whole.exit, 0) << whole.err;
}

// --check reads the content and plays nothing. Findings go to stdout with exit 1, as apart from
// content that cannot be loaded, which other tests expect on stderr with exit 2.
TEST_F(Runner, TheContentCheckReportsWhatTheContentLeavesOutWithFileAndLine) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        std::string finding;  // a line on stdout; the file is the scratch content's
    };
    // Replaces the first occurrence; an empty `to` cuts the text out. The assertion tells of
    // bundled content that no longer holds the text, in which case the file is left alone.
    auto replaceIn = [](const fs::path& f, const std::string& from, const std::string& to) {
        std::string text = runner::readFile(f);
        ASSERT_TRUE(has(text, from)) << f;
        text.replace(text.find(from), from.size(), to);
        runner::writeFile(f, text);
    };
    // Read from the bundled content and not the scratch copy, since the expected line number is
    // worked out before the loop makes its copies.
    const std::string plan = runner::readFile(fs::path(HEXHOUSE_CONTENT_DIR) / "HOUSE.md");
    const auto planLines = std::count(plan.begin(), plan.end(), '\n');
    const Case cases[] = {
        {"a required reference left unset",
         [&](const fs::path& c) {
             replaceIn(c / "scenes/Splash.json", "\"text\": \"@Canvas/SplashText\", ", "");
         },
         "scenes/Splash.json:7: SplashScreen: splashScreenStart.text is empty\n"},
        {"a tag the game looks up that no object has",
         [&](const fs::path& c) {
             // The object stays and loses its tag, so the content still loads. What is at fault is
             // a lookup in the code, not a line of content, and so the finding names no file.
             replaceIn(c / "templates/HexinaGranpaHearObj.json", "\"tag\": \"noiseobject\"",
                       "\"tag\": \"Untagged\"");
         },
         "the code looks up objects tagged \"noiseobject\"; none has that tag\n"},
        {"an object the plan names and the content lacks",
         [](const fs::path& c) {
             std::ofstream(c / "HOUSE.md", std::ios::app)
                 << "| `Boathouse` (\"BoathouseFloor\") | x 0..1 |\n";
         },
         // the appended row's line: one past the bundled plan's last
         "HOUSE.md:" + std::to_string(planLines + 1) +
             ": the plan names an object \"BoathouseFloor\"; the content has none\n"},
    };
    for (const auto& c : cases) {
        fs::remove_all(content);
        fs::copy(HEXHOUSE_CONTENT_DIR, content, fs::copy_options::recursive);
        c.breakIt(content);
        const Outcome r = play({"--check"}, settings());
        EXPECT_EQ(r.exit, 1) << c.what << "\n" << r.err;
        EXPECT_TRUE(has(r.out, c.finding)) << c.what << "\n" << r.out;
        // The newline in front pins the whole number, so "11 finding" would not match. One piece
        // of damage must give one finding, with none from the rest of the content.
        EXPECT_TRUE(has(r.out, "\n1 finding\n")) << c.what << "\n" << r.out;
        EXPECT_FALSE(has(r.out, "scene Splash")) << c.what << ": the check plays nothing";
    }
    // The good neighbour: the bundled content as it is.
    fs::remove_all(content);
    fs::copy(HEXHOUSE_CONTENT_DIR, content, fs::copy_options::recursive);
    const Outcome r = play({"--check"}, settings());
    EXPECT_EQ(r.exit, 0) << r.out << r.err;
    // rfind with position 0 looks at the start of the text alone, so this says that the output
    // begins with the words.
    EXPECT_EQ(r.out.rfind("ok: 4 scenes", 0), 0u) << r.out;
}

TEST_F(Runner, ASettingsWriteThatFailsEndsTheRunWithTheReason) {
    // The settings file's name is one the folder takes, but its temp file's is too long.
    const fs::path file = dir / (std::string(250, 's') + ".txt");
    // The name has 250 + 4 = 254 bytes, within the usual limit of 255 for one file name. The temp
    // file's name adds at least the five of ".tmp.", which makes 259, so the system refuses to
    // create it when the first setting is saved.
    const Outcome r = play({"--stop", "30"}, file);
    // Exit 1 and not 2, because the path was acceptable at the start and the write failed during
    // play.
    EXPECT_EQ(r.exit, 1) << r.err;
    EXPECT_TRUE(has(r.err, "settings: could not write " + file.string() + ".tmp.")) << r.err;
    EXPECT_TRUE(has(r.err, "(File name too long)")) << r.err;
    EXPECT_TRUE(has(r.out, "summary: ")) << r.out;
    // The failed write must not leave an empty or partial file under the real name.
    EXPECT_FALSE(fs::exists(file));
}

// Both runs write the same settings file while the other is at work. Either one's result may be
// the one that stays, but the file must never be a mixture of the two.
TEST_F(Runner, TwoRunsOnOneSettingsFileBothEndWellAndLeaveItWhole) {
    const std::vector<std::string> args = {"--content",         content.string(), "--settings",
                                           settings().string(), "--stop",         "30"};
    // How the two runs overlap depends on timing, so one round proves little. The settings file is
    // kept between rounds, so the later ones start from a file that exists.
    for (int round = 0; round < 5; ++round) {
        const auto outcomes = runTogether({args, args});
        for (const auto& r : outcomes) {
            EXPECT_EQ(r.exit, 0) << "round " << round << "\n" << r.err;
            EXPECT_TRUE(has(r.out, " setting ")) << "the run wrote no setting";
        }
        // Whole: every line a setting, as one run left it; no temp file beside it.
        const std::string saved = runner::readFile(settings());
        std::map<std::string, int> values;
        // parse returns the lines it could not take, so an empty result means that the file holds
        // nothing torn or half written. The values it did take are put into the map.
        EXPECT_TRUE(engine::SettingsStore::parse(saved, values).empty()) << saved;
        EXPECT_TRUE(values.count("introOnOff") || values.size() > 1) << saved;
        size_t files = 0;
        // Counts the names that begin with "settings.txt", the file itself among them. A temp file
        // left behind, named after it with .tmp. and more, would make the count 2.
        for (const auto& f : fs::directory_iterator(dir))
            files += f.path().filename().string().rfind("settings.txt", 0) == 0;
        EXPECT_EQ(files, 1u) << "round " << round;
    }
}

// A damaged settings file is copied to the name with .bad at its end before a good one replaces
// it. Here that name is already a link to another file, which must come through with its contents
// unchanged.
TEST_F(Runner, ALinkAtTheDamagedSettingsCopysNameIsNotWrittenThrough) {
    // The second line has no "=", so it is skipped with a message, while the value on the first is
    // used and saved again.
    runner::writeFile(settings(), "DifficultyData=2\nbroken line\n");
    runner::writeFile(dir / "elsewhere.txt", "someone's file\n");
    fs::create_symlink(dir / "elsewhere.txt", dir / "settings.txt.bad");
    const Outcome r = play({"--stop", "30"}, settings());
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(has(r.out, "settings.txt: line 2: expected key=value (skipped)")) << r.out;
    EXPECT_EQ(runner::readFile(dir / "elsewhere.txt"), "someone's file\n");
    // Reading settings.txt.bad would follow a link, so its contents alone could not tell a new
    // file from one written through the link. is_symlink looks at the name itself.
    EXPECT_FALSE(fs::is_symlink(dir / "settings.txt.bad"));
    EXPECT_EQ(runner::readFile(dir / "settings.txt.bad"), "DifficultyData=2\nbroken line\n");
    EXPECT_TRUE(has(runner::readFile(settings()), "DifficultyData=2\n"));
}

// A settings path that is no ordinary file of reasonable size stops the run with exit 2. Both
// halves matter: the runner must neither play on without a place to save nor put a file of its own
// where the path points.
TEST_F(Runner, ASettingsFileThatIsNoFileIsRefusedAndNeverReplaced) {
    const fs::path fifo = dir / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    runner::writeFile(dir / "big.txt", std::string(size_t((1 << 20) + 1), 'x'));
    struct Case {
        fs::path file;
        std::string message;
    };
    // The kinds go wrong in different ways if they are simply read: /dev/null looks like an empty
    // file, /dev/zero has no end, and a pipe waits for a writer. The newline in the first message
    // shows that nothing is added after it.
    const Case cases[] = {
        {"/dev/null", "/dev/null: is not a regular file\n"},
        {"/dev/zero", "/dev/zero: is not a regular file"},
        {fifo, fifo.string() + ": is not a regular file"},
        {dir / "folder", (dir / "folder").string() + ": is a folder, not a file"},
        {dir / "big.txt", (dir / "big.txt").string() + ": is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        const Outcome r = run({"--content", content.string(), "--settings", c.file.string(), "--stop", "1"});
        EXPECT_EQ(r.exit, 2) << c.file << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.message)) << c.file << "\n" << r.err;
        // Refused, not played on with settings in memory.
        EXPECT_FALSE(has(r.err + r.out, "kept in memory")) << c.file << "\n" << r.err;
        EXPECT_FALSE(has(r.out, "0.000 scene ") || has(r.out, "summary")) << c.file << "\n" << r.out;
    }
    // Saving by renaming a temp file onto the path would turn the device into an ordinary file if
    // the test ran with the rights to do so. S_ISCHR tells that it is still a character device.
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(runner::readFile(dir / "big.txt").size(), size_t((1 << 20) + 1));
}

TEST_F(Runner, ASymlinkedSettingsFileIsWrittenThroughToItsTarget) {
    // Split for the same reason as in the script test: D is a hex digit, and would be taken into
    // the escape before it.
    runner::writeFile(dir / "real/settings.txt",
                      "\xEF\xBB\xBF"
                      "DifficultyData=3\n");
    fs::create_symlink(dir / "real/settings.txt", dir / "link.txt");
    const Outcome r = play({"--stop", "30"}, dir / "link.txt");
    EXPECT_EQ(r.exit, 0) << r.err;
    ASSERT_TRUE(has(r.out, " setting ")) << "the run wrote no setting";
    // A temp file renamed onto the link's own name would replace the link and leave the target out
    // of date. The link must stay and the new contents appear in the file it points to.
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    const std::string saved = runner::readFile(dir / "real/settings.txt");
    // The byte-order mark was no part of the key: the value is kept under its own name.
    EXPECT_TRUE(has(saved, "\nDifficultyData=3\n") || saved.rfind("DifficultyData=3\n", 0) == 0) << saved;
    // The mark is dropped on saving as well as on reading.
    EXPECT_FALSE(has(saved, "\xEF\xBB\xBF")) << saved;
    // A file longer than the line it began with shows that the run's own setting was added beside
    // the old value.
    EXPECT_GT(saved.size(), std::string("DifficultyData=3\n").size()) << saved;
}

}  // namespace

namespace {

// The expected positions are file:line:column, both counted from 1. In { "scenes": "Splash" } the
// value's opening quote is the 13th character, hence 1:13. An unknown key is reported at its
// value, a key given twice at the second key.
TEST_F(Runner, RefusesAProjectOrAssetFileAtFaultNamingItsLine) {
    struct Case {
        const char* what;
        const char* file;
        std::string text;
        std::string message;          // after the content folder; "@" for the line of the inserted text
        // Without it, `text` becomes the whole file. With it, the bundled file is kept around the
        // bad entry, which shows that the entries beside it are not blamed.
        const char* after = nullptr;  // insert `text` into the bundled file after this, among good entries
    };
    // Not const, because the loop completes some of the messages once the bundled file has been
    // read. 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it tests a
    // later limit than 1e999 does.
    Case cases[] = {
        {"a scene there is not", "project.json", "{\n  \"scenes\": [\"Splash\",\n    \"Menu\", \"Cellar\"] }",
         "/project.json:3:13: \"scenes\": no scene \"Cellar\""},
        {"no build list", "project.json", "{ \"scenes\": \"Splash\" }",
         "/project.json:1:13: \"scenes\" must be a list"},
        {"a key twice", "project.json", "{ \"scenes\": [\"Splash\"],\n \"scenes\": [\"Menu\"] }",
         "/project.json:2:2: key \"scenes\" given twice in one object"},
        {"malformed", "project.json", "{ \"scenes\": [\"Splash\",, ] }",
         "/project.json:1:23: parse error: syntax error while parsing value"},
        {"a misspelt key", "project.json", "{ \"scenes\": [\"Splash\"],\n  \"scenez\": [\"Menu\"] }",
         "/project.json:2:13: unknown key \"scenez\""},
        {"adverts that are no object", "project.json", "{ \"scenes\": [\"Splash\"],\n  \"adverts\": 5 }",
         "/project.json:2:14: \"adverts\" must be an object"},
        {"links that are a list", "project.json", "{ \"scenes\": [\"Splash\"],\n  \"links\": [] }",
         "/project.json:2:12: \"links\" must be an object"},
        {"a link that is no address", "project.json",
         "{ \"scenes\": [\"Splash\"],\n  \"links\": { \"store\": 5 } }",
         "/project.json:2:23: \"links\": \"store\" must be an address (a string)"},
        {"an advert delay that is no number", "project.json",
         "{ \"scenes\": [\"Splash\"],\n  \"adverts\": { \"appKey\": \"0f\", \"loadDelay\": \"soon\" } }",
         "/project.json:2:45: \"adverts\": \"loadDelay\" must be seconds, 0 or more"},
        {"an empty scene folder", "scenes/Menu/10-options.json", "", ""},
        {"a section that is no object", "assets.json", "{ \"clips\": {},\n  \"sounds\": [] }",
         "/assets.json:2: section \"sounds\" must be an object"},
        {"a number too large", "assets.json", "{ \"clips\": {\n \"idle\": { \"length\": 1e999 } } }",
         "/assets.json:2:22: clips/idle/length: number 1e999 is too large"},
        {"a clip length too large for a float", "assets.json", "    \"Long\": { \"length\": 1e39 },",
         "/assets.json:@:25: clips/Long/length: number 1e39 is too large", "\"clips\": {"},
        {"a clip length that is no number", "assets.json", "    \"Broken\": { \"length\": \"long\" },",
         "/assets.json:@:27: clips/Broken: clip \"Broken\".length: expected a number", "\"clips\": {"},
        {"a negative sound length", "assets.json", "    \"Creak\": { \"length\": -1 },",
         "/assets.json:@:26: sounds/Creak: sound \"Creak\".length: expected a number of seconds, not "
         "negative",
         "\"sounds\": {"},
        {"a material colour of the wrong shape", "assets.json", "    \"Bad\": { \"color\": \"red\" },",
         "/assets.json:@:23: materials/Bad: material \"Bad\": \"color\": expected a colour",
         "\"materials\": {"},
    };
    for (auto& c : cases) {
        fs::remove_all(content);
        fs::copy(HEXHOUSE_CONTENT_DIR, content, fs::copy_options::recursive);
        if (c.message.empty()) {
            // The menu's folder left empty: the build list names a scene that is not there.
            fs::remove_all(content / "scenes/Menu");
            // The folder is made again but left empty, so what is tested is a scene without files
            // and not a missing folder. The row's empty message marks this case.
            fs::create_directories(content / "scenes/Menu");
            c.message = "/project.json:3:24: \"scenes\": no scene \"Menu\"";
        } else if (c.after) {
            std::string text = runner::readFile(content / c.file);
            const size_t at = text.find(c.after);
            ASSERT_NE(at, std::string::npos) << c.what;
            const size_t end = at + std::string(c.after).size();
            const auto line = std::count(text.begin(), text.begin() + static_cast<long>(end), '\n') + 2;
            text.insert(end, "\n" + c.text);
            runner::writeFile(content / c.file, text);
            // Puts the computed line in place of the "@", so the test still holds when the bundled
            // file gains or loses lines above the entry.
            c.message.replace(c.message.find('@'), 1, std::to_string(line));
        } else {
            runner::writeFile(content / c.file, c.text);
        }
        const auto before = runner::snapshot(content);
        const Outcome r = play({"--stop", "1"}, settings());
        EXPECT_EQ(r.exit, 2) << c.what << "\n" << r.err;
        EXPECT_TRUE(has(r.err, content.string() + c.message)) << c.what << "\n" << r.err;
        if (c.after) {
            // Its good neighbours are not reported.
            size_t lines = 0;
            // Each report starts with the program's name, so counting the prefix counts the
            // reports.
            for (size_t i = r.err.find("hexhouse: "); i != std::string::npos;
                 i = r.err.find("hexhouse: ", i + 1))
                ++lines;
            EXPECT_EQ(lines, 1u) << c.what << "\n" << r.err;
        }
        EXPECT_FALSE(has(r.out, "0.000 scene ") || has(r.out, "summary")) << c.what << "\n" << r.out;
        EXPECT_EQ(runner::snapshot(content), before) << c.what;
    }
}

TEST_F(Runner, AContentFileThatIsNoFileIsReportedAsSuchNotAsMissing) {
    // mkfifo fails if the name is taken, so the bundled file has to go first.
    fs::remove(content / "scenes/Splash.json");
    ASSERT_EQ(::mkfifo((content / "scenes/Splash.json").c_str(), 0600), 0);
    const Outcome r = play({"--stop", "1"}, settings());
    EXPECT_EQ(r.exit, 2) << r.err;
    EXPECT_TRUE(has(r.err, (content / "scenes/Splash.json").string() + ": is not a regular file")) << r.err;
    // A pipe in the scene's place must not be treated as if the scene did not exist, which would
    // send the reader looking for the wrong mistake.
    EXPECT_FALSE(has(r.err, "unknown scene")) << r.err;
}

}  // namespace

namespace {

// A file that is large, or small but full of what is costly to hold, costs the runner a few times
// its size at most, and is refused at the place at fault.
// The address sanitizer's red zones and its quarantine of freed blocks add their own multiple to a
// run's peak; a reader that copied or re-read a file would still cost tens of times its size.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kRunnerMemoryPerFileByte = 8;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This branch is for compilers that tell of the sanitizer through __has_feature. The question is
// nested, since a preprocessor without __has_feature could not parse the call if it stood on the
// same line as the defined() test.
constexpr long kRunnerMemoryPerFileByte = 8;
#else
constexpr long kRunnerMemoryPerFileByte = 4;
#endif
#else
// The same factor as in the inner #else; the two must be changed together.
constexpr long kRunnerMemoryPerFileByte = 4;
#endif

TEST_F(Runner, ALargeOrCostlyContentFileCostsAFewTimesItsSizeAtMost) {
    // Made before the large texts exist, as a run's measured peak can include memory the test
    // itself holds when the run is started.
    runner::Launcher launcher;
    // One "0" and 9,999,999 times ",0" make 19,999,999 bytes. The text is cheap but the values are
    // not: at 16 bytes each, a reader that kept them all would need 160 MB.
    const auto zeros = [] {
        std::string out;
        for (int i = 0; i < 10'000'000; ++i) out += i ? ",0" : "0";
        return out;
    };
    const auto overflowing = [] {
        std::string out;
        for (int i = 0; i < 5000; ++i)
            out += (i ? ",\n" : "") + std::string("{ \"name\": \"O") + std::to_string(i) +
                   "\", \"position\": [1e999, 0, 0] }";
        return out;
    };
    // Takes its text by value and returns the changed copy, leaving the bundled text as it was. A
    // value that does not begin with a digit, dot or minus is passed over, and the search goes on
    // from at + 1, so replacements of another length do not upset it.
    const auto everyLengthTooLarge = [](std::string assets) {
        for (const char* from : {"\"length\": ", "\"speed\": "})
            for (size_t at = assets.find(from); at != std::string::npos; at = assets.find(from, at + 1)) {
                const size_t start = at + std::string(from).size();
                const size_t end = assets.find_first_not_of("0123456789.-", start);
                if (end > start) assets.replace(start, end - start, "1e999");
            }
        return assets;
    };
    const std::string splash = runner::readFile(fs::path(HEXHOUSE_CONTENT_DIR) / "scenes/Splash.json");
    const std::string bundledAssets = runner::readFile(fs::path(HEXHOUSE_CONTENT_DIR) / "assets.json");
    struct Case {
        const char* what;
        const char* file;
        // A function and not a string, so that a text of some 20 MB exists only while it is being
        // written and not during the runs.
        std::function<std::string()> text;
        int exit;
        std::string message;  // after the content folder; for a run that plays, on stdout
    };
    // The limit of 1000000 values counts more than the zeros. The outer object, its list, the
    // object, its name and the position list are 5, so the 999,996th zero is one too many. The
    // first zero is at column 16 and the others two apart: 16 + 2 * 999,995 = 2000006.
    const Case cases[] = {
        {"ten million zeros under an unknown key", "scenes/Splash.json",
         [&] { return "{ \"objects\": [],\n  \"extra\": [" + zeros() + "] }"; }, 2,
         "/scenes/Splash.json:2:12: unknown key \"extra\""},
        {"ten million zeros in a field", "scenes/Splash.json",
         [&] { return "{ \"objects\": [ { \"name\": \"A\",\n  \"position\": [" + zeros() + "] } ] }"; }, 2,
         "/scenes/Splash.json:2:2000006: A: \"position\": more than 1000000 values in one file"},
        {"five thousand numbers too large", "scenes/Splash.json",
         [&] { return "{ \"objects\": [\n" + overflowing() + "] }"; }, 2,
         "/scenes/Splash.json:2:30: O0: \"position\": number 1e999 is too large"},
        {"every length in assets.json too large", "assets.json",
         [&] { return everyLengthTooLarge(bundledAssets); }, 2, "/assets.json:"},
        // The good neighbour: a file as large, of a comment, plays.
        {"a large comment", "scenes/Splash.json", [&] { return "// " + zeros() + "\n" + splash; }, 0,
         "0.000 scene Splash"},
    };
    // Only digests are held: the test's own memory is the runner's too until it starts.
    const auto digest = [](const std::map<std::string, std::string>& files) {
        // Hashes of the same bytes agree within one process, which is all the comparison of before
        // and after needs.
        std::map<std::string, size_t> out;
        for (const auto& [name, bytes] : files) out[name] = std::hash<std::string>{}(bytes);
        return out;
    };
    const std::vector<std::string> args = {
        "--content", content.string(), "--settings", settings().string(), "--stop", "1", "--no-script"};
    // The baseline: the same arguments on the content before the loop changes it, so that a
    // difference in peak memory comes from the file a case puts in.
    const Outcome small = run(launcher, args);
    ASSERT_EQ(small.exit, 0) << small.err;
    for (const auto& c : cases) {
        fs::remove_all(content);
        fs::copy(HEXHOUSE_CONTENT_DIR, content, fs::copy_options::recursive);
        runner::writeFile(content / c.file, c.text());
        // Whole KiB, rounded down. The ten million zeros come to 19531, which at factor 4 allows 4
        // * 19531 + 8192 = 86316 KiB above the baseline. For a file under 1 KiB the size counts as
        // 0 and the fixed 8 MiB remains.
        const auto sizeKiB = static_cast<long>(fs::file_size(content / c.file) / 1024);
        const auto before = digest(runner::snapshot(content));
        const Outcome r = run(launcher, args);
        EXPECT_EQ(r.exit, c.exit) << c.what << "\n" << r.err;
        if (c.exit != 0) {
            EXPECT_TRUE(has(r.err, content.string() + c.message)) << c.what << "\n" << r.err;
            EXPECT_FALSE(has(r.out, "0.000 scene ")) << c.what;
            // One line, however many values are wrong: thousands of errors must not become
            // thousands of messages.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << "\n" << r.err;
        } else {
            EXPECT_TRUE(has(r.out, c.message)) << c.what << "\n" << r.out;
        }
        // Beyond what the runner needs on the bundled content: a few times the file's size, and
        // a few MiB for a small file.
        EXPECT_LT(r.peakKiB - small.peakKiB, kRunnerMemoryPerFileByte * sizeKiB + 8 * 1024)
            << c.what << ": " << sizeKiB << " KiB";
        EXPECT_EQ(digest(runner::snapshot(content)), before) << c.what;
        // Removed so that the next run starts without settings, as the baseline did.
        fs::remove(settings());
    }
}

// However many entries of assets.json are at fault, the first few are shown and the rest counted.
TEST_F(Runner, AssetErrorsAreShownAFewAtATime) {
    std::string assets = runner::readFile(content / "assets.json");
    size_t broken = 0;
    for (size_t at = assets.find("\"length\": "); at != std::string::npos;
         at = assets.find("\"length\": ", at + 1)) {
        // 10 is the length of the text searched for: eight characters for the quoted word, then
        // the colon and the space.
        const size_t start = at + 10;
        const size_t end = assets.find_first_not_of("0123456789.", start);
        // No digit or dot follows, so the value is not a plain number and is neither changed nor
        // counted. `broken` must match the errors the runner finds, as the expected message is
        // worked out from it.
        if (end == start) continue;
        // -1 is well-formed JSON, so the file parses and the entries are refused one by one for
        // their value.
        assets.replace(start, end - start, "-1");
        ++broken;
    }
    // More than 21 leaves at least 2 beyond the 20 that are shown, so there is a rest to count and
    // the plural in the message is right.
    ASSERT_GT(broken, 21u);
    runner::writeFile(content / "assets.json", assets);
    const Outcome r = play({"--stop", "1"}, settings());
    EXPECT_EQ(r.exit, 2) << r.err;
    // 20 errors and one closing line. With 50 broken entries the last line would read "30 further
    // errors not shown".
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 21) << r.err;
    EXPECT_TRUE(has(r.err, "/assets.json: " + std::to_string(broken - 20) + " further errors not shown\n"))
        << r.err;
}

}  // namespace
