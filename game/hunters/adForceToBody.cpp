/*
 * Gives one push at start, from the shotgun's position at that moment.
 */
#include "game/hunters/adForceToBody.h"

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "game/hunters/HuntersideVocabulary.h"

void adForceToBody::start() {
    shotgun = engine::find(game::hunterside::names::kShotgunParent);
    if (!shotgun) return;
    // Two units apart gives a force of 400, five gives 1000.
    get<engine::Rigidbody>()->addForce((shotgun->transform().position() - transform().position()) * -200.0f);
}

ENGINE_REGISTER(adForceToBody);
