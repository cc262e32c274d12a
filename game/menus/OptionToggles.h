#pragma once
// What the option controls share: the menu's hunter figures for a hunter choice, and the two kinds of
// stored on/off toggle (the ghost and intro switches store 0 for on; the fog, two-locks and nightmare
// switches store 1 for on).
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace game {

// The figures for a stored "hexinagrampsboth": 0 both, 1 the old woman, 2 the old man. Any other
// value leaves them and gives false.
bool showFiguresForChoice(int choice, const engine::Ref<engine::GameObject>& hexina,
                          const engine::Ref<engine::GameObject>& granpa);

// A toggle whose key stores 0 for on and 1 for off. The scene sets the toggle and connects its
// value change to ToggleValueChanged.
class ZeroIsOnToggle : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> m_Toggle;

    // Stores the toggle's state.
    void ToggleValueChanged();

    template <class T>
    static void describeShared(engine::Schema<T>& s) {
        s.field("m_Toggle", &ZeroIsOnToggle::m_Toggle)
            .op("ToggleValueChanged", &ZeroIsOnToggle::ToggleValueChanged);
    }

protected:
    void start() override;
    virtual const char* key() const = 0;
    // What else follows the option.
    virtual void follow(bool on) { (void)on; }
};

// A toggle on the same object whose key stores 1 for on and 0 for off. It connects its own handler
// when it starts, before it shows the stored value, so that the value it shows takes effect as a
// press would; every frame it shows the stored value again.
class OneIsOnToggle : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> m_Toggle;

    void ToggleValueChanged();

    template <class T>
    static void describeShared(engine::Schema<T>& s) {
        s.field("m_Toggle", &OneIsOnToggle::m_Toggle)
            .optional("its own toggle, found at start")
            .op("ToggleValueChanged", &OneIsOnToggle::ToggleValueChanged);
    }

protected:
    void start() override;
    void update() override;
    virtual const char* key() const = 0;
    // The stored value on the toggle: 1 on, 0 off, anything else left alone.
    void showStored(int value);
    virtual void showStoredEveryFrame(int value) { showStored(value); }
    virtual void changed(bool on) { (void)on; }
};

}  // namespace game
