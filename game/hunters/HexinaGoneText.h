#pragma once
// On the knock-out messages: a message shown stays 5 s, then switches itself off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HexinaGoneText : public engine::Behaviour {
public:
    bool textOnOff = false;
    float timer = 0.0f;

    static void describe(engine::Schema<HexinaGoneText>& s);

protected:
    void awake() override;
    void update() override;
};
