/*
 * Works the pump from a ray cast each frame. Looking at the pump collider runs pump(), while
 * looking at nothing, at a floor, concrete or untagged object, or being captured, runs reset().
 * While the button is held, pump() swings the handle between two angle windows; pumpOn keeps the
 * direction between frames, and the far window also turns the lid.
 */
#include "game/house/PumpControl.h"

#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/DeviceVocabulary.h"
#include "game/items/PickUpSystem.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kPumpControlReach = 4.0f;
constexpr int kPumpLayers = 9;          // layers 0 and 3
constexpr float kHandleSpeed = 150.0f;  // degrees per second
constexpr float kLidStep = 4.0f;
constexpr float kLidOpen = 90.0f;

// fmod keeps the sign, so a negative angle is lifted by a full turn: -35 becomes 325, which the
// second window can match.
float angle360(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}
bool inside(float a, float low, float high) {
    return a > low && a < high;
}
}  // namespace

void PumpControl::describe(engine::Schema<PumpControl>& s) {
    using P = PumpControl;
    s.field("layerMask", &P::layerMask)
        .field("Ray", &P::Ray)
        .field("playerHoldButton", &P::playerHoldButton)
        .field("pumpButton", &P::pumpButton)
        .field("Mittenring", &P::Mittenring)
        .field("noMoreFill", &P::noMoreFill)
        .field("playerTaken", &P::playerTaken)
        .field("pickUpHolder", &P::pickUpHolder)
        .field("pumpSoundHolder1", &P::pumpSoundHolder1)
        .field("pumpSoundHolder2", &P::pumpSoundHolder2)
        .field("pumpHandle", &P::pumpHandle)
        .field("pumpOn", &P::pumpOn)
        .field("BoxLock", &P::BoxLock)
        .field("boxLockOpen", &P::boxLockOpen)
        .field("luckaKnarr", &P::luckaKnarr);
}

void PumpControl::start() {
    // Replaces whatever mask the scene data gave.
    layerMask = kPumpLayers;
}

void PumpControl::update() {
    // Leaves before reset(), so button, ring and sounds stay as they were when the flag was set.
    if (noMoreFill) return;
    // Nothing else writes this pump's capture flag: the pick-up system's is the capture's own.
    if (pickUpHolder) playerTaken = pickUpHolder->get<PickUpSystem>()->playerTaken;
    const engine::Transform& from = Ray->transform();
    // During a capture no ray is cast, which counts as seeing nothing and so leads to reset().
    const auto hit =
        playerTaken ? std::nullopt
                    : engine::physics::raycast(from.position(), from.forward(), kPumpControlReach, layerMask);
    if (!hit) {
        reset();
        return;
    }
    const engine::GameObject& seen = *hit->gameObject;
    // An object that fits neither branch changes nothing: the button stays as it was, and the
    // handle rests for that frame.
    if (seen.name == game::devices::names::kReadyPumpCollider)
        pump();
    else if (seen.compareTag(game::tags::kFloor) || seen.compareTag(game::devices::tags::kConcrete) ||
             seen.compareTag(game::tags::kUntagged))
        reset();
}

void PumpControl::pump() {
    pumpButton->setActive(true);
    Mittenring->setActive(true);
    // Letting go silences both strokes but keeps the angle and pumpOn, so the next hold carries on
    // from there.
    if (!playerHoldButton) {
        pumpSoundHolder1->setActive(false);
        pumpSoundHolder2->setActive(false);
        return;
    }
    engine::Transform& handle = pumpHandle->transform();
    const float angle = angle360(handle.localEulerAngles().y);
    // Between the windows neither branch runs, so direction and sound last until the other window
    // is reached.
    if (inside(angle, 40.0f, 50.0f)) {
        pumpOn = true;
        pumpSoundHolder1->setActive(true);
        pumpSoundHolder2->setActive(false);
    } else if (inside(angle, 320.0f, 330.0f)) {
        // At 60 frames a second a step is 2.5 degrees: the handle comes down to, say, 328, the lid
        // turns once, and the handle goes back up to 330.5, out of the window.
        pumpOn = false;
        if (!boxLockOpen) {
            engine::Transform& lid = BoxLock->transform();
            lid.rotate(engine::Vec3(0, kLidStep, 0));
            engine::playClipAtPoint(luckaKnarr, lid.position());
            // From 0 the lid needs 23 turns of 4 degrees: 88 is not yet past 90, 92 is.
            if (angle360(lid.localEulerAngles().y) > kLidOpen) boxLockOpen = true;
        }
        pumpSoundHolder2->setActive(true);
        pumpSoundHolder1->setActive(false);
    }
    const float step = kHandleSpeed * engine::time().deltaTime();
    handle.rotate(engine::Vec3(0, pumpOn ? -step : step, 0));
}

void PumpControl::reset() {
    pumpButton->setActive(false);
    // The hold is dropped along with the button, so pumping again needs a new press.
    playerHoldButton = false;
    pumpSoundHolder1->setActive(false);
    pumpSoundHolder2->setActive(false);
    Mittenring->setActive(false);
}

ENGINE_REGISTER(PumpControl);
