#pragma once
// What the floor zones share: entering one, the player's floor is written on both hunters'
// recovery managers, which pick a respawn point by it. Each zone is its own class, set by its floor.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class FloorZone : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> GameController;  // carries both recovery managers

    template <class T>
    static void describeShared(engine::Schema<T>& s) {
        s.field("GameController", &FloorZone::GameController);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;

    // The floor flag this zone sets, counted from the cellar; the fourth floor has none.
    static constexpr int kNoFloorFlag = -1;
    virtual int floor() const = 0;
};

}  // namespace game
