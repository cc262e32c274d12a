/*
 * Drives the car forward at a click: start hooks TaskOnClick to btn1, and TaskOnClick reads the
 * front sensor's hit counter to choose between an ordinary drive and the escape. Both play a clip,
 * hide the buttons and switch the driving sound on. The escape then swaps the main music for its
 * own and stops there, while the ordinary drive switches off the engine and crash sounds and arms
 * the hit triggers.
 */
#include "game/house/forwardCar.h"

#include "engine/animation/Animation.h"
#include "game/house/DeviceVocabulary.h"
#include "game/house/carFrontSensor.h"

namespace {
constexpr float kHitsBeforeEscape = 2.0f;
}

void forwardCar::describe(engine::Schema<forwardCar>& s) {
    using F = forwardCar;
    s.field("carAnimation", &F::carAnimation)
        .field("forwardButton", &F::forwardButton)
        .field("outOffCarButton", &F::outOffCarButton)
        .field("carSensorFront", &F::carSensorFront)
        .field("carForwardSound", &F::carForwardSound)
        .field("engineOnSound", &F::engineOnSound)
        .field("backCrashSound", &F::backCrashSound)
        .field("CarHitTriggers", &F::CarHitTriggers)
        .field("optionButton", &F::optionButton)
        .field("escapeMusic", &F::escapeMusic)
        .field("mainMusic", &F::mainMusic)
        .field("gameController", &F::gameController)
        .field("btn1", &F::btn1);
    s.op("TaskOnClick", &F::TaskOnClick);
}

void forwardCar::start() {
    btn1->onClick.addListener(*this, &forwardCar::TaskOnClick);
}

void forwardCar::TaskOnClick() {
    namespace clips = game::devices::clips;
    // A count of 0 or 1 gives the ordinary drive and 2 the escape; the answer is kept so that the
    // clip and the branch below agree.
    const bool escape = carSensorFront->get<carFrontSensor>()->hitGaragedoorCounter == kHitsBeforeEscape;
    carAnimation->get<engine::Animation>()->play(escape ? clips::kCarEscape : clips::kCarForward);
    forwardButton->setActive(false);
    outOffCarButton->setActive(false);
    carForwardSound->setActive(true);
    optionButton->setActive(false);
    if (escape) {
        escapeMusic->setActive(true);
        mainMusic->setActive(false);
        return;
    }
    engineOnSound->setActive(false);
    backCrashSound->setActive(false);
    CarHitTriggers->setActive(true);
}

ENGINE_REGISTER(forwardCar);
