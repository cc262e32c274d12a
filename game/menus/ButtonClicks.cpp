/*
 * Plays the click at volume 0.3 from the component's own position.
 */
#include "game/menus/ButtonClicks.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Transform.h"

void ButtonClicks::clickButton() {
    engine::playClipAtPoint(buttonclick, transform().position(), 0.3f);
}

namespace game {

// Shortcut for other code; holder must carry a ButtonClicks.
void clickSound(const engine::Ref<engine::GameObject>& holder) {
    holder->get<ButtonClicks>()->clickButton();
}

}  // namespace game

ENGINE_REGISTER(ButtonClicks);
