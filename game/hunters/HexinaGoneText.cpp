#include "game/hunters/HexinaGoneText.h"

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"
#include "game/shared/SettingsKeys.h"

void HexinaGoneText::describe(engine::Schema<HexinaGoneText>& s) {
    s.field("textOnOff", &HexinaGoneText::textOnOff).field("timer", &HexinaGoneText::timer);
}

void HexinaGoneText::awake() {
    textOnOff = true;
}

void HexinaGoneText::update() {
    textOnOff = true;
    timer += engine::time().deltaTime();
    if (timer > 5.0f) {
        timer = 0.0f;
        textOnOff = false;
        gameObject().setActive(false);
    }
}

const engine::Ref<engine::GameObject>* game::knockOutMessage(const engine::Ref<engine::GameObject>& easy,
                                                             const engine::Ref<engine::GameObject>& normal,
                                                             const engine::Ref<engine::GameObject>& hard,
                                                             const engine::Ref<engine::GameObject>& extreme) {
    switch (engine::settings().getInt(keys::kDifficulty)) {
        case 0:
            return &easy;
        case 1:
            return &normal;
        case 2:
            return &hard;
        case 3:
            return &extreme;
        default:
            return nullptr;
    }
}
