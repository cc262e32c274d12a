/*
 * Plays a hit in two stages that meet in bloodHitON: playerHit() shows the image and starts
 * hitTimer(), whose last step raises the flag, and from then on update() fades until it clears the
 * flag itself.
 */
#include "game/hunters/BloodFaceRagdoll.h"

#include "engine/core/Api.h"

void BloodFaceRagdoll::describe(engine::Schema<BloodFaceRagdoll>& s) {
    s.field("bloodScreenHit", &BloodFaceRagdoll::bloodScreenHit)
        .field("bloodScreenHitTexture", &BloodFaceRagdoll::bloodScreenHitTexture)
        .field("bloodHitON", &BloodFaceRagdoll::bloodHitON)
        .op("playerHit", &BloodFaceRagdoll::playerHit);
}

void BloodFaceRagdoll::start() {
    playerHit();
}

void BloodFaceRagdoll::playerHit() {
    startRoutine(hitTimer());
    bloodScreenHit->setAlpha(1.0f);
}

engine::Routine BloodFaceRagdoll::hitTimer() {
    co_await engine::seconds(0.8f);
    bloodScreenHitTexture->setActive(true);
    co_await engine::seconds(3.0f);
    bloodHitON = true;
}

void BloodFaceRagdoll::update() {
    if (!bloodHitON) return;
    bloodScreenHit->crossFadeAlpha(0.0f, 0.8f, /*ignoreTimeScale=*/false);
    // The end is taken at 0.1 and not at zero, so the overlay goes off with a faint trace left.
    if (bloodScreenHit->alpha() < 0.1f) {
        bloodHitON = false;
        bloodScreenHitTexture->setActive(false);
    }
}

ENGINE_REGISTER(BloodFaceRagdoll);
