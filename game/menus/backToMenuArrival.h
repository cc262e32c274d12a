#pragma once
// On arrival in the menu: normal speed and full volume, whatever the game left them at.
// (Its file name differs from the option menu's `BackToMenu` by more than case.)
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class backToMenu : public engine::Behaviour {
public:
    static void describe(engine::Schema<backToMenu>&) {}

protected:
    void start() override;
};
