/*
 * Turns the player's presence in a trigger into flags on the two hunters and switched scene
 * objects, as the concrete volume's member() directs. Entry or stay leads to inside(), and exit
 * leads to leaves(), which lowers the hiding flags and switches the objects back on. Each write is
 * guarded separately, so one unset reference does not stop the rest.
 */
#include "game/player/HideVolume.h"

#include "engine/physics/Collider.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace game {

namespace {
bool isPlayer(const engine::Collider& other) {
    return other.gameObject().compareTag(tags::kPlayer);
}
}  // namespace

// everyStep selects one of the two hooks, so inside() runs either once per entry or on each stay
// call, not through both.
void HideVolume::onTriggerEnter(engine::Collider& other) {
    if (!member().everyStep && isPlayer(other)) inside();
}

void HideVolume::onTriggerStay(engine::Collider& other) {
    if (member().everyStep && isPlayer(other)) inside();
}

void HideVolume::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) leaves();
}

void HideVolume::inside() {
    const HideVolumeMember& m = member();
    guardedStep(*this, "hexina", [&] { hexina->get<EnemyAIHexina>()->playerHiding = true; });
    if (m.tellsGranpa)
        guardedStep(*this, "granpa", [&] { granpa->get<EnemyAIGrandpa>()->playerHiding = true; });
    // This pair goes to both hunters even when tellsGranpa is false.
    if (m.notTouch) {
        guardedStep(*this, "hexina", [&] { hexina->get<EnemyAIHexina>()->playerHidingNotTouch = true; });
        guardedStep(*this, "granpa", [&] { granpa->get<EnemyAIGrandpa>()->playerHidingNotTouch = true; });
    }
    // leaves() has no counterpart for these flags or for seePlayer, so leaving does not restore
    // what was cleared.
    if (m.clearsNear) {
        guardedStep(*this, "hexina", [&] { hexina->get<EnemyAIHexina>()->playerNearHexina = false; });
        guardedStep(*this, "granpa", [&] { granpa->get<EnemyAIGrandpa>()->playerNearHexina = false; });
    }
    if (m.clearsSight) guardedStep(*this, "hexina", [&] { hexina->get<EnemyAIHexina>()->seePlayer = false; });
    if (m.hidesEye) switchGuarded(*this, "hexinaEyes", hexinaEyes, false);
    if (m.hidesCrouch) switchGuarded(*this, "crouchButton", crouchButton, false);
}

void HideVolume::leaves() {
    const HideVolumeMember& m = member();
    guardedStep(*this, "hexina", [&] { hexina->get<EnemyAIHexina>()->playerHiding = false; });
    if (m.tellsGranpa)
        guardedStep(*this, "granpa", [&] { granpa->get<EnemyAIGrandpa>()->playerHiding = false; });
    if (m.notTouch) {
        guardedStep(*this, "hexina", [&] { hexina->get<EnemyAIHexina>()->playerHidingNotTouch = false; });
        guardedStep(*this, "granpa", [&] { granpa->get<EnemyAIGrandpa>()->playerHidingNotTouch = false; });
    }
    // These conditions must match those in inside(), or an object switched off there would stay
    // off.
    if (m.hidesEye) switchGuarded(*this, "hexinaEyes", hexinaEyes, true);
    if (m.hidesCrouch) switchGuarded(*this, "crouchButton", crouchButton, true);
}

}  // namespace game
