#pragma once
// What the views under the beds share: the flags that say which hunter is looking under this bed.
// Each bed's view is its own class, so that a hunter fetches the one of the bed it looks under.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace game {

class BedView : public engine::Behaviour {
public:
    bool lookAtHexina = false;  // the old woman looks under this bed
    bool lookAtGranpa = false;  // the old man does

    template <class T>
    static void describeShared(engine::Schema<T>& s) {
        s.field("lookAtHexina", &BedView::lookAtHexina).field("lookAtGranpa", &BedView::lookAtGranpa);
    }
};

}  // namespace game
