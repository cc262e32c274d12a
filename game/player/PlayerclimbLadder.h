#pragma once
// Ladders, on the player: inside a ladder's volume and facing its rungs, the climb button takes the
// crouch button's place; after a press the player rises while he keeps facing the rungs, with the
// movement controller off, and at the top he drifts along the world's +z onto the landing. The
// ladder's trigger zones tell it where he is.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayerclimbLadder : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;        // carries FPSControllerNEW
    engine::Ref<engine::GameObject> chController;  // the player's root, moved directly while climbing
    engine::Ref<engine::GameObject> eyeToLadder;   // origin of the ladder ray
    engine::Ref<engine::GameObject> climbButton;
    engine::Ref<engine::GameObject> crouchButton;
    engine::Ref<engine::GameObject> climbSound;  // on while climbing
    float climbingSpeed = 0.0f;                  // divisor: rises 1 / climbingSpeed units a second
    float walkOffLadderSpeed = 0.0f;             // divisor: drifts 1 / walkOffLadderSpeed units a second
    bool playerclimbing = false;                 // inside a ladder volume
    bool playerStartclimbing = false;            // the climb button was pressed
    bool seeLadder = false;
    bool playerIsUp = false;         // in the top zone
    bool NotSeeAndNotClimb = false;  // the buttons were swapped for the ladder and must be swapped back

    void playerClimbing();
    void playerNotClimbing();
    void climbButtonPressed();

    static void describe(engine::Schema<PlayerclimbLadder>& s);

protected:
    void update() override;

private:
    bool caught();
    void ladderRay();
    void buttons();
    void movement(float dt);
    void setController(bool on);
    void moveBy(const engine::Vec3& direction, float divisor, const char* field, bool& reported, float dt);

    bool reportedClimbingSpeed_ = false;
    bool reportedWalkOffSpeed_ = false;
};
