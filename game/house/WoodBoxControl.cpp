/*
 * Swaps the whole box for a copy of BreakBox at the same position and rotation, then plays the
 * breaking sound there. Box is hidden and made inert rather than destroyed.
 */
#include "game/house/WoodBoxControl.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/shared/guardedStep.h"

void WoodBoxControl::describe(engine::Schema<WoodBoxControl>& s) {
    s.field("Box", &WoodBoxControl::Box)
        .field("BreakBox", &WoodBoxControl::BreakBox)
        .field("BoxSides", &WoodBoxControl::BoxSides)
        .field("brakeWood", &WoodBoxControl::brakeWood)
        .op("DestroyBox", &WoodBoxControl::DestroyBox);
}

void WoodBoxControl::DestroyBox() {
    // A reference into Box's transform, used again for the sound at the end, so Box has to outlive
    // the whole call.
    const auto& at = Box->transform();
    engine::instantiate(BreakBox, at.position(), at.rotation());
    game::guardedStep(*this, "DestroyBox: Box", [this] {
        // Kinematic before the collider goes, so the hidden box does not fall.
        Box->get<engine::Rigidbody>()->isKinematic = true;
        Box->get<engine::Collider>()->setEnabled(false);
        Box->get<engine::Renderer>()->setEnabled(false);
    });
    game::switchGuarded(*this, "DestroyBox: BoxSides", BoxSides, false);
    engine::playClipAtPoint(brakeWood, at.position());
}

ENGINE_REGISTER(WoodBoxControl);
