#pragma once
// Lock-picking of padlocked doors, on the lock-pick holder: once the player owns the lockpick, a
// padlock close ahead brings up the hold button, and holding it fills the bar; a full bar opens
// the padlock. Every picked lock makes the next one quicker.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class LockpickDoor : public engine::Behaviour {
public:
    int layerMask = 0;  // the look ray's layers; 0 and 3 from the start, whatever the scene says
    engine::Ref<engine::Image> button;              // the hold button; carries lockpickButton
    engine::Ref<engine::GameObject> buttonHolder;   // shown while a padlock is in sight
    engine::Ref<engine::GameObject> buttonAnim;     // plays "PicklockMove" while picking
    engine::Ref<engine::Image> lockpickBar;         // filled 0..1
    engine::Ref<engine::GameObject> SeeRay;         // the ray starts here, along its forward
    engine::Ref<engine::GameObject> LockpickImage;  // the lockpick icon, away while the button shows
    bool lockpicking = false;                       // the hold button is down
    engine::Ref<engine::GameObject> lockpickSound;  // the picking loop
    engine::AudioClip unlockDoorSound;
    float skillCheck = 0.1f;         // bar per second; grows with every lock, up to 1
    bool haveFoundLockpick = false;  // the player owns the lockpick; it never takes the hand
    bool seeLock = false;
    bool seeLockFirstTime = false;  // the first-sight hint has been shown
    engine::Ref<engine::GameObject> HoldToPickLockText;

    static void describe(engine::Schema<LockpickDoor>& s);

protected:
    void start() override;
    void update() override;

private:
    void showButton(bool on);
    void stopPicking();
    void unlock(engine::GameObject& padlock);
};
