#pragma once
// Steam that blows for 30 s of its object being on, then goes; each switch-on counts from 0.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class SteamTimer : public engine::Behaviour {
public:
    float steamTimer = 0.0f;

    static void describe(engine::Schema<SteamTimer>& s) { s.field("steamTimer", &SteamTimer::steamTimer); }

protected:
    void onEnable() override;
    void update() override;
};
