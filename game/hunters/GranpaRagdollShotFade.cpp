/*
 * Adapts the shared ragdoll fade to the old man: it finds his recovery component on the game
 * controller and, if that says he held his weapon, leaves one shotgun at the drop point and lowers
 * the flag, so a second call drops nothing.
 */
#include "game/hunters/GranpaRagdollShotFade.h"

#include "engine/core/Api.h"
#include "game/hunters/granpaRestartReal.h"

void GranpaRagdollShotFade::describe(engine::Schema<GranpaRagdollShotFade>& s) {
    describeShared(s);
    s.field("Bat", &GranpaRagdollShotFade::Bat)
        .field("newShotgun", &GranpaRagdollShotFade::newShotgun)
        .field("dropShotgunPoint", &GranpaRagdollShotFade::dropShotgunPoint);
}

engine::Ref<game::HunterRecovery> GranpaRagdollShotFade::recovery() const {
    if (!gameController) return {};
    return gameController->get<granpaRestartReal>();
}

void GranpaRagdollShotFade::beforeDelay() {
    auto manager = gameController->get<granpaRestartReal>();
    if (!manager->granpaHoldWeapon) return;
    const auto& at = dropShotgunPoint->transform();
    engine::instantiate(newShotgun, at.position(), at.rotation());
    manager->granpaHoldWeapon = false;
}

ENGINE_REGISTER(GranpaRagdollShotFade);
