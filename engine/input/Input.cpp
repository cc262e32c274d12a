/*
 * Queues finger actions and turns them, once a frame, into the touch list that game code reads.
 * fingerDown, fingerMove and fingerUp only append to actions_; inputPhase ages last frame's
 * touches, lets the script player add its own actions, then applies the queue in order, updating
 * each touch before the matching UI pointer call. Without a UI module the touches are still kept.
 * Axes stay apart from this path: no finger action here writes them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

InputModule::InputModule(Engine& e) : engine_(e) {}
InputModule::~InputModule() = default;

UiModule* InputModule::ui() const {
    return engine_.module<UiModule>();
}

float InputModule::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void InputModule::setAxis(const std::string& name, float value) {
    // NaN and infinity are stored as 0, so axis() only ever hands out finite numbers.
    axes_[name] = std::isfinite(value) ? value : 0.0f;
}

Vec2 InputModule::screenSize() const {
    const Vec2 fallback(1920.0f, 1080.0f);
    auto it = engine_.project().find("screen");
    if (it == engine_.project().end()) return fallback;
    const Json& s = *it;
    // All or nothing: [800, 0] gives the whole 1920 x 1080, not 800 with a default height.
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number() || s[0].get<float>() <= 0 ||
        s[1].get<float>() <= 0)
        return fallback;
    return {s[0].get<float>(), s[1].get<float>()};
}

int InputModule::fingerDown(Vec2 position, Ref<GameObject> control) {
    // Fingers take the lowest free number, as touch screens report them.
    std::set<int> used;
    for (const auto& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) used.insert(t.fingerId);
    // The queue is replayed on top of the live touches. If finger 0 is down and its Up is still
    // queued, 0 counts as free and the new finger gets it; the phase then ends the old touch
    // before it begins the new one.
    for (const auto& a : actions_) {
        if (a.kind == Action::Down) used.insert(a.finger);
        if (a.kind == Action::Up) used.erase(a.finger);
    }
    int id = 0;
    while (used.count(id)) ++id;
    actions_.push_back({Action::Down, id, position, control});
    return id;
}

void InputModule::fingerMove(int finger, Vec2 position) {
    actions_.push_back({Action::Move, finger, position, {}});
}

void InputModule::fingerUp(int finger) {
    actions_.push_back({Action::Up, finger, Vec2(0.0f), {}});
}

void InputModule::setScript(std::unique_ptr<InputScriptPlayer> player) {
    script_ = std::move(player);
}

bool InputModule::scriptRunning() const {
    return script_ && script_->running();
}

void InputModule::inputPhase() {
    // Last frame's lifted fingers are gone; the others have not moved yet.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
    if (script_) script_->update();

    UiModule* screen = ui();
    // Taken out before the loop, so an action queued by a UI handler waits for the next phase
    // instead of growing the vector being walked.
    const std::vector<Action> actions = std::move(actions_);
    actions_.clear();
    for (const auto& a : actions) {
        auto t = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& x) {
            return x.fingerId == a.finger && x.phase != TouchPhase::Ended;
        });
        switch (a.kind) {
            case Action::Down:
                if (t != touches_.end()) break;  // already down
                touches_.push_back({a.finger, TouchPhase::Began, a.position, Vec2(0.0f)});
                if (screen) screen->pointerDown(a.finger, a.position, a.control.get());
                break;
            case Action::Move:
                if (t == touches_.end()) break;
                // Deltas add up over the frame: moves from x 10 to 14 and then to 20 leave a delta
                // of 10.
                t->deltaPosition += a.position - t->position;
                t->position = a.position;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                if (screen) screen->pointerMove(a.finger, a.position);
                break;
            case Action::Up:
                if (t == touches_.end()) break;
                // The touch stays listed as Ended until the next phase drops it, so game code gets
                // one frame to see the lift.
                t->phase = TouchPhase::Ended;
                if (screen) screen->pointerUp(a.finger, t->position);
                break;
        }
    }
    if (screen) screen->afterPointers();
}

InputModule& input() {
    auto* m = current().module<InputModule>();
    if (!m) throw std::logic_error("this engine has no input module");
    return *m;
}

Vec2 screenSize() {
    return input().screenSize();
}

}  // namespace engine
