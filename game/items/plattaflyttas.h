#pragma once
// A tile of the sliding-tile board: which of its sides are free (kept by its four side triggers)
// and the one-cell slide towards the first of them.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class plattaflyttas : public engine::Behaviour {
public:
    bool Upp = false;  // free towards local z minus
    bool H = false;    // towards local x minus
    bool Ner = false;  // towards local z plus
    bool V = false;    // towards local x plus
    engine::AudioClip flyttaPlatta;

    void MovePlatta();

    static void describe(engine::Schema<plattaflyttas>& s) {
        s.field("Upp", &plattaflyttas::Upp)
            .field("H", &plattaflyttas::H)
            .field("Ner", &plattaflyttas::Ner)
            .field("V", &plattaflyttas::V)
            .field("flyttaPlatta", &plattaflyttas::flyttaPlatta)
            .op("MovePlatta", &plattaflyttas::MovePlatta);
    }

private:
    // The side flags change only when the triggers report in a physics step; until one has run
    // since a move, they still describe the board as it was before it.
    bool movedSinceStep() const;
    bool cellTakenSinceStep(const engine::Vec3& worldCell, float tolerance) const;

    bool moved_ = false;
    uint64_t movedAtStep_ = 0;
};
