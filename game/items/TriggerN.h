#pragma once
// The down side trigger of a tile: drives its `Ner` flag.
#include "engine/content/Registry.h"
#include "game/items/PlattaSideTrigger.h"

class TriggerN : public game::PlattaSideTrigger {
public:
    engine::Ref<engine::GameObject> plattaN;  // the tile

    TriggerN() : PlattaSideTrigger(&plattaflyttas::Ner) {}

    static void describe(engine::Schema<TriggerN>& s) { s.field("plattaN", &TriggerN::plattaN); }

protected:
    const engine::Ref<engine::GameObject>& tile() const override { return plattaN; }
};
