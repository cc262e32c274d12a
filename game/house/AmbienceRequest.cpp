/*
 * Raises fadeDown on one layer's backgroundSound, then fadeUp on the other's, each as its own
 * guarded step; it sets flags and moves no volume itself.
 */
#include "game/house/AmbienceRequest.h"

#include "game/house/backgroundSound.h"
#include "game/shared/guardedStep.h"

namespace game {

void requestAmbience(const engine::Component& owner, const engine::Ref<engine::GameObject>& down,
                     const engine::Ref<engine::GameObject>& up) {
    guardedStep(owner, "fade down", [&] { down->get<backgroundSound>()->fadeDown = true; });
    guardedStep(owner, "fade up", [&] { up->get<backgroundSound>()->fadeUp = true; });
}

}  // namespace game
