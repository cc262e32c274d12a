#pragma once
// The bundled content in a test world: its scenes loaded from the content folder, practice mode
// for tests that want no hunter about, the player stood at a spot with his view held, and the
// presses, lookups and log checks the bundled-content tests share.
// Tests that include it define HEXHOUSE_CONTENT_DIR (each test program does).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/input/InputScript.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/player/CameraFollowExample.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace fixture {

// Loads a bundled scene; false (and a failure of the calling test) when it does not load.
inline bool loadBundled(World& w, const std::string& scene) {
    w.engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    const auto err = w.engine.loadSceneNow(scene);
    if (err) ADD_FAILURE() << err->message;
    return !err;
}

// Practice with the intro off: no hunters, the controls at 16 s.
inline void practiceWithoutIntro(World& w) {
    w.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    w.engine.settings().setInt(game::keys::kDifficulty, 4);
}

// Stands the player at (x, z) on his own height and turns his view onto `target`; from farther off
// than the view falls steeply, lest the look-at ray meet his own capsule.
inline void standAndLook(World& w, float x, float z, const engine::Vec3& target) {
    auto player = w.find("Player");
    player->transform().setPosition(engine::Vec3(x, player->transform().position().y, z));
    w.runFrames(1);
    // The look component would turn the view back to its own angles.
    w.find("Player/Head/Main Camera")->get<CameraFollowExample>()->setEnabled(false);
    auto& camera = w.find("Player/Head/Main Camera")->transform();
    camera.setRotation(engine::math::lookRotation(target - camera.position()));
    w.runFrames(2);
}

// An input line `after` seconds from a moment the caller names.
struct TimedLine {
    double after;
    const char* line;
};

// The input lines that take a player out of the walled room he wakes in, timed from the moment his
// controls come: the lockpick off the shelf he faces, round to the padlock on the door behind him,
// held until it gives, the door opened, and out (the step out at `stepOut`). On a later morning the
// lockpick is his already (`lockpickTaken`), and the door is locked again.
inline std::vector<TimedLine> wayOutOfTheStartRoom(bool lockpickTaken = false, double stepOut = 14.45) {
    std::vector<TimedLine> lines;
    if (!lockpickTaken) lines.push_back({0.6, "press PickUpButton"});
    lines.push_back({1.1, "swipe SwipeArea 720 0 over 0.5"});
    lines.push_back({2.0, "hold HoldButton for 10.5"});
    lines.push_back({13.0, "press DoorCanvas/OpenDoorButton"});
    lines.push_back({stepOut, "joystick Joystick 0 1 for 0.6"});
    return lines;
}

// Those lines as a script from `t0`. Add `kOutOfTheStartRoom` to `t0` for when he stands south of
// the door at about (0, -3.5), facing south.
inline std::string outOfTheStartRoom(double t0, bool lockpickTaken = false) {
    std::string lines;
    for (const auto& l : wayOutOfTheStartRoom(lockpickTaken))
        lines += std::to_string(t0 + l.after) + " " + l.line + "\n";
    return lines;
}
inline constexpr double kOutOfTheStartRoom = 15.1;

// From there, as the bundled scripts go: turned north again, round the room's south-east corner and
// up its east side, past the code safe and the firewood, then left to stand before the shed key on
// its board at about (0, 4.5), facing north, `kRoundToTheShedKey` after `t`.
inline std::string roundToTheShedKey(double t) {
    std::string lines;
    for (const auto& [after, line] : {std::pair<double, const char*>{0.4, "swipe SwipeArea 720 0 over 0.5"},
                                      {1.2, "joystick Joystick 1 0 for 0.7"},
                                      {2.2, "joystick Joystick 0 1 for 1.3367"},
                                      {3.9, "joystick Joystick -1 0 for 0.7"}})
        lines += std::to_string(t + after) + " " + line + "\n";
    return lines;
}
inline constexpr double kRoundToTheShedKey = 4.7;

// The text of a bundled input script (content/scripts/<name>).
inline std::string bundledScript(const std::string& name) {
    std::ifstream in(std::string(HEXHOUSE_CONTENT_DIR) + "/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The run's clock at the first event of `kind` about `name`; -1 when there is none.
inline double first(const World& w, const std::string& kind, const std::string& name) {
    const auto events = w.engine.trace().of(kind, name);
    return events.empty() ? -1.0 : events.front().t;
}

// When the object at `path` first came on; -1 when it never did.
inline double firstShow(const World& w, const std::string& path) {
    return first(w, "show", path);
}

// A press of an on-screen control the way the input script makes it; the frames after let the
// press land.
inline void press(World& w, const std::string& control) {
    ASSERT_FALSE(engine::startInputScript(w.engine, "0 press " + control + "\n"));
    w.runFrames(3);
}

// A touch on a button on screen straight through its clicks, and the frame that follows.
inline void click(World& w, const std::string& name) {
    auto control = w.find(name);
    ASSERT_TRUE(control && control->activeInHierarchy()) << name << " is not on screen";
    control->get<engine::Button>()->onClick.invoke();
    w.runFrames(1);
}

// The engine's lookup finds it (it sees only objects that are on).
inline bool found(const World& w, const std::string& path) {
    return static_cast<bool>(w.find(path));
}

// Found and active in the hierarchy.
inline bool shown(const World& w, const std::string& path) {
    return w.find(path) && w.find(path)->activeInHierarchy();
}

// The head of `path` as the engine finds it (on), the rest below it whether on or off; empty once
// destroyed.
inline engine::Ref<engine::GameObject> belowShown(const World& w, const std::string& path) {
    const auto slash = path.find('/');
    auto root = w.find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    engine::Transform* t = root->transform().find(path.substr(slash + 1));
    return t ? engine::Ref<engine::GameObject>(&t->gameObject()) : engine::Ref<engine::GameObject>();
}

// Any object whose full path is `path`, on or off, its root too.
inline engine::Ref<engine::GameObject> byFullPath(const World& w, const std::string& path) {
    for (const auto& o : w.engine.objects())
        if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
    return {};
}

// Every log line is a failure: the bundled content is to load and run without a word.
inline void expectNoLogs(const World& w) {
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

// Only log lines that speak of an error are failures.
inline void expectNoErrors(const World& w) {
    for (const auto& line : w.logs()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
}

// Brings the ticket robot down the way a player does: the slingshot off the ground by the pond, three
// stones off the gallery's shelf, then a stone at a time fired at the robot from in front of it, the
// view turned onto it again before each. True when it is down.
inline bool shootTheTicketRobotDown(World& w) {
    const auto take = [&](const std::string& path, float dz) {
        const engine::Vec3 at = w.find(path)->transform().position();
        standAndLook(w, at.x, at.z + dz, at);
        press(w, "PickUpButton");
    };
    take("Slingshot", -2.0f);  // from the south: the pond's volume lies north of it
    for (const char* stone : {"GalleryStone1", "GalleryStone2", "GalleryStone3"})
        take(std::string("Gallery/StoneShelf/") + stone, -1.5f);
    auto robot = w.find("SubwayRobotParent");
    if (!robot) return false;
    auto brain = robot->get<TicketRobotScript>();
    for (int shot = 0; shot < 3 && !brain->RobotDead; ++shot) {
        const engine::Vec3 at = robot->transform().position();
        standAndLook(w, at.x - 3.0f, at.z, at + engine::Vec3(0, 1.0f, 0));
        press(w, "SlingshotButton");
        w.runSeconds(1.5);
    }
    return brain->RobotDead;
}

}  // namespace fixture
