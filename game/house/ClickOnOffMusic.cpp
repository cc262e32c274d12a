/*
 * Keeps the toggle and the music object in step with the stored option: start reads it into both,
 * and a later change writes it back and switches the music.
 */
#include "game/house/ClickOnOffMusic.h"

#include "game/house/MusicOption.h"
#include "game/shared/guardedStep.h"

void ClickOnOffMusic::describe(engine::Schema<ClickOnOffMusic>& s) {
    s.field("m_Toggle", &ClickOnOffMusic::m_Toggle)
        .field("musicHolder", &ClickOnOffMusic::musicHolder)
        .op("ToggleValueChanged", &ClickOnOffMusic::ToggleValueChanged);
}

// Nothing is connected yet, so the toggle's change here runs no handler.
void ClickOnOffMusic::start() {
    // Stored 0 means on and 1 means off; if neither matches, both stay as the scene set them.
    for (bool on : {true, false})
        if (game::musicOptionIs(on ? 0 : 1)) {
            game::guardedStep(*this, "start: m_Toggle", [&] { m_Toggle->setIsOn(on); });
            game::switchGuarded(*this, "start: musicHolder", musicHolder, on);
        }
}

void ClickOnOffMusic::ToggleValueChanged(bool on) {
    game::writeMusicOption(on);
    game::switchGuarded(*this, "ToggleValueChanged: musicHolder", musicHolder, on);
}

ENGINE_REGISTER(ClickOnOffMusic);
