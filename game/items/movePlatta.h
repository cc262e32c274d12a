#pragma once
// Taps on the sliding-tile board: a finger that has just come down on a tile slides it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class movePlatta : public engine::Behaviour {
public:
    static void describe(engine::Schema<movePlatta>&) {}

protected:
    void update() override;
};
