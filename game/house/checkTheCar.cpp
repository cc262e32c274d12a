/*
 * Decides whether the car starts and which drive button then appears. startCar checks the parts
 * first and the key second, then either starts the engine routine or shows one of two messages.
 * Both messages share one timer, which update runs down. The forwardOK and reverseOK flags are
 * only read here.
 */
#include "game/house/checkTheCar.h"

#include "engine/core/Api.h"

namespace {
constexpr float kScrews = 6.0f;
constexpr float kEngineCatches = 0.6f;
constexpr float kCheckTheCarTextFor = 3.0f;
}  // namespace

void checkTheCar::describe(engine::Schema<checkTheCar>& s) {
    using C = checkTheCar;
    s.field("batteryOK", &C::batteryOK)
        .field("topplockOK", &C::topplockOK)
        .field("sparkplugOK", &C::sparkplugOK)
        .field("fuelOK", &C::fuelOK)
        .field("playerHaveCarKey", &C::playerHaveCarKey)
        .field("topplocksskruvar", &C::topplocksskruvar)
        .field("startButton", &C::startButton)
        .field("forwardButton", &C::forwardButton)
        .field("reverseButton", &C::reverseButton)
        .field("outOffCarButton", &C::outOffCarButton)
        .field("forwardOK", &C::forwardOK)
        .field("reverseOK", &C::reverseOK)
        .field("engineOn", &C::engineOn)
        .field("engineStartSound", &C::engineStartSound)
        .field("engineOnSound", &C::engineOnSound)
        .field("canNotStartCarText", &C::canNotStartCarText)
        .field("needCarKeyText", &C::needCarKeyText)
        .field("textTimerOnOff", &C::textTimerOnOff)
        .field("textTimer", &C::textTimer);
    s.op("startCar", &C::startCar);
}

void checkTheCar::startCar() {
    // The screw count must be exactly 6: five fitted screws fail the check just as a missing
    // battery does. The key is kept apart so that its own message appears only when the parts are
    // complete; with both lacking, the player sees canNotStartCarText.
    const bool parts = batteryOK && topplockOK && sparkplugOK && fuelOK && topplocksskruvar == kScrews;
    if (parts && playerHaveCarKey) {
        startButton->setActive(false);
        startRoutine(startEngine());
        // With both flags still false, as they are by default, the car offers reverse first.
        // Forward is offered only when forwardOK is set and reverseOK is not.
        const bool reverseNext = reverseOK || !forwardOK;
        reverseButton->setActive(reverseNext);
        forwardButton->setActive(!reverseNext);
    } else if (parts) {
        showText(*needCarKeyText);
    } else {
        showText(*canNotStartCarText);
    }
}

engine::Routine checkTheCar::startEngine() {
    engineOn = true;
    engineStartSound->setActive(true);
    co_await engine::seconds(kEngineCatches);
    engineOnSound->setActive(true);
}

// Restarts the shared timer, so a second message 2 seconds after the first keeps both up until 5
// seconds; update hides the two together.
void checkTheCar::showText(engine::GameObject& text) {
    text.setActive(true);
    textTimer = 0.0f;
    textTimerOnOff = true;
}

void checkTheCar::update() {
    if (!textTimerOnOff) return;
    textTimer += engine::time().deltaTime();
    if (textTimer <= kCheckTheCarTextFor) return;
    canNotStartCarText->setActive(false);
    needCarKeyText->setActive(false);
    textTimerOnOff = false;
}

ENGINE_REGISTER(checkTheCar);
