/*
 * Ties the menu's toggle to the stored music option. start() leaves the wiring to
 * connectMusicToggle, and ToggleValueChanged saves the new value before it switches a music
 * holder.
 */
#include "game/house/stopMusicMenu.h"

#include "game/house/MusicOption.h"
#include "game/shared/guardedStep.h"

void stopMusicMenu::describe(engine::Schema<stopMusicMenu>& s) {
    s.field("m_Toggle", &stopMusicMenu::m_Toggle)
        .optional("its own toggle, found at start")
        .field("musicHolder", &stopMusicMenu::musicHolder)
        .field("musicHolderNightmare", &stopMusicMenu::musicHolderNightmare)
        .op("ToggleValueChanged", &stopMusicMenu::ToggleValueChanged);
}

void stopMusicMenu::start() {
    game::connectMusicToggle(*this);
}

void stopMusicMenu::ToggleValueChanged(bool on) {
    game::writeMusicOption(on);
    // The look is asked for at each change, so only the holder of the current mode is switched.
    const auto& holder = game::nightmareMode() ? musicHolderNightmare : musicHolder;
    game::switchGuarded(*this, "ToggleValueChanged: music holder", holder, on);
}

ENGINE_REGISTER(stopMusicMenu);
