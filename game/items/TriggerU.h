#pragma once
// The up side trigger of a tile: drives its `Upp` flag.
#include "engine/content/Registry.h"
#include "game/items/PlattaSideTrigger.h"

class TriggerU : public game::PlattaSideTrigger {
public:
    engine::Ref<engine::GameObject> plattaU;  // the tile

    TriggerU() : PlattaSideTrigger(&plattaflyttas::Upp) {}

    static void describe(engine::Schema<TriggerU>& s) { s.field("plattaU", &TriggerU::plattaU); }

protected:
    const engine::Ref<engine::GameObject>& tile() const override { return plattaU; }
};
