#pragma once
// A laser's explosion set off from the scene.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class LaserShot : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Laser;
    engine::Ref<engine::GameObject> Explosion;

    void laserGetShot();

    static void describe(engine::Schema<LaserShot>& s) {
        s.field("Laser", &LaserShot::Laser).field("Explosion", &LaserShot::Explosion);
        s.op("laserGetShot", &LaserShot::laserGetShot);
    }
};

namespace game {
// The explosion shows and the beam goes.
void setOffLaser(const engine::Ref<engine::GameObject>& beam,
                 const engine::Ref<engine::GameObject>& explosion);
}  // namespace game
