/*
 * Declares a behaviour whose four textures are its input, while the number and the renderer are
 * filled in by start.
 */
#pragma once
// A note that shows one of four pictures, drawn when it starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class NoteChanging : public engine::Behaviour {
public:
    // A whole number kept as a float; start overwrites it, so a value set beforehand does not
    // last.
    float RandomNR = 0.0f;
    engine::Texture Note1, Note2, Note3, Note4;
    // Must be found by start before the material is touched.
    engine::Ref<engine::Renderer> rend;

    static void describe(engine::Schema<NoteChanging>& s) {
        s.field("RandomNR", &NoteChanging::RandomNR)
            .field("Note1", &NoteChanging::Note1)
            .field("Note2", &NoteChanging::Note2)
            .field("Note3", &NoteChanging::Note3)
            .field("Note4", &NoteChanging::Note4)
            .field("rend", &NoteChanging::rend)
            .optional("its own renderer, found at start");
    }

protected:
    void start() override;
};
