#pragma once
// The lock-pick hold button: down starts the picking while a padlock is in sight; released, the
// bar drains at 1 a second, and it empties at once when no padlock is in sight.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

class lockpickButton : public engine::Behaviour, public engine::PointerHandler {
public:
    engine::Ref<engine::Image> lockpickBar;
    bool PressButton = false;                       // the button is held
    engine::Ref<engine::GameObject> rayHolder;      // LockpickDoor
    bool seeLock = false;                           // written by LockpickDoor
    engine::Ref<engine::GameObject> lockpickSound;  // the picking loop

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    static void describe(engine::Schema<lockpickButton>& s) {
        s.field("lockpickBar", &lockpickButton::lockpickBar)
            .field("PressButton", &lockpickButton::PressButton)
            .field("rayHolder", &lockpickButton::rayHolder)
            .field("seeLock", &lockpickButton::seeLock)
            .field("lockpickSound", &lockpickButton::lockpickSound);
    }

protected:
    void start() override;
    void update() override;
};
