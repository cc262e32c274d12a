/*
 * Draws a secret position for each of three rows, lights the matching clue dots, and compares them
 * with what the player marks on the panel. A press goes through pressDot, which sets the row's
 * selection flags and calls checkCode; that turns flags into a marked number, repaints the buttons
 * and tests all rows. The rows() table maps the many separate fields to rows, so the logic is
 * written once for all three. CodeOK latches the success.
 */
#include "game/items/DotCodeController.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr int kPositions = 3;
constexpr engine::Color kMarked{1, 0, 0, 1};
constexpr engine::Color kUnmarked{1, 1, 1, 1};
constexpr char kDotCodeControllerColor[] = "_Color";

}  // namespace

// The rows hold pointers into this object, so writing through them changes the real fields. Their
// order, upper, middle, lower, is what pressDot's arithmetic relies on.
std::array<DotCodeController::Row, 3> DotCodeController::rows() {
    return {{{&UppDotsCode,
              &UppDotsPlayer,
              {&Upp1, &Upp2, &Upp3},
              {&UppButt1, &UppButt2, &UppButt3},
              {&dot1, &dot2, &dot3}},
             {&MittDotsCode,
              &MittDotsPlayer,
              {&Mitt1, &Mitt2, &Mitt3},
              {&MittButt1, &MittButt2, &MittButt3},
              {&dot4, &dot5, &dot6}},
             {&NerDotsCode,
              &NerDotsPlayer,
              {&Ner1, &Ner2, &Ner3},
              {&NerButt1, &NerButt2, &NerButt3},
              {&dot7, &dot8, &dot9}}}};
}

void DotCodeController::start() {
    // The upper bound is exclusive, so range(1, 4) gives 1, 2 or 3. All codes are drawn before a
    // dot is touched, so trouble with a dot cannot leave a row without one.
    for (const Row& row : rows()) *row.code = static_cast<float>(engine::random().range(1, kPositions + 1));
    for (const Row& row : rows()) {
        // Codes count from 1 and the array from 0: a middle code of 3 lights dots[2], which is
        // dot6.
        const int lit = static_cast<int>(*row.code) - 1;
        game::switchGuarded(*this, "start: dot", *row.dots[lit], true);
    }
}

// Flags stay set after they are applied, so calling this again gives the same marks. A row with no
// flag set keeps its earlier number and colours.
void DotCodeController::checkCode() {
    for (const Row& row : rows()) {
        for (int n = 0; n < kPositions; ++n) {
            if (!*row.flags[n]) continue;
            // Clearing the others also keeps the loop from applying a second flag: with Upp1 and
            // Upp3 both set, Upp1 wins and the row's number is 1.
            for (int other = 0; other < kPositions; ++other)
                if (other != n) *row.flags[other] = false;
            *row.player = static_cast<float>(n + 1);
            for (int b = 0; b < kPositions; ++b)
                game::guardedStep(*this, "checkCode: button", [&] {
                    (*row.buttons[b])
                        ->get<engine::Renderer>()
                        ->material.setColor(kDotCodeControllerColor, b == n ? kMarked : kUnmarked);
                });
        }
    }
    // An unmarked row holds 0, which no drawn code equals, so all three rows must be marked. Exact
    // float comparison works here because both sides are small whole numbers.
    for (const Row& row : rows())
        if (*row.player != *row.code) return;
    // Once solved, further presses still repaint the panel but never play the painting's move
    // again.
    if (CodeOK) return;
    CodeOK = true;
    game::guardedStep(*this, "checkCode: tavla", [&] {
        tavla->get<engine::Animation>()->play(game::clips::kTavlaMove);
        engine::playClipAtPoint(tavlaMoveSound, tavla->transform().position());
    });
}

void DotCodeController::pressDot(int button) {
    if (button < 1 || button > 3 * kPositions) {
        engine::logError("DotCodeController on '" + gameObject().path() + "': pressDot: no button " +
                         std::to_string(button) + " (1 to 9)");
        return;
    }
    // Button 5 gives row (5 - 1) / 3 = 1 and position (5 - 1) % 3 = 1, so Mitt2 is set and
    // MittDotsPlayer becomes 2. The row is copied out of a temporary array, but its pointers still
    // reach this object's fields.
    const Row row = rows()[(button - 1) / kPositions];
    for (int n = 0; n < kPositions; ++n) *row.flags[n] = n == (button - 1) % kPositions;
    checkCode();
}

void DotCodeController::describe(engine::Schema<DotCodeController>& s) {
    s.field("UppDotsCode", &DotCodeController::UppDotsCode)
        .field("MittDotsCode", &DotCodeController::MittDotsCode)
        .field("NerDotsCode", &DotCodeController::NerDotsCode)
        .field("UppDotsPlayer", &DotCodeController::UppDotsPlayer)
        .field("MittDotsPlayer", &DotCodeController::MittDotsPlayer)
        .field("NerDotsPlayer", &DotCodeController::NerDotsPlayer)
        .field("Upp1", &DotCodeController::Upp1)
        .field("Upp2", &DotCodeController::Upp2)
        .field("Upp3", &DotCodeController::Upp3)
        .field("Mitt1", &DotCodeController::Mitt1)
        .field("Mitt2", &DotCodeController::Mitt2)
        .field("Mitt3", &DotCodeController::Mitt3)
        .field("Ner1", &DotCodeController::Ner1)
        .field("Ner2", &DotCodeController::Ner2)
        .field("Ner3", &DotCodeController::Ner3)
        .field("UppButt1", &DotCodeController::UppButt1)
        .field("UppButt2", &DotCodeController::UppButt2)
        .field("UppButt3", &DotCodeController::UppButt3)
        .field("MittButt1", &DotCodeController::MittButt1)
        .field("MittButt2", &DotCodeController::MittButt2)
        .field("MittButt3", &DotCodeController::MittButt3)
        .field("NerButt1", &DotCodeController::NerButt1)
        .field("NerButt2", &DotCodeController::NerButt2)
        .field("NerButt3", &DotCodeController::NerButt3)
        .field("dot1", &DotCodeController::dot1)
        .field("dot2", &DotCodeController::dot2)
        .field("dot3", &DotCodeController::dot3)
        .field("dot4", &DotCodeController::dot4)
        .field("dot5", &DotCodeController::dot5)
        .field("dot6", &DotCodeController::dot6)
        .field("dot7", &DotCodeController::dot7)
        .field("dot8", &DotCodeController::dot8)
        .field("dot9", &DotCodeController::dot9)
        .field("tavla", &DotCodeController::tavla)
        .field("tavlaMoveSound", &DotCodeController::tavlaMoveSound)
        .field("CodeOK", &DotCodeController::CodeOK)
        .op("checkCode", &DotCodeController::checkCode)
        .op("pressDot", &DotCodeController::pressDot);
}

ENGINE_REGISTER(DotCodeController);
