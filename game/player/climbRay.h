#pragma once
// Step-up walls, on the player: a short ray ahead finds a "tiltwall" in front of a standing player
// and lets the capsule walk up onto it; anywhere else the capsule keeps its normal slope and step.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

class climbRay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SeeRay;              // origin and direction of the wall ray
    engine::Ref<engine::GameObject> player;              // carries FPSControllerNEW and the capsule
    engine::Ref<engine::CharacterController> character;  // fetched from player before the first frame
    engine::Ref<engine::GameObject> crouchButton;
    int layerMask = 256;  // layer 8 only

    static void describe(engine::Schema<climbRay>& s);

protected:
    void start() override;
    void update() override;

private:
    void setCapsule(float slopeLimit, float stepOffset);

    // The crouch button is hidden by many things (low ceilings, hiding zones, the ladder, captures);
    // this ray gives back only a button it hid itself.
    bool hidCrouchButton_ = false;
};
