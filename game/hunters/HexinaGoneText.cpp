/*
 * Counts the time a message has been on show and switches its object off after 5 s, with the timer
 * zeroed first so that the next showing starts from nothing.
 */
#include "game/hunters/HexinaGoneText.h"

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"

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

ENGINE_REGISTER(HexinaGoneText);
