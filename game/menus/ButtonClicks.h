#pragma once
// The menu's click sound, played where its holder stands.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ButtonClicks : public engine::Behaviour {
public:
    engine::AudioClip buttonclick;

    void clickButton();

    static void describe(engine::Schema<ButtonClicks>& s) {
        s.field("buttonclick", &ButtonClicks::buttonclick).op("clickButton", &ButtonClicks::clickButton);
    }
};

namespace game {
// The click of the `ButtonClicks` on `holder`, which every menu button names as its `ljudHolder`.
void clickSound(const engine::Ref<engine::GameObject>& holder);
}  // namespace game
