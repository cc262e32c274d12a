/*
 * Draws a code, shows it on the note after a delay and compares keypad entries with it. The setNum
 * methods call enter, which fills the first free display place and the entry slot with the same
 * index, then has checkCorrectNumbers compare the whole entry. Filling the last place also starts
 * reset, which blanks display and entry after the delay. The code, entry and display helpers
 * return pointers to the fields in matching order, so index k means the same place in all three.
 */
#include "game/items/SafeLockController.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr float kShowDelay = 1.2f;  // the note's digits, and a full entry before it clears
// Serves both as the number of places and as the highest digit drawn.
constexpr int kDigits = 4;

}  // namespace

void SafeLockController::start() {
    startRoutine(startSequence());
}

engine::Routine SafeLockController::startSequence() {
    // Digits are drawn independently and may repeat. They run from 1 to 4, so none equals the 0 of
    // an unfilled entry slot.
    for (float* d : code()) *d = static_cast<float>(engine::random().range(1, kDigits + 1));
    co_await engine::seconds(kShowDelay);
    const std::array<engine::Ref<engine::Image>*, 4> note{&Num1Paper, &Num2Paper, &Num3Paper, &Num4Paper};
    for (int k = 0; k < kDigits; ++k)
        game::guardedStep(*this, "startSequence: note place",
                          [&] { (*note[k])->sprite = notePicture(static_cast<int>(*code()[k])); });
}

void SafeLockController::enter(int digit) {
    if (safeDoorOpen) return;
    const auto places = display();
    for (int k = 0; k < kDigits; ++k) {
        // If no place is free, the press is dropped: a fifth digit during the 1.2 seconds a full
        // entry stays shown changes nothing.
        bool free = false;
        // A missing place is logged and passed over, so the keypad still works with the rest.
        game::guardedStep(*this, "enter: display place", [&] { free = (*places[k])->sprite == Zero; });
        if (!free) continue;
        (*places[k])->sprite = digitPicture(digit);
        *entry()[k] = static_cast<float>(digit);
        // Started for a right entry as well as a wrong one; the open door does not depend on the
        // digits staying there.
        if (k == kDigits - 1) startRoutine(reset());
        break;
    }
    // Runs after each press, not just the fourth; a partial entry fails on its zeros.
    checkCorrectNumbers();
}

// Exact float comparison works because both sides hold small whole numbers. With code 2 4 1 3, the
// presses 2 and 4 give 2 4 0 0, which fails at the third place.
void SafeLockController::checkCorrectNumbers() {
    if (safeDoorOpen) return;
    const auto c = code();
    const auto e = entry();
    for (int k = 0; k < kDigits; ++k)
        if (*e[k] != *c[k]) return;
    // Set before the door steps, so a failure there cannot make a later check run them again.
    safeDoorOpen = true;
    game::guardedStep(*this, "checkCorrectNumbers: safeDoor",
                      [&] { safeDoor->get<engine::Animation>()->play(game::clips::kSafedoorOpen); });
    game::switchGuarded(*this, "checkCorrectNumbers: safeDoorSound", safeDoorSound, true);
}

// Nothing is awaited between the two loops, so no press can find a free place while the old digits
// are still in the entry.
engine::Routine SafeLockController::reset() {
    co_await engine::seconds(kShowDelay);
    for (engine::Ref<engine::Image>* place : display())
        game::guardedStep(*this, "reset: display place", [&] { (*place)->sprite = Zero; });
    for (float* e : entry()) *e = 0.0f;
}

namespace {

// A code digit outside 1 to 4 (only a scene or a test can write one) shows no picture.
const engine::Sprite& pictureOf(const std::array<const engine::Sprite*, 4>& pictures, int digit) {
    // Static because a reference to it is returned; a local sprite would be gone by then.
    static const engine::Sprite none;
    // Digit 1 maps to index 0 and digit 4 to index 3; 0 or 5 gives the empty sprite.
    return digit >= 1 && digit <= 4 ? *pictures[digit - 1] : none;
}

}  // namespace

// The array is temporary, but it holds pointers to member sprites, so the returned reference stays
// valid after the call.
const engine::Sprite& SafeLockController::digitPicture(int digit) const {
    return pictureOf({&Texture1, &Texture2, &Texture3, &Texture4}, digit);
}

const engine::Sprite& SafeLockController::notePicture(int digit) const {
    return pictureOf({&Texture1Paper, &Texture2Paper, &Texture3Paper, &Texture4Paper}, digit);
}

// The code digits are fields too, but start draws them anew over whatever the scene gave.
void SafeLockController::describe(engine::Schema<SafeLockController>& s) {
    s.field("SafeNumber1", &SafeLockController::SafeNumber1)
        .field("SafeNumber2", &SafeLockController::SafeNumber2)
        .field("SafeNumber3", &SafeLockController::SafeNumber3)
        .field("SafeNumber4", &SafeLockController::SafeNumber4)
        .field("firstNum", &SafeLockController::firstNum)
        .field("SecNum", &SafeLockController::SecNum)
        .field("ThirdNum", &SafeLockController::ThirdNum)
        .field("FourthNum", &SafeLockController::FourthNum)
        .field("Num1Paper", &SafeLockController::Num1Paper)
        .field("Num2Paper", &SafeLockController::Num2Paper)
        .field("Num3Paper", &SafeLockController::Num3Paper)
        .field("Num4Paper", &SafeLockController::Num4Paper)
        .field("Texture1Paper", &SafeLockController::Texture1Paper)
        .field("Texture2Paper", &SafeLockController::Texture2Paper)
        .field("Texture3Paper", &SafeLockController::Texture3Paper)
        .field("Texture4Paper", &SafeLockController::Texture4Paper)
        .field("Num1", &SafeLockController::Num1)
        .field("Num2", &SafeLockController::Num2)
        .field("Num3", &SafeLockController::Num3)
        .field("Num4", &SafeLockController::Num4)
        .field("Zero", &SafeLockController::Zero)
        .field("Texture1", &SafeLockController::Texture1)
        .field("Texture2", &SafeLockController::Texture2)
        .field("Texture3", &SafeLockController::Texture3)
        .field("Texture4", &SafeLockController::Texture4)
        .field("safeDoor", &SafeLockController::safeDoor)
        .field("safeDoorSound", &SafeLockController::safeDoorSound)
        .field("safeDoorOpen", &SafeLockController::safeDoorOpen)
        .op("setNum1", &SafeLockController::setNum1)
        .op("setNum2", &SafeLockController::setNum2)
        .op("setNum3", &SafeLockController::setNum3)
        .op("setNum4", &SafeLockController::setNum4)
        .op("checkCorrectNumbers", &SafeLockController::checkCorrectNumbers);
}

ENGINE_REGISTER(SafeLockController);
