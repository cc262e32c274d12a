#pragma once
// A wall feeler of the same kind as the wandering spider's, kept for its debug ray; nothing reads
// what it finds.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class spiderRay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> checkWalls;
    bool seWall = false;

    static void describe(engine::Schema<spiderRay>& s) {
        s.field("checkWalls", &spiderRay::checkWalls).field("seWall", &spiderRay::seWall);
    }

protected:
    void fixedUpdate() override;
};
