#pragma once
// The left side trigger of a tile: drives its `V` flag.
#include "engine/content/Registry.h"
#include "game/items/PlattaSideTrigger.h"

class TriggerV : public game::PlattaSideTrigger {
public:
    engine::Ref<engine::GameObject> plattaV;  // the tile

    TriggerV() : PlattaSideTrigger(&plattaflyttas::V) {}

    static void describe(engine::Schema<TriggerV>& s) { s.field("plattaV", &TriggerV::plattaV); }

protected:
    const engine::Ref<engine::GameObject>& tile() const override { return plattaV; }
};
