/*
 * Plays the opening clip at the leaf's own position from the opened() hook.
 */
#include "game/house/IfgarderobDoorOpens.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Transform.h"

void IfgarderobDoorOpens::opened() {
    engine::playClipAtPoint(gardeDoorsOpen, transform().position());
}

ENGINE_REGISTER(IfgarderobDoorOpens);
