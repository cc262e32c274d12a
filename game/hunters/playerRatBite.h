#pragma once
// The player's side of a rat bite, kept in the content; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class playerRatBite : public engine::Behaviour {
public:
    static void describe(engine::Schema<playerRatBite>&) {}
};
