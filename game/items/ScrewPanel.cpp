/*
 * Polls the screw flags each frame and, once none is missing, sets skruvBorta and starts the
 * delayed drop. A screw's flag is set at once, while its object goes later in a routine.
 */
#include "game/items/ScrewPanel.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/guardedStep.h"

namespace game {

void ScrewPanel::update() {
    for (int n = 1; n <= screwCount(); ++n)
        if (!screwOut(n)) return;
    if (skruvBorta) return;
    // Latched before the drop starts, or each later frame would start another one.
    skruvBorta = true;
    plattaFaller();
}

void ScrewPanel::plattaFaller() {
    startRoutine(drop());
}

void ScrewPanel::takeOutScrew(int n) {
    if (n < 1 || n > screwCount()) {
        engine::logError(typeName() + ".takeOutScrew: no screw " + std::to_string(n) + " on " +
                         gameObject().name);
        return;
    }
    screwOut(n) = true;
    screwBort(n);
}

void ScrewPanel::screwBort(int n) {
    startRoutine(removeScrew(n));
}

engine::Routine ScrewPanel::drop() {
    // Longer than the 0.8 s removal, so the last screw is gone before the panel falls.
    co_await engine::seconds(1.0f);
    guardedStep(*this, "plattaFaller: body", [&] { get<engine::Rigidbody>()->isKinematic = false; });
}

engine::Routine ScrewPanel::removeScrew(int n) {
    co_await engine::seconds(0.8f);
    engine::destroy(screw(n));
}

}  // namespace game
