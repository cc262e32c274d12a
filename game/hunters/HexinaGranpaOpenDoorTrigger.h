#pragma once
// Opens a house door while the old woman stands in it and closes it when she leaves; the old
// man opens his doors himself.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class HexinaGranpaOpenDoorTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> door;

    static void describe(engine::Schema<HexinaGranpaOpenDoorTrigger>& s) {
        s.field("door", &HexinaGranpaOpenDoorTrigger::door);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
