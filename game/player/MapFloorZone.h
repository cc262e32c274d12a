#pragma once
// What the map's floor zones share: entering one, the map shows its floor. Each zone is its own
// class, set by its floor.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class MapFloorZone : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // carries checkMapFloor

    template <class T>
    static void describeShared(engine::Schema<T>& s) {
        s.field("gameController", &MapFloorZone::gameController);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;

    virtual int mapFloor() const = 0;  // 1 to 3
};

}  // namespace game
