#pragma once
// The right side trigger of a tile: drives its `H` flag.
#include "engine/content/Registry.h"
#include "game/items/PlattaSideTrigger.h"

class TriggerH : public game::PlattaSideTrigger {
public:
    engine::Ref<engine::GameObject> plattaH;  // the tile

    TriggerH() : PlattaSideTrigger(&plattaflyttas::H) {}

    static void describe(engine::Schema<TriggerH>& s) { s.field("plattaH", &TriggerH::plattaH); }

protected:
    const engine::Ref<engine::GameObject>& tile() const override { return plattaH; }
};
