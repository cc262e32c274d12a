#pragma once
// Input scripts: what a player's fingers do, one timed event a line, for the runner and for tests.
//
//   # a comment; blank lines are skipped
//   2.5   press    Canvas/Menu/PlayButton      tap: down now, lifted on the next frame (a click)
//   3     hold     PickUpButton                down until `release` names the same control
//   3     hold     PumpButton for 1.5          down, lifted 1.5 s later
//   4.5   release  PickUpButton
//   10    joystick Joystick 0 1 for 2          finger on the pad at deflection (x, y), each -1..1,
//                                              measured in pad sizes from its pivot; held 2 s
//   12    swipe    SwipeArea 300 0 over 0.5    finger from the control's centre, moved steadily by
//                                              (dx, dy) pixels over 0.5 s, then lifted
//   13    touch    960 540                     raw touch at a screen point (pixels from the bottom
//   13    touch    960 540 for 1               left), on whatever UI element is there; tap or held
//   14    select   Canvas/Options/Hunters 2    the player's choice on a dropdown (index), slider
//                                              (value) or toggle (0 off, 1 on)
//   20    pause                                the application goes to the background
//   25    resume                               and comes back
//
// Times are seconds on the run's unscaled clock, the clock of the trace, and never go back. A
// control is a UI element's full path from the scene root or its name (quote names with spaces:
// "Canvas/Play Button"); it is looked up when its event comes, so it may belong to a later scene.
// A named control takes the press even when something covers it. Pressing a hidden control does
// nothing (a log line says so). `release` names its control as the `hold` did. A finger held down
// gives a drag event every frame. Each event uses a finger of its own, so events may overlap.
// A malformed line refuses the whole script, naming the line, before anything runs.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Engine;

struct InputEvent {
    enum Kind { Press, Hold, Release, Joystick, Swipe, Touch, Select, Pause, Resume };
    double time = 0;
    int line = 0;
    Kind kind = Press;
    std::string control;
    Vec2 value{0.0f};       // deflection, swipe distance, screen point, or the selected value in x
    float duration = 0.0f;  // 0: a tap (or, for hold, until released)
};

// Far beyond any run a player would script (over eleven days); a later time is a typing error.
inline constexpr double kMaxScriptSeconds = 1e6;
// A script is a few hundred short lines.
inline constexpr size_t kMaxScriptBytes = 1 << 20;

struct InputScript {
    std::string source;  // the file it came from, for messages
    std::vector<InputEvent> events;
};

// Parses a script; on a malformed line returns "source:line: what" (or "line N: what").
std::optional<std::string> parseInputScript(const std::string& text, InputScript& out,
                                            const std::string& source = {});

// Reads a script file (a regular file of at most kMaxScriptBytes) into `text`; on failure returns
// "path: what" ("does not exist", "cannot be read (...)", "is not a regular file", ...).
std::optional<std::string> readInputScriptFile(const std::string& path, std::string& text);

// Parses `text` and plays it on `e` from its next frame, replacing a script already playing.
// Returns the parse error instead, and then plays nothing.
std::optional<std::string> startInputScript(Engine& e, const std::string& text,
                                            const std::string& source = {});

// Plays a parsed script in the input phase: each event at the first frame whose unscaled time has
// reached the event's time.
class InputScriptPlayer {
public:
    InputScriptPlayer(Engine& e, InputScript script);
    void update();  // by the input module, once a frame
    bool running() const { return next_ < script_.events.size() || !gestures_.empty(); }

private:
    struct Gesture {
        const InputEvent* event;
        int finger;
        double start;
        Vec2 from;
        bool tap;  // lifted on the frame after it went down
    };
    void begin(const InputEvent& ev);
    std::string where(const InputEvent& ev) const;

    Engine& engine_;
    InputScript script_;
    size_t next_ = 0;
    std::vector<Gesture> gestures_;
};

}  // namespace engine
