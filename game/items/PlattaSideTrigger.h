#pragma once
// The core of a tile's four side triggers: the side's flag on the tile is free exactly while no
// "platta" collider is inside the trigger. A trigger may leave one tile and reach the next in the
// same step, and the step reports the new one first, so the flag follows who is inside rather
// than the last report.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/items/plattaflyttas.h"

namespace game {

class PlattaSideTrigger : public engine::Behaviour {
public:
    // A copy's collider is new: it hears of whatever is inside it afresh.
    PlattaSideTrigger(const PlattaSideTrigger& o) : engine::Behaviour(o), flag_(o.flag_) {}

protected:
    explicit PlattaSideTrigger(bool plattaflyttas::*flag) : flag_(flag) {}
    virtual const engine::Ref<engine::GameObject>& tile() const = 0;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void setFree();

    bool plattaflyttas::*flag_;
    std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace game
