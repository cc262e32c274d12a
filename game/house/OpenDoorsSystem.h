#pragma once
// The look-at door system on the player's door-ray holder.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class OpenDoorsSystem : public engine::Behaviour {
public:
    bool playerTaken = false;  // a capture runs: no aiming, the open-door button goes
    bool openTheDoor = false;  // one-shot press of the open-door button, consumed by the worker
    bool canJumpIn = false;    // the window jump is offered
    bool playSound = false;
    bool blockingTextShowed = false;  // once-latch of the locked-house-door hint

    static void describe(engine::Schema<OpenDoorsSystem>& s) {
        s.field("playerTaken", &OpenDoorsSystem::playerTaken)
            .field("openTheDoor", &OpenDoorsSystem::openTheDoor)
            .field("canJumpIn", &OpenDoorsSystem::canJumpIn)
            .field("playSound", &OpenDoorsSystem::playSound)
            .field("blockingTextShowed", &OpenDoorsSystem::blockingTextShowed);
    }
};
