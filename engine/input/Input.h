#pragma once
// Touch input: the fingers on the screen this frame, the named axes of the on-screen touchpads, and
// the screen's size. Fingers come from the input script (InputScript.h) or from tests; each finger
// action is taken at the next input phase, where it also reaches the UI as a pointer event.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
};

class InputScriptPlayer;
class UiModule;

class InputModule : public Module {
public:
    explicit InputModule(Engine& e);
    ~InputModule() override;

    void inputPhase() override;

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    // Axes by name ("Horizontal", "Vertical"); 0 for one nobody has set.
    float axis(std::string_view name) const;
    void setAxis(const std::string& name, float value);

    // project.json "screen": [width, height] in pixels; 1920 x 1080 when absent.
    Vec2 screenSize() const;

    // A finger goes down at `position`. With a control, the press goes to that UI element whatever
    // covers it (a named press); without one, to the element under the point. Returns the finger id.
    int fingerDown(Vec2 position, Ref<GameObject> control = {});
    void fingerMove(int finger, Vec2 position);
    void fingerUp(int finger);

    void setScript(std::unique_ptr<InputScriptPlayer> player);
    // The script's events still to come, or to finish; false when there is no script.
    bool scriptRunning() const;

private:
    struct Action {
        enum Kind { Down, Move, Up } kind;
        int finger;
        Vec2 position;
        Ref<GameObject> control;
    };
    UiModule* ui() const;

    Engine& engine_;
    std::vector<Touch> touches_;
    std::vector<Action> actions_;
    std::map<std::string, float, std::less<>> axes_;
    std::unique_ptr<InputScriptPlayer> script_;
};

// The current engine's input; throws std::logic_error when it has none.
InputModule& input();
Vec2 screenSize();

}  // namespace engine
