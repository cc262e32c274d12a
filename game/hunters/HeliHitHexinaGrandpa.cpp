/*
 * Waits for the one collider with the helicopter front's name and then, hunter by hunter, switches
 * the living object off and creates its ragdoll at a fixed point.
 */
#include "game/hunters/HeliHitHexinaGrandpa.h"

#include "engine/core/Api.h"
#include "game/hunters/HuntersideVocabulary.h"
#include "game/shared/SettingsKeys.h"

void HeliHitHexinaGrandpa::describe(engine::Schema<HeliHitHexinaGrandpa>& s) {
    s.field("Hexina", &HeliHitHexinaGrandpa::Hexina)
        .field("Grandpa", &HeliHitHexinaGrandpa::Grandpa)
        .field("hexinaRagdoll", &HeliHitHexinaGrandpa::hexinaRagdoll)
        .field("grandpaRagdoll", &HeliHitHexinaGrandpa::grandpaRagdoll)
        .field("HexinaPos", &HeliHitHexinaGrandpa::HexinaPos)
        .field("GrandpaPos", &HeliHitHexinaGrandpa::GrandpaPos);
}

void HeliHitHexinaGrandpa::replace(const engine::Ref<engine::GameObject>& hunter,
                                   const engine::Ref<engine::GameObject>& ragdoll,
                                   const engine::Ref<engine::GameObject>& at) {
    hunter->setActive(false);
    engine::instantiate(ragdoll, at->transform().position(), at->transform().rotation());
}

void HeliHitHexinaGrandpa::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != game::hunterside::names::kHeliFront) return;
    // Difficulty 4 is practice, where the hunters are left as they are.
    if (engine::settings().getInt(game::keys::kDifficulty) == 4) return;
    const int hunters = engine::settings().getInt(game::keys::kHunters);
    // Option 2 is the game with only the old man and option 1 with only the old woman, so each
    // test passes over the absent one; another value, such as 0, replaces both.
    if (hunters != 2) replace(Hexina, hexinaRagdoll, HexinaPos);
    if (hunters != 1) replace(Grandpa, grandpaRagdoll, GrandpaPos);
}

ENGINE_REGISTER(HeliHitHexinaGrandpa);
