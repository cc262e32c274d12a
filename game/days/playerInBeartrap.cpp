/*
 * Runs three separate blood overlays, each with its own image, holder object and fade flag. An op
 * starts a routine, the routine switches the holder on and raises the flag after the hold, and
 * update works the fade until it drops the flag and switches the holder off. The flag is what
 * passes an overlay from its routine to the frames, so a routine raises it last.
 */
#include "game/days/playerInBeartrap.h"

namespace {

constexpr float kHold = 3.0f;
constexpr float kPlayerInBeartrapFadeOut = 0.8f;
constexpr float kGone = 0.1f;

// Asked again every frame from where the overlay stands, so it eases out.
void fadeOut(bool& on, engine::Image& image, engine::GameObject& holder) {
    image.crossFadeAlpha(0.0f, kPlayerInBeartrapFadeOut, false);
    // A fade restarted each frame covers only part of what is left, so it slows as it nears zero;
    // the 0.1 cutoff ends it and drops the flag, without which update would keep restarting it.
    if (image.alpha() < kGone) {
        on = false;
        holder.setActive(false);
    }
}

}  // namespace

void playerInBeartrap::describe(engine::Schema<playerInBeartrap>& s) {
    using P = playerInBeartrap;
    s.field("bloodScreen", &P::bloodScreen)
        .field("bloodScreenHit", &P::bloodScreenHit)
        .field("bloodScreenBiten", &P::bloodScreenBiten)
        .field("bloodScreenTexture", &P::bloodScreenTexture)
        .field("bloodScreenHitTexture", &P::bloodScreenHitTexture)
        .field("bloodScreenBitenTexture", &P::bloodScreenBitenTexture)
        .field("lockpickButtonHolder", &P::lockpickButtonHolder)
        .field("bloodON", &P::bloodON)
        .field("bloodHitON", &P::bloodHitON)
        .field("bloodBitenON", &P::bloodBitenON)
        .op("playerStuck", &P::playerStuck)
        .op("playerHit", &P::playerHit)
        .op("playerGranpaHit", &P::playerGranpaHit);
}

void playerInBeartrap::start() {
    bloodScreen->crossFadeAlpha(0.0f, 1.0f, false);
}

void playerInBeartrap::update() {
    if (bloodON) fadeOut(bloodON, *bloodScreen, *bloodScreenTexture);
    if (bloodHitON) fadeOut(bloodHitON, *bloodScreenHit, *bloodScreenHitTexture);
    if (bloodBitenON) fadeOut(bloodBitenON, *bloodScreenBiten, *bloodScreenBitenTexture);
}

void playerInBeartrap::playerStuck() {
    startRoutine(stuckTimer());
    lockpickButtonHolder->setActive(false);
}

void playerInBeartrap::playerHit() {
    startRoutine(hitTimer());
    // Full alpha is set before the routine's wait runs out, as an earlier fade leaves the image
    // under 0.1 and the holder would come on nearly invisible.
    bloodScreenHit->setAlpha(1.0f);
}

void playerInBeartrap::playerGranpaHit() {
    startRoutine(hitGranpaTimer());
    bloodScreenBiten->setAlpha(1.0f);
}

engine::Routine playerInBeartrap::stuckTimer() {
    bloodScreenTexture->setActive(true);
    bloodScreen->crossFadeAlpha(1.0f, 0.1f, false);
    co_await engine::seconds(kHold);
    bloodON = true;
}

// The overlay comes on 0.8 s after the hit and starts to fade at 0.8 + 3 = 3.8 s.
engine::Routine playerInBeartrap::hitTimer() {
    co_await engine::seconds(0.8f);
    bloodScreenHitTexture->setActive(true);
    co_await engine::seconds(kHold);
    bloodHitON = true;
}

engine::Routine playerInBeartrap::hitGranpaTimer() {
    co_await engine::seconds(0.7f);
    bloodScreenBitenTexture->setActive(true);
    co_await engine::seconds(kHold);
    bloodBitenON = true;
}

ENGINE_REGISTER(playerInBeartrap);
