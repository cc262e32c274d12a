/*
 * Starts the clips of both doors and the lever in the same call, then takes the lever's collider
 * away until resetTortyr gives it back. Each part is handled in its own guarded step, labelled
 * with the method and field.
 */
#include "game/house/tortyrtub.h"

#include "engine/animation/Animation.h"
#include "game/house/PropVocabulary.h"
#include "game/shared/guardedStep.h"

namespace propClips = game::props::clips;

void tortyrtub::describe(engine::Schema<tortyrtub>& s) {
    s.field("Hdoor", &tortyrtub::Hdoor)
        .field("Vdoor", &tortyrtub::Vdoor)
        .field("tortyrSpak", &tortyrtub::tortyrSpak)
        .field("tortyrSpakCollider", &tortyrtub::tortyrSpakCollider)
        .op("shootSpak", &tortyrtub::shootSpak);
}

void tortyrtub::shootSpak() {
    game::guardedStep(*this, "shootSpak: Hdoor",
                      [this] { Hdoor->get<engine::Animation>()->play(propClips::kHDclose); });
    game::guardedStep(*this, "shootSpak: Vdoor",
                      [this] { Vdoor->get<engine::Animation>()->play(propClips::kVDclose); });
    game::guardedStep(*this, "shootSpak: tortyrSpak",
                      [this] { tortyrSpak->get<engine::Animation>()->play(propClips::kSpak); });
    // Switched off before the routine starts, so the lever can't be hit again during the wait.
    game::switchGuarded(*this, "shootSpak: tortyrSpakCollider", tortyrSpakCollider, false);
    startRoutine(resetTortyr());
}

engine::Routine tortyrtub::resetTortyr() {
    // The wait is fixed and doesn't look at the clips, so a change to their length needs a check
    // here.
    co_await engine::seconds(3.0f);
    game::switchGuarded(*this, "resetTortyr: tortyrSpakCollider", tortyrSpakCollider, true);
}

ENGINE_REGISTER(tortyrtub);
