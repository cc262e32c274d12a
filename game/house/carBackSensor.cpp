/*
 * Ends the car's reversing when a collider tagged as the car enters: the drive flags, buttons and
 * sounds change over to forward on every hit. The first hit also knocks the boot lid off, and
 * bakluckaLoss keeps that part from running twice.
 */
#include "game/house/carBackSensor.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/house/DeviceVocabulary.h"
#include "game/house/checkTheCar.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kLidLies = 8.0f;
}

void carBackSensor::describe(engine::Schema<carBackSensor>& s) {
    using B = carBackSensor;
    s.field("gameController", &B::gameController)
        .field("forwardButton", &B::forwardButton)
        .field("ReverseButton", &B::ReverseButton)
        .field("outOffCarButton", &B::outOffCarButton)
        .field("optionButton", &B::optionButton)
        .field("headAnim", &B::headAnim)
        .field("carReverseSound1", &B::carReverseSound1)
        .field("engineOnSound", &B::engineOnSound)
        .field("crashSound", &B::crashSound)
        .field("CarHitTriggers", &B::CarHitTriggers)
        .field("baklucka", &B::baklucka)
        .field("bakluckaLoss", &B::bakluckaLoss);
}

void carBackSensor::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::devices::tags::kCar)) startRoutine(carHit());
}

engine::Routine carBackSensor::carHit() {
    auto car = gameController->get<checkTheCar>();
    car->reverseOK = false;
    car->forwardOK = true;
    headAnim->get<engine::Animation>()->play(game::devices::clips::kHeadBackward);
    forwardButton->setActive(true);
    ReverseButton->setActive(false);
    outOffCarButton->setActive(true);
    optionButton->setActive(true);
    carReverseSound1->setActive(false);
    engineOnSound->setActive(true);
    crashSound->setActive(true);
    CarHitTriggers->setActive(false);
    if (bakluckaLoss) co_return;
    // Set before the wait, so a second hit within the 8 s neither drops the lid again nor queues
    // another removal.
    bakluckaLoss = true;
    engine::GameObject& lid = baklucka->gameObject();
    // Detached from its parent before physics takes over, so the lid stays behind when the car
    // drives on.
    lid.transform().setParent(nullptr);
    baklucka->isKinematic = false;
    // Untagged, so checks for its former tag no longer match it while it lies there.
    lid.tag = game::tags::kUntagged;
    co_await engine::seconds(kLidLies);
    engine::destroy(engine::Ref<engine::GameObject>(&baklucka->gameObject()));
}

ENGINE_REGISTER(carBackSensor);
