/*
 * Slides a tile one cell towards the first side flagged free. The flags lag behind a move until a
 * physics step has run, so each tile keeps the step count of its last move, and MovePlatta uses
 * these to refuse clashes between steps.
 */
#include "game/items/plattaflyttas.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Api.h"

namespace {

constexpr float kCell = 0.5f;

// Pairs a side flag with its slide, so one loop serves all four directions.
struct Side {
    bool plattaflyttas::*free;
    engine::Vec3 step;  // local
};
// In the order a move tries them: up, right, down, left.
const Side kSides[] = {{&plattaflyttas::Upp, {0, 0, -kCell}},
                       {&plattaflyttas::H, {-kCell, 0, 0}},
                       {&plattaflyttas::Ner, {0, 0, kCell}},
                       {&plattaflyttas::V, {kCell, 0, 0}}};

}  // namespace

bool plattaflyttas::movedSinceStep() const {
    // moved_ is needed because movedAtStep_ starts at 0 and would otherwise match a step count of
    // 0 before any move.
    return moved_ && movedAtStep_ == engine::time().fixedStepCount();
}

bool plattaflyttas::cellTakenSinceStep(const engine::Vec3& worldCell, float tolerance) const {
    for (const auto& other : gameObject().engine().findObjectsOfType<plattaflyttas>())
        if (other.get() != this && other->movedSinceStep() &&
            engine::math::distance(other->transform().position(), worldCell) < tolerance)
            return true;
    return false;
}

void plattaflyttas::MovePlatta() {
    if (movedSinceStep()) return;
    engine::Transform& t = transform();
    for (const Side& side : kSides) {
        if (!(this->*side.free)) continue;
        const engine::Vec3 target = t.localPosition() + side.step;
        const engine::Vec3 here = t.position();
        const engine::Vec3 there = t.parent() ? t.parent()->transformPoint(target) : target;
        // Compared in world space, where a scaled parent changes the size of a cell. Half the
        // slide is the tolerance: unscaled, a tile within 0.25 of the target blocks it. A blocked
        // move ends the call without trying the other sides.
        if (cellTakenSinceStep(there, 0.5f * engine::math::distance(here, there))) return;
        t.setLocalPosition(target);
        moved_ = true;
        movedAtStep_ = engine::time().fixedStepCount();
        engine::playClipAtPoint(flyttaPlatta, t.position());
        return;
    }
}

ENGINE_REGISTER(plattaflyttas);
