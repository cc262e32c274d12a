#pragma once
// The zone before a door where the shelf can stand: while the shelf is in it the shut door reads
// as locked; pushed out, the door is shut and unlocked and the shelf stays where it was left.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class HyllaBlockDoor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> door;   // OpenCloseDoors
    engine::Ref<engine::GameObject> hylla;  // the shelf, a rigid body

    static void describe(engine::Schema<HyllaBlockDoor>& s) {
        s.field("door", &HyllaBlockDoor::door).field("hylla", &HyllaBlockDoor::hylla);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    bool shelf(const engine::Collider& other) const;
    bool doorOpen() const;
};
