#pragma once
// The core of the chaser's teleport triggers: the player stepping in moves a chaser that does not
// see him to the trigger's point; one that sees him stays where it is.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

class ChaserTeleport : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> teleportPoint;

protected:
    virtual engine::Ref<engine::GameObject>& chaser() = 0;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
