#pragma once
// The jump back into the house through the broken window: the player is hidden while the jump
// camera plays the jump, and 3.4 s later he stands inside with his controls back. Offered once: the
// component's own object goes off at the end.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class PlayerWindowController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> windowController;  // carries this component
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> hexina;       // EnemyAIHexina
    engine::Ref<engine::GameObject> granpa;       // EnemyAIGrandpa
    engine::Ref<engine::GameObject> checkDoor;    // carries OpenDoorsSystem
    engine::Ref<engine::GameObject> camOutdoor;   // the jump camera, with the clip "PlayerJumpWindow"
    engine::Ref<engine::GameObject> PlayerInPos;  // where he lands inside
    engine::Ref<engine::GameObject> crouchButton;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> dropButton;
    engine::Ref<engine::GameObject> shotButtons;
    engine::Ref<engine::GameObject> InHandObjects;   // the held-item view
    engine::Ref<engine::GameObject> joystickScript;  // carries NewJoystickScript
    engine::Ref<engine::GameObject> crowBarDoor;     // renamed once the crowbar is in place
    engine::Ref<engine::GameObject> climbSound;      // the jump's sound

    // Called by the door system when the standing player uses the window.
    void jumpIn();
    engine::Routine playerSpawnInside();

    static void describe(engine::Schema<PlayerWindowController>& s);

private:
    void showControls(const char* where, bool on);
};
