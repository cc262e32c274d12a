/*
 * Shows a note's picture by putting one of four textures, drawn at random, on the renderer's
 * material.
 */
#include "game/house/NoteChanging.h"

#include "engine/core/Api.h"

void NoteChanging::start() {
    rend = get<engine::Renderer>();
    RandomNR = static_cast<float>(engine::random().range(1, 5));
    const engine::Texture* notes[] = {&Note1, &Note2, &Note3, &Note4};
    // The number counts from 1 and the array from 0, so 3 takes index 2, Note3.
    rend->material.mainTexture = *notes[static_cast<int>(RandomNR) - 1];
}

ENGINE_REGISTER(NoteChanging);
