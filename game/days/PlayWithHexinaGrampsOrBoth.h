#pragma once
// A marker the game scene may carry; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class PlayWithHexinaGrampsOrBoth : public engine::Behaviour {
public:
    static void describe(engine::Schema<PlayWithHexinaGrampsOrBoth>&) {}
};
