/*
 * Turns stored option numbers into menu state and back: the hunter choice becomes two shown or
 * hidden figures, and a toggle's key becomes its on state. Both toggle classes read their key at
 * start and write it on a value change, with opposite meanings for 0. A stored value outside the
 * known ones leaves the controls as they are.
 */
#include "game/menus/OptionToggles.h"

#include "engine/core/Api.h"

namespace game {

bool showFiguresForChoice(int choice, const engine::Ref<engine::GameObject>& hexina,
                          const engine::Ref<engine::GameObject>& granpa) {
    if (choice < 0 || choice > 2) return false;
    // Choice 1 passes this test and fails the next, so only hexina shows; 0 passes both.
    hexina->setActive(choice != 2);
    granpa->setActive(choice != 1);
    return true;
}

void ZeroIsOnToggle::start() {
    const int value = engine::settings().getInt(key());
    if (value != 0 && value != 1) return;
    m_Toggle->setIsOn(value == 0);
    follow(value == 0);
}

void ZeroIsOnToggle::ToggleValueChanged() {
    const bool on = m_Toggle->isOn();
    engine::settings().setInt(key(), on ? 0 : 1);
    follow(on);
}

void OneIsOnToggle::start() {
    m_Toggle = get<engine::Toggle>();
    m_Toggle->onValueChanged.addListener(*this, &OneIsOnToggle::ToggleValueChanged);
    showStored(engine::settings().getInt(key()));
}

void OneIsOnToggle::update() {
    // Read afresh from the store, so a change made elsewhere to the same key shows on this toggle
    // too.
    showStoredEveryFrame(engine::settings().getInt(key()));
}

void OneIsOnToggle::showStored(int value) {
    if (value == 1) m_Toggle->setIsOn(true);
    if (value == 0) m_Toggle->setIsOn(false);
}

void OneIsOnToggle::ToggleValueChanged() {
    const bool on = m_Toggle->isOn();
    engine::settings().setInt(key(), on ? 1 : 0);
    changed(on);
}

}  // namespace game
