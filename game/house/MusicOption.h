#pragma once
// The stored music option as the music switches read and write it ("musikOnOff" 0: music on).
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace game {

bool musicOptionIs(int value);
void writeMusicOption(bool on);
bool nightmareMode();
// Sets the toggle on for 0 and off for 1; any other value leaves it. A switch connects its handler
// first, so that a change made here runs the handler too.
void applyMusicOption(engine::Toggle& toggle);

// Fetches the switch's own toggle, connects its handler, then applies the option.
template <class Switch>
void connectMusicToggle(Switch& s) {
    s.m_Toggle = s.template get<engine::Toggle>();
    s.m_Toggle->onValueChanged.addListener(s, &Switch::ToggleValueChanged);
    applyMusicOption(*s.m_Toggle);
}

}  // namespace game
