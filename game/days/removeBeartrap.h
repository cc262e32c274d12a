#pragma once
// The on-screen removal button: a hold on it, while the player sees the trap that holds him, is
// what the look at the trap fills its bar by; let go, the bar drains.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

class removeBeartrap : public engine::Behaviour, public engine::PointerHandler {
public:
    int layerMask = 256;
    engine::Ref<engine::Image> removeBar;
    bool PressButton = false;
    engine::Ref<engine::GameObject> rayHolder;  // carries seeBearTrap
    bool seeTrap = false;
    bool playerTaken = false;

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    static void describe(engine::Schema<removeBeartrap>& s);

protected:
    void start() override;
    void update() override;
};
