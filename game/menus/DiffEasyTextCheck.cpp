/*
 * Reads the stored difficulty each frame and switches five labels to match.
 */
#include "game/menus/DiffEasyTextCheck.h"

#include "engine/core/Api.h"
#include "game/shared/SettingsKeys.h"

void DiffEasyTextCheck::update() {
    const int difficulty = engine::settings().getInt(game::keys::kDifficulty);
    // Out of range, the labels stay as they were.
    if (difficulty < 0 || difficulty > 4) return;
    const engine::Ref<engine::GameObject>* labels[] = {&diffEasyText, &diffNormalText, &diffHardText,
                                                       &diffExtremeText, &diffPractiseText};
    // The array's order is the stored encoding: 2 shows diffHardText and hides the other four.
    for (int i = 0; i < 5; ++i) (*labels[i])->setActive(i == difficulty);
}

ENGINE_REGISTER(DiffEasyTextCheck);
