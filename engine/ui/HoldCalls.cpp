#include "engine/ui/HoldCalls.h"

namespace engine {

void HoldCalls::onPointerDown(const PointerEvent&) {
    held_ = true;
}

void HoldCalls::onPointerUp(const PointerEvent&) {
    held_ = false;
}

void HoldCalls::update() {
    if (!held_) return;
    for (const OperationCall& call : std::vector<OperationCall>(whileHeld)) call.invoke();
}

// Its release would go to it while hidden, but a control taken off the screen is let go at once.
void HoldCalls::onDisable() {
    held_ = false;
}

}  // namespace engine
