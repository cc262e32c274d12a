#pragma once
// The player's look at a trap that holds him: it shows the removal button, and while the button
// is held it fills the bar; a full bar opens the trap and gives the player back his legs.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class seeBearTrap : public engine::Behaviour {
public:
    int layerMask = 9;                  // layers 0 and 3
    engine::Ref<engine::Image> button;  // its object carries removeBeartrap
    engine::Ref<engine::Image> removeBar;
    engine::Ref<engine::GameObject> SeeRay;
    bool destroyTrap = false;  // the removal button is held
    bool playerTaken = false;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> joystickReset;  // carries NewJoystickScript
    engine::Ref<engine::GameObject> crouchButton;   // carries playerCrawl
    engine::AudioClip removeBeartrapSound;
    bool seeTrap = false;

    // Nothing is removed while this holds: the scene's switch, or a capture that has the player.
    bool taken() const;

    static void describe(engine::Schema<seeBearTrap>& s);

protected:
    void start() override;
    void update() override;

private:
    void release(const engine::Ref<engine::GameObject>& trap);
    void showButton(bool on);
};
