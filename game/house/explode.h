#pragma once
// The gas can: a shot sets it off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class explode : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::GameObject> parent;  // the can, with its renderer

    // The explosion shows and the can's model goes.
    void explodeNow();

    static void describe(engine::Schema<explode>& s) {
        s.field("explosion", &explode::explosion).field("parent", &explode::parent);
        s.op("explodeNow", &explode::explodeNow);
    }
};

namespace game {
// What every explosive does as it goes off: its explosion shows, its body's model goes.
void blowUp(const engine::Ref<engine::GameObject>& explosion, const engine::Ref<engine::GameObject>& body);
}  // namespace game
