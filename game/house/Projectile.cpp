/*
 * Moves the projectile, ends it on contact or after kLife seconds, and places its impact effect.
 * lifetime() runs only if a derived class starts it.
 */
#include "game/house/Projectile.h"

#include "engine/core/Api.h"

namespace game {

namespace {
constexpr float kLife = 3.0f;
}  // namespace

void Projectile::fixedUpdate() {
    if (speed == 0.0f) return;
    auto& t = transform();
    t.setPosition(t.position() + t.forward() * (speed * engine::time().deltaTime()));
}

void Projectile::onCollisionEnter(const engine::Collision& c) {
    const engine::Ref<engine::GameObject> self(&gameObject());
    // It goes whatever becomes of its effect.
    engine::destroy(self);
    // An unset effect ends here only for a member that allows it.
    if (!impact() && impactOptional()) return;
    // Without contacts the effect stands upright at the projectile's own position.
    const engine::Vec3 point = c.contacts.empty() ? transform().position() : c.contacts.front().point;
    const engine::Vec3 normal = c.contacts.empty() ? engine::math::kUp : c.contacts.front().normal;
    engine::instantiate(impact(), point, engine::math::fromToRotation(engine::math::kUp, normal));
}

engine::Routine Projectile::lifetime() {
    co_await engine::seconds(kLife);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

}  // namespace game
