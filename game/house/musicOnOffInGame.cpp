/*
 * Stores the music option whenever the toggle changes and applies it to the holders straight away.
 * start() passes this object to connectMusicToggle, and ToggleValueChanged does the rest.
 */
#include "game/house/musicOnOffInGame.h"

#include "game/house/MusicOption.h"
#include "game/shared/guardedStep.h"

void musicOnOffInGame::describe(engine::Schema<musicOnOffInGame>& s) {
    s.field("m_Toggle", &musicOnOffInGame::m_Toggle)
        .optional("its own toggle, found at start")
        .field("musicHolder", &musicOnOffInGame::musicHolder)
        .field("NightmareMusicHolder", &musicOnOffInGame::NightmareMusicHolder)
        .op("ToggleValueChanged", &musicOnOffInGame::ToggleValueChanged);
}

void musicOnOffInGame::start() {
    game::connectMusicToggle(*this);
}

void musicOnOffInGame::ToggleValueChanged(bool on) {
    game::writeMusicOption(on);
    if (on) {
        // Only the holder for the current mode goes on; the other is left as it was.
        game::switchGuarded(*this, "ToggleValueChanged: music holder",
                            game::nightmareMode() ? NightmareMusicHolder : musicHolder, true);
        return;
    }
    // Switching off needs no mode test, since both holders are named.
    game::switchGuarded(*this, "ToggleValueChanged: musicHolder", musicHolder, false);
    game::switchGuarded(*this, "ToggleValueChanged: NightmareMusicHolder", NightmareMusicHolder, false);
}

ENGINE_REGISTER(musicOnOffInGame);
