/*
 * Keeps five difficulty toggles, the hunter dropdown and the menu figures in step with the stored
 * settings. A press goes through one of the Set methods to select, which stores the number and
 * adjusts the toggles and figures. Independently, update reads the store every frame and applies
 * what that difficulty allows for the hunter choice. The stored number is also the index into both
 * tables below.
 */
#include "game/menus/dropDownOptions.h"

#include <array>

#include "engine/core/Api.h"
#include "game/menus/OptionToggles.h"
#include "game/shared/SettingsKeys.h"

namespace {

// Difficulties below this one leave the hunter choice free.
constexpr int kExtreme = 3;
constexpr int kBothHunters = 0;

using ToggleField = engine::Ref<engine::Toggle> dropDownOptions::*;
using FlagField = bool dropDownOptions::*;
// The order is the stored numbering: 0 easy, 1 normal, 2 hard, 3 extreme, 4 practice. It must
// match kFlags and the numbers the Set methods pass.
constexpr std::array<ToggleField, 5> kToggles{
    &dropDownOptions::easyDiffToggle, &dropDownOptions::normalDiffToggle, &dropDownOptions::hardDiffToggle,
    &dropDownOptions::extremeDiffToggle, &dropDownOptions::practiceDiffToggle};
constexpr std::array<FlagField, 5> kFlags{&dropDownOptions::easyModeOn, &dropDownOptions::normalModeOn,
                                          &dropDownOptions::hardModeOn, &dropDownOptions::extremeModeOn,
                                          &dropDownOptions::practiseModeOn};

}  // namespace

void dropDownOptions::describe(engine::Schema<dropDownOptions>& s) {
    s.field("easyDiffToggle", &dropDownOptions::easyDiffToggle)
        .field("normalDiffToggle", &dropDownOptions::normalDiffToggle)
        .field("hardDiffToggle", &dropDownOptions::hardDiffToggle)
        .field("extremeDiffToggle", &dropDownOptions::extremeDiffToggle)
        .field("practiceDiffToggle", &dropDownOptions::practiceDiffToggle)
        .field("easyModeOn", &dropDownOptions::easyModeOn)
        .field("normalModeOn", &dropDownOptions::normalModeOn)
        .field("hardModeOn", &dropDownOptions::hardModeOn)
        .field("extremeModeOn", &dropDownOptions::extremeModeOn)
        .field("practiseModeOn", &dropDownOptions::practiseModeOn)
        .field("HexinaGrampsBothToggle", &dropDownOptions::HexinaGrampsBothToggle)
        .field("ChooseEnemy", &dropDownOptions::ChooseEnemy)
        .field("hexina", &dropDownOptions::hexina)
        .field("granpa", &dropDownOptions::granpa)
        .field("shotgunSound", &dropDownOptions::shotgunSound)
        .op("SetEasyDiff", &dropDownOptions::SetEasyDiff)
        .op("SetNormalDiff", &dropDownOptions::SetNormalDiff)
        .op("SetHardDiff", &dropDownOptions::SetHardDiff)
        .op("SetExtremeDiff", &dropDownOptions::SetExtremeDiff)
        .op("SetPracticeDiff", &dropDownOptions::SetPracticeDiff);
}

// Makes one difficulty the current one. The number indexes both tables unchecked, so it must be 0
// to 4.
void dropDownOptions::select(int difficulty) {
    bool& own = this->*kFlags[difficulty];
    if (own) return;
    for (FlagField flag : kFlags) this->*flag = false;
    // Has to be set before the toggle is switched on below, or the nested call would not stop at
    // the flag.
    own = true;
    engine::settings().setInt(game::keys::kDifficulty, difficulty);
    // Switching the toggle on calls this again through its value change; the flag stops it there.
    engine::Toggle& chosen = *(this->*kToggles[difficulty]);
    chosen.setIsOn(true);
    // The chosen toggle is locked so that a press cannot switch it off; the other four are
    // released, which leaves exactly one locked.
    chosen.interactable = false;
    for (ToggleField other : kToggles)
        if (other != kToggles[difficulty]) (this->*other)->interactable = true;

    // The figures follow the difficulty: none for practice, both for hard and extreme, the stored
    // choice for easy and normal. With a stored choice of 1, normal shows only hexina while hard
    // shows both.
    if (difficulty == game::keys::kDifficultyPractice) {
        hexina->setActive(false);
        granpa->setActive(false);
        shotgunSound->setActive(false);
    } else if (difficulty >= 2) {
        hexina->setActive(true);
        granpa->setActive(true);
    } else {
        game::showFiguresForChoice(engine::settings().getInt(game::keys::kHunters), hexina, granpa);
    }
}

// Switching on the stored difficulty's toggle can reach select through its value change; once that
// difficulty's flag is set, further calls return at once.
void dropDownOptions::update() {
    const int difficulty = engine::settings().getInt(game::keys::kDifficulty);
    // Keeps a stored number outside the table from being used as an index; the panel then stays as
    // it is.
    if (difficulty < 0 || difficulty > game::keys::kDifficultyPractice) return;
    (this->*kToggles[difficulty])->setIsOn(true);
    if (difficulty < kExtreme) {
        ChooseEnemy->setActive(true);
        HexinaGrampsBothToggle->interactable = true;
    } else if (difficulty == kExtreme) {
        ChooseEnemy->setActive(true);
        // A choice made through the dropdown: the stored choice becomes both hunters too.
        HexinaGrampsBothToggle->setValue(kBothHunters);
        // Locked while Extreme is stored; the branch above unlocks it once the stored difficulty
        // is below 3.
        HexinaGrampsBothToggle->interactable = false;
    } else {
        // Written only when it differs: the store saves its file on every write.
        if (engine::settings().getInt(game::keys::kHunters) != kBothHunters)
            engine::settings().setInt(game::keys::kHunters, kBothHunters);
        HexinaGrampsBothToggle->setValue(kBothHunters);
        // The whole chooser is hidden, so the dropdown's lock is not touched here; the first
        // branch sorts it out when an easier difficulty returns.
        ChooseEnemy->setActive(false);
        // Repeated every frame, so figures shown by other code disappear again while Practice is
        // stored.
        hexina->setActive(false);
        granpa->setActive(false);
    }
}

ENGINE_REGISTER(dropDownOptions);
