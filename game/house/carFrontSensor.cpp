/*
 * Handles the car reaching the front end of its drive. The car entering the trigger starts carHit,
 * which records on checkTheCar that reverse comes next, then picks an outcome from garagedoorOpen
 * and hitGaragedoorCounter: a bump against the closed door, two stages of wall damage, or the
 * breakout. Outcomes short of the breakout run bump, a one-second wait and drivable, in that
 * order. The closed-door case can also raise a hint, which update takes down again.
 */
#include "game/house/carFrontSensor.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/house/DeviceVocabulary.h"
#include "game/house/checkTheCar.h"
#include "game/shared/SettingsKeys.h"

namespace {
constexpr float kSettle = 1.0f;  // before the car can be driven again
constexpr float kCarFrontSensorHintFor = 3.0f;
}  // namespace

void carFrontSensor::describe(engine::Schema<carFrontSensor>& s) {
    using F = carFrontSensor;
    s.field("gameController", &F::gameController)
        .field("forwardButton", &F::forwardButton)
        .field("ReverseButton", &F::ReverseButton)
        .field("outOffCarButton", &F::outOffCarButton)
        .field("optionButton", &F::optionButton)
        .field("garagedoorOpen", &F::garagedoorOpen)
        .field("hitGaragedoorCounter", &F::hitGaragedoorCounter)
        .field("brickWallStart", &F::brickWallStart)
        .field("brickWallBroken", &F::brickWallBroken)
        .field("brokenTextureMin", &F::brokenTextureMin)
        .field("brokenTextureMax", &F::brokenTextureMax)
        .field("camInCar", &F::camInCar)
        .field("escapeCam", &F::escapeCam)
        .field("escapeCamNoHexina", &F::escapeCamNoHexina)
        .field("hexina", &F::hexina)
        .field("dust1", &F::dust1)
        .field("dust2", &F::dust2)
        .field("headAnim", &F::headAnim)
        .field("carForwardSound", &F::carForwardSound)
        .field("engineOnSound", &F::engineOnSound)
        .field("crashSound", &F::crashSound)
        .field("crashSoundPort", &F::crashSoundPort)
        .field("CarHitTriggers", &F::CarHitTriggers)
        .field("shouldOpenDoorFirstText", &F::shouldOpenDoorFirstText)
        .field("textTimerOnOff", &F::textTimerOnOff)
        .field("textTimer", &F::textTimer)
        .field("textShown", &F::textShown);
}

void carFrontSensor::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::devices::tags::kCar)) startRoutine(carHit());
}

// The caller picks the impact sound; the rest is common to the door and the wall. CarHitTriggers
// goes off here, and drivable does not switch it back on.
void carFrontSensor::bump(engine::GameObject& sound) {
    headAnim->get<engine::Animation>()->play(game::devices::clips::kHeadForward);
    carForwardSound->setActive(false);
    engineOnSound->setActive(true);
    sound.setActive(true);
    CarHitTriggers->setActive(false);
}

// Offers reverse and not forward, matching the flags carHit set on checkTheCar before the wait.
void carFrontSensor::drivable() {
    forwardButton->setActive(false);
    ReverseButton->setActive(true);
    outOffCarButton->setActive(true);
    optionButton->setActive(true);
}

// Ends the driving: unlike the other outcomes, no drivable call follows, so ReverseButton is not
// offered again from here.
void carFrontSensor::breakOut() {
    brickWallStart->setActive(false);
    brickWallBroken->setActive(true);
    camInCar->setActive(false);
    hexina->setActive(false);
    const bool practice =
        engine::settings().getInt(game::keys::kDifficulty) == game::keys::kDifficultyPractice;
    (practice ? escapeCamNoHexina : escapeCam)->setActive(true);
    engine::renderSettings().fog = false;
    optionButton->setActive(false);
    engine::destroy(engine::find(game::devices::names::kHexinaRagdollClone));
    crashSound->setActive(true);
    CarHitTriggers->setActive(false);
}

engine::Routine carFrontSensor::carHit() {
    auto car = gameController->get<checkTheCar>();
    // Set before any wait, so startCar already offers reverse if it runs during the one-second
    // pause.
    car->reverseOK = true;
    car->forwardOK = false;
    if (!garagedoorOpen) {
        bump(*crashSoundPort);
        co_await engine::seconds(kSettle);
        drivable();
        if (!textShown) {
            // Nothing in this class clears textShown, so later bumps against the closed door raise
            // no hint. Zeroing textTimer gives the hint its full three seconds in update.
            textShown = true;
            shouldOpenDoorFirstText->setActive(true);
            textTimer = 0.0f;
            textTimerOnOff = true;
        }
    } else if (hitGaragedoorCounter == 0.0f) {
        // The count moves on before the wait, so the stage is already recorded while the car
        // settles. Bumps against the closed door do not count: the first wall hit takes 0 to 1,
        // the second 1 to 2, and the third finds 2 and breaks out. The values stay whole, so the
        // exact float comparisons hold.
        hitGaragedoorCounter = 1.0f;
        brickWallStart->get<engine::Renderer>()->material.mainTexture = brokenTextureMin;
        dust1->setActive(true);
        bump(*crashSound);
        co_await engine::seconds(kSettle);
        drivable();
    } else if (hitGaragedoorCounter == 1.0f) {
        brickWallStart->get<engine::Renderer>()->material.mainTexture = brokenTextureMax;
        hitGaragedoorCounter = 2.0f;
        dust2->setActive(true);
        bump(*crashSound);
        co_await engine::seconds(kSettle);
        drivable();
        // The same three sound states bump set a second earlier, applied again after the wait.
        carForwardSound->setActive(false);
        engineOnSound->setActive(true);
        crashSound->setActive(true);
    } else if (hitGaragedoorCounter == 2.0f) {
        breakOut();
    }
}

void carFrontSensor::update() {
    if (!textTimerOnOff) return;
    textTimer += engine::time().deltaTime();
    if (textTimer <= kCarFrontSensorHintFor) return;
    shouldOpenDoorFirstText->setActive(false);
    textTimer = 0.0f;
    textTimerOnOff = false;
}

ENGINE_REGISTER(carFrontSensor);
