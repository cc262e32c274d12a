/*
 * Lets the attic planks fall when a collider tagged kHexina enters, handling just those that can
 * still be found by name, and then destroys its own object so the drop happens once.
 */
#include "game/hunters/stopHexina.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "game/hunters/HuntersideVocabulary.h"
#include "game/shared/Vocabulary.h"

void stopHexina::describe(engine::Schema<stopHexina>& s) {
    s.field("planka1", &stopHexina::planka1)
        .field("planka2", &stopHexina::planka2)
        .field("planka3", &stopHexina::planka3)
        .field("taBortPlanka", &stopHexina::taBortPlanka);
}

void stopHexina::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kHexina)) return;
    // Index n pairs a field with kPlankaVind[n], so both orders must agree: planka2 goes with the
    // name at index 1.
    const engine::Ref<engine::GameObject>* planks[] = {&planka1, &planka2, &planka3};
    for (int n = 0; n < 3; ++n) {
        if (!engine::find(game::hunterside::names::kPlankaVind[n])) continue;
        const auto& plank = *planks[n];
        plank->get<engine::Rigidbody>()->isKinematic = false;
        plank->tag = game::hunterside::tags::kPlankaWalk;
        get<engine::AudioSource>()->playOneShot(taBortPlanka);
    }
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(stopHexina);
