/*
 * Parses an input script into timed events and plays them as fingers on the input module. Parsing
 * splits each line into words, checks them by action and throws BadLine on the first fault, which
 * parseInputScript turns into a message with its place. Playing runs inside the input phase:
 * update() first moves or lifts the fingers in gestures_, then begin() starts the events now due,
 * in file order. Gestures point at events inside script_, so that vector must not change once
 * playing has started.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/content/TextFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {

// Thrown by the parsing helpers with the reason alone; parseInputScript catches it and puts the
// source and line number in front, so no helper needs to know where it is.
struct BadLine {
    std::string what;
};

// Control characters as \xNN, so that a message never acts on the terminal that shows it.
std::string shownSafely(const std::string& text) {
    std::string out;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 names, pass through unchanged; as a
    // signed char they would be negative and be escaped as control characters.
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02x", c);
        out += code;
    }
    return out;
}

// Words separated by blanks; "double quotes" keep blanks inside a word; '#' outside quotes starts a
// comment.
std::vector<std::string> words(const std::string& line) {
    // A terminal would act on one echoed in a message (a title set, the screen cleared).
    for (unsigned char c : line)
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f)
            throw BadLine{"a control character (" + shownSafely(std::string(1, static_cast<char>(c))) +
                          ") in the line"};
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a blank, so files with Windows line endings parse the
        // same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw BadLine{"a quote is not closed"};
            // A closing quote ends the word even with no blank after it: "a"b gives the two words
            // a and b.
            out.push_back(line.substr(i + 1, end - i - 1));
            if (out.back().empty()) throw BadLine{"an empty quoted name"};
            i = end + 1;
        } else {
            // A '#' ends a bare word too, so Foo#1 is read as Foo and a comment; a name with '#'
            // in it needs quotes. A quote in the middle of a bare word is an ordinary character.
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
                   line[end] != '#')
                ++end;
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

double number(const std::string& w, const char* what) {
    double v = 0;
    const char* first = w.data();
    const char* last = w.data() + w.size();
    auto [p, ec] = std::from_chars(first, last, v);
    // The whole word must be used up, so "1.5s" is refused. from_chars also accepts "inf" and
    // "nan", which is why the finite check is needed.
    if (ec != std::errc() || p != last || !std::isfinite(v))
        throw BadLine{std::string("expected ") + what + ", got \"" + w + "\""};
    return v;
}

float seconds(const std::string& w) {
    const double v = number(w, "a duration in seconds");
    // Zero is refused because a duration of 0 in an event already has a meaning: a tap, or a hold
    // until released.
    if (v <= 0) throw BadLine{"a duration must be more than 0 seconds, got " + w};
    if (v > kMaxScriptSeconds)
        throw BadLine{"a duration must be at most " + std::to_string(static_cast<long>(kMaxScriptSeconds)) +
                      " seconds, got " + w};
    return static_cast<float>(v);
}

void expectCount(const std::vector<std::string>& w, size_t n, const char* form) {
    if (w.size() != n) throw BadLine{std::string("expected \"") + form + "\""};
}

// Needs at least one word, which the caller ensures by skipping empty lines. Each action checks
// its word count before reading any operand, so the indexing below stays in range.
InputEvent parseLine(const std::vector<std::string>& w) {
    InputEvent ev;
    ev.time = number(w[0], "a time in seconds");
    if (ev.time < 0) throw BadLine{"a time cannot be negative"};
    if (ev.time > kMaxScriptSeconds)
        throw BadLine{"a time must be at most " + std::to_string(static_cast<long>(kMaxScriptSeconds)) +
                      " seconds, got " + w[0]};
    if (w.size() < 2) throw BadLine{"a time needs an action after it"};
    const std::string& a = w[1];
    if (a == "press") {
        expectCount(w, 3, "TIME press CONTROL");
        ev.kind = InputEvent::Press;
        ev.control = w[2];
    } else if (a == "hold") {
        if (w.size() != 3 && !(w.size() == 5 && w[3] == "for"))
            throw BadLine{"expected \"TIME hold CONTROL [for SECONDS]\""};
        ev.kind = InputEvent::Hold;
        ev.control = w[2];
        if (w.size() == 5) ev.duration = seconds(w[4]);
    } else if (a == "release") {
        expectCount(w, 3, "TIME release CONTROL");
        ev.kind = InputEvent::Release;
        ev.control = w[2];
    } else if (a == "joystick") {
        if (w.size() != 7 || w[5] != "for")
            throw BadLine{"expected \"TIME joystick CONTROL X Y for SECONDS\""};
        ev.kind = InputEvent::Joystick;
        ev.control = w[2];
        ev.value = {static_cast<float>(number(w[3], "a deflection -1..1")),
                    static_cast<float>(number(w[4], "a deflection -1..1"))};
        if (std::abs(ev.value.x) > 1 || std::abs(ev.value.y) > 1)
            throw BadLine{"a deflection must lie within -1..1"};
        ev.duration = seconds(w[6]);
    } else if (a == "swipe") {
        if (w.size() != 7 || w[5] != "over")
            throw BadLine{"expected \"TIME swipe CONTROL DX DY over SECONDS\""};
        ev.kind = InputEvent::Swipe;
        ev.control = w[2];
        ev.value = {static_cast<float>(number(w[3], "a distance in pixels")),
                    static_cast<float>(number(w[4], "a distance in pixels"))};
        ev.duration = seconds(w[6]);
    } else if (a == "touch") {
        if (w.size() != 4 && !(w.size() == 6 && w[4] == "for"))
            throw BadLine{"expected \"TIME touch X Y [for SECONDS]\""};
        ev.kind = InputEvent::Touch;
        ev.value = {static_cast<float>(number(w[2], "a screen x in pixels")),
                    static_cast<float>(number(w[3], "a screen y in pixels"))};
        if (w.size() == 6) ev.duration = seconds(w[5]);
    } else if (a == "select") {
        expectCount(w, 4, "TIME select CONTROL VALUE");
        ev.kind = InputEvent::Select;
        ev.control = w[2];
        // Kept as a plain number here, since the kind of control is not known until the event is
        // played; begin() then reads it as an index, a value or an on/off state.
        ev.value.x = static_cast<float>(number(w[3], "a value"));
    } else if (a == "pause" || a == "resume") {
        if (w.size() != 2) throw BadLine{"\"" + a + "\" takes nothing after it"};
        ev.kind = a == "pause" ? InputEvent::Pause : InputEvent::Resume;
    } else {
        throw BadLine{"unknown action \"" + a +
                      "\" (expected press, hold, release, joystick, swipe, touch, select, pause or resume)"};
    }
    return ev;
}

}  // namespace

std::optional<std::string> parseInputScript(const std::string& text, InputScript& out,
                                            const std::string& source) {
    InputScript script;
    script.source = source;
    // An editor may have saved it with a byte-order mark; it is no part of the first line.
    std::istringstream in{std::string(skipByteOrderMark(text))};
    std::string line;
    int n = 0;
    double last = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in a message matches the one an
        // editor shows.
        ++n;
        try {
            const auto w = words(line);
            if (w.empty()) continue;
            InputEvent ev = parseLine(w);
            // Equal times are allowed and play in file order. The player depends on this ordering,
            // as it only ever looks at the next event.
            if (ev.time < last)
                throw BadLine{"times must not go back (the line before is at " + w[0] + " or later)"};
            last = ev.time;
            ev.line = n;
            script.events.push_back(std::move(ev));
        } catch (const BadLine& e) {
            // The finished message is escaped as a whole, because the source name may hold control
            // characters as well.
            return shownSafely(
                (source.empty() ? "line " + std::to_string(n) : source + ":" + std::to_string(n)) + ": " +
                e.what);
        }
    }
    // Written only once every line has passed; after an error the caller's script is as it was.
    out = std::move(script);
    return std::nullopt;
}

std::optional<std::string> readInputScriptFile(const std::string& path, std::string& text) {
    TextFileError why;
    auto read = readTextFile(path, kMaxScriptBytes, &why);
    if (!read) return path + ": " + why.message;
    text = std::move(*read);
    return std::nullopt;
}

std::optional<std::string> startInputScript(Engine& e, const std::string& text, const std::string& source) {
    InputScript script;
    if (auto err = parseInputScript(text, script, source)) return err;
    InputModule* in = e.module<InputModule>();
    if (!in) return std::string("this engine has no input module");
    // Reached only with a script that parsed, so a refused text leaves a script already playing in
    // place.
    in->setScript(std::make_unique<InputScriptPlayer>(e, std::move(script)));
    return std::nullopt;
}

// --- playing ------------------------------------------------------------------------------------------

InputScriptPlayer::InputScriptPlayer(Engine& e, InputScript script)
    : engine_(e), script_(std::move(script)) {}

std::string InputScriptPlayer::where(const InputEvent& ev) const {
    return "input script " + (script_.source.empty() ? "line " : script_.source + ":") +
           std::to_string(ev.line);
}

// Called by inputPhase before it applies the queue, so actions queued here take effect in the same
// frame. Old gestures are handled before new events begin: a tap therefore stays down for one
// frame, and a finger number lifted here can be reused by an event starting now.
void InputScriptPlayer::update() {
    InputModule* in = engine_.module<InputModule>();
    if (!in) return;
    const double now = engine_.time().unscaledTime();
    // Fingers already down move on or lift; then the events now due begin.
    for (size_t i = 0; i < gestures_.size();) {
        Gesture& g = gestures_[i];
        const InputEvent& ev = *g.event;
        // Measured from the frame in which the finger went down, not from the time in the script:
        // an event due at 2.5 that begins at 2.51 and lasts 1.5 s ends at 4.01.
        const double end = g.start + ev.duration;
        bool lift = g.tap;
        if (ev.kind == InputEvent::Joystick) {
            // The finger is sent to the same point every frame, because the UI hears of it only
            // through queued moves.
            in->fingerMove(g.finger, g.from);
            // The small margin absorbs rounding in the clock, which could otherwise hold the
            // finger one frame too long.
            lift = now + 1e-9 >= end;
        } else if (ev.kind == InputEvent::Swipe) {
            // The fraction of the swipe done so far: for 300 pixels over 0.5 s, 0.2 s after the
            // start gives 0.4, which is 120 pixels. The cap at 1 makes the last move land exactly
            // on the end point before the lift, even after a long frame.
            const float t = static_cast<float>(std::min(1.0, (now - g.start) / ev.duration));
            in->fingerMove(g.finger, g.from + ev.value * t);
            lift = t >= 1.0f;
        } else if (ev.duration > 0) {
            in->fingerMove(g.finger, g.from);
            lift = now + 1e-9 >= end;
        } else if (!g.tap) {
            in->fingerMove(g.finger, g.from);  // a hold until released
        }
        if (lift) {
            in->fingerUp(g.finger);
            // The index stays put after an erase, because the next gesture has slid into this
            // slot.
            gestures_.erase(gestures_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // A long frame may start several events at once; none is dropped for being late.
    while (next_ < script_.events.size() && script_.events[next_].time <= now + 1e-9)
        begin(script_.events[next_++]);
}

// Uses the input module without a check, since update() has already returned if there is none.
void InputScriptPlayer::begin(const InputEvent& ev) {
    InputModule* in = engine_.module<InputModule>();
    UiModule* ui = engine_.module<UiModule>();
    if (ev.kind == InputEvent::Pause || ev.kind == InputEvent::Resume) {
        engine_.setApplicationPaused(ev.kind == InputEvent::Pause);
        return;
    }
    if (ev.kind == InputEvent::Touch) {
        const int f = in->fingerDown(ev.value);
        gestures_.push_back({&ev, f, engine_.time().unscaledTime(), ev.value, ev.duration <= 0});
        return;
    }
    if (ev.kind == InputEvent::Release) {
        // Names are compared as written, so a hold by full path is not released by the bare name.
        // A hold with a duration can be released early, but once its time is up it has left the
        // list and the release logs an error. With several holds on one name, the oldest is
        // lifted.
        for (size_t i = 0; i < gestures_.size(); ++i)
            if (gestures_[i].event->kind == InputEvent::Hold && gestures_[i].event->control == ev.control) {
                in->fingerUp(gestures_[i].finger);
                gestures_.erase(gestures_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        logError(where(ev) + ": release " + ev.control + ": no finger holds it");
        return;
    }
    // Looked up as the event begins. A name that is not found is logged and skipped, and the
    // script goes on with its later events.
    Ref<GameObject> control = ui ? ui->findControl(ev.control) : Ref<GameObject>();
    if (!control) {
        logError(where(ev) + ": no UI element \"" + ev.control + "\"");
        return;
    }
    if (!control->activeInHierarchy()) {
        logInfo(where(ev) + ": " + control->path() + " is hidden; nothing happens");
        return;
    }
    if (ev.kind == InputEvent::Select) {
        Selectable* s = nullptr;
        // Asked before the change: a handler may lock the control it was called from.
        bool acts = false;
        if (auto d = control->get<Dropdown>()) {
            s = d.get();
            // Rounded to the nearest index, so 1.6 picks entry 2.
            if ((acts = d->isInteractable())) d->setValue(static_cast<int>(std::lround(ev.value.x)));
        } else if (auto sl = control->get<Slider>()) {
            s = sl.get();
            if ((acts = sl->isInteractable())) sl->setValue(ev.value.x);
        } else if (auto t = control->get<Toggle>()) {
            s = t.get();
            if ((acts = t->isInteractable())) t->setIsOn(ev.value.x != 0.0f);
        }
        if (!s)
            logError(where(ev) + ": " + control->path() + " is no dropdown, slider or toggle");
        else if (!acts)
            logInfo(where(ev) + ": " + control->path() + " is not interactable; nothing happens");
        return;
    }
    const Rect r = uiRect(*control);
    Vec2 at = r.center();
    if (ev.kind == InputEvent::Joystick) {
        const Vec2 pivot =
            control->get<RectTransform>() ? control->get<RectTransform>()->pivotPoint() : r.center();
        // Deflection counts in whole pad sizes from the pivot: with a 200 x 200 pad and its pivot
        // at (150, 150), a deflection of (0, 1) puts the finger at (150, 350), which may lie
        // outside the pad. Passing the control along with the press makes it land there all the
        // same.
        at = pivot + ev.value * r.size();
    }
    const int f = in->fingerDown(at, control);
    // Only a press is marked as a tap. A hold without a duration must not be, or the next update
    // would lift it instead of waiting for its release.
    gestures_.push_back({&ev, f, engine_.time().unscaledTime(), at, ev.kind == InputEvent::Press});
}

}  // namespace engine
