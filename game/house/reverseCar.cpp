/*
 * Starts the car's drive backwards when its button is clicked. start hooks TaskOnClick to the
 * button, and the click plays a clip and switches the buttons, sounds and hit triggers over to the
 * drive. Only reverse1Played is remembered between clicks.
 */
#include "game/house/reverseCar.h"

#include "engine/animation/Animation.h"
#include "game/house/DeviceVocabulary.h"

void reverseCar::describe(engine::Schema<reverseCar>& s) {
    using R = reverseCar;
    s.field("carAnimation", &R::carAnimation)
        .field("reverseButton", &R::reverseButton)
        .field("outOffCarButton", &R::outOffCarButton)
        .field("reverse1Played", &R::reverse1Played)
        .field("carReverseSound1", &R::carReverseSound1)
        .field("engineOnSound", &R::engineOnSound)
        .field("frontCrashSound", &R::frontCrashSound)
        .field("frontCrashSound2", &R::frontCrashSound2)
        .field("CarHitTriggers", &R::CarHitTriggers)
        .field("optionButton", &R::optionButton)
        .field("gameController", &R::gameController)
        .field("btn1", &R::btn1);
    s.op("TaskOnClick", &R::TaskOnClick);
}

void reverseCar::start() {
    btn1->onClick.addListener(*this, &reverseCar::TaskOnClick);
}

void reverseCar::TaskOnClick() {
    namespace clips = game::devices::clips;
    // The flag is read before it is set below: the first click plays kCarReverse, later ones
    // kCarReverse2. Setting it first would skip the first clip.
    carAnimation->get<engine::Animation>()->play(reverse1Played ? clips::kCarReverse2 : clips::kCarReverse);
    reverse1Played = true;
    // Nothing in this class switches these buttons back on.
    reverseButton->setActive(false);
    outOffCarButton->setActive(false);
    carReverseSound1->setActive(true);
    engineOnSound->setActive(false);
    frontCrashSound->setActive(false);
    frontCrashSound2->setActive(false);
    CarHitTriggers->setActive(true);
    optionButton->setActive(false);
}

ENGINE_REGISTER(reverseCar);
