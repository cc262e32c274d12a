/*
 * Restores the stored hunter choice to the dropdown and figures at start, and stores a new one
 * when the dropdown's operation runs.
 */
#include "game/menus/HexinaOrGranpa.h"

#include "engine/core/Api.h"
#include "game/menus/OptionToggles.h"
#include "game/shared/SettingsKeys.h"

namespace {}

void HexinaOrGranpa::start() {
    const int choice = engine::settings().getInt(game::keys::kHunters);
    // An unknown stored value leaves the dropdown and figures as the scene has them.
    if (choice < 0 || choice > 2) return;
    dropdownOptions->setValue(choice);
    game::showFiguresForChoice(choice, hexina, granpa);
}

void HexinaOrGranpa::PlayWithHexinaGrampsOrBothOptions() {
    const int choice = dropdownOptions->value();
    // Checked before the write, so this method stores nothing but 0, 1 or 2.
    if (choice < 0 || choice > 2) return;
    engine::settings().setInt(game::keys::kHunters, choice);
    game::showFiguresForChoice(choice, hexina, granpa);
    // Nothing switches it on again.
    if (choice == game::keys::kHuntersOnlyHexina) shotgunSound->setActive(false);
}

ENGINE_REGISTER(HexinaOrGranpa);
