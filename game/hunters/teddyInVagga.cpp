/*
 * Answers a teddy entering the trigger: it starts the teddy's fade, brings up the ghost and her
 * smoke, and sets the teddyInVagga flag on both ghost and player.
 */
#include "game/hunters/teddyInVagga.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/teddyFades.h"
#include "game/shared/Vocabulary.h"

void teddyInVagga::onTriggerEnter(engine::Collider& other) {
    auto& teddy = other.gameObject();
    if (!teddy.compareTag(game::tags::kTeddy)) return;
    // Untagged, it cannot count twice.
    teddy.tag = game::tags::kUntagged;
    teddy.get<teddyFades>()->startFade = true;
    duskmaid->setActive(true);
    duskmaid->get<EnemyAIDuskmaid>()->teddyInVagga = true;
    // A kinematic body is no longer pushed about by forces or collisions.
    duskmaid->get<engine::Rigidbody>()->isKinematic = true;
    duskmaidSmoke->setActive(true);
    player->get<playerCaught>()->teddyInVagga = true;
}

ENGINE_REGISTER(teddyInVagga);
