/*
 * Swaps a beam for its explosion; the free function takes both objects, so it needs no LaserShot.
 */
#include "game/house/LaserShot.h"

void game::setOffLaser(const engine::Ref<engine::GameObject>& beam,
                       const engine::Ref<engine::GameObject>& explosion) {
    explosion->setActive(true);
    beam->setActive(false);
}

void LaserShot::laserGetShot() {
    game::setOffLaser(Laser, Explosion);
}

ENGINE_REGISTER(LaserShot);
