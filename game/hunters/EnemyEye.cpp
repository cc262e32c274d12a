#include "game/hunters/EnemyEye.h"

#include "engine/core/Api.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/HunterSight.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

void EnemyEye::describe(engine::Schema<EnemyEye>& s) {
    s.field("layerMask", &EnemyEye::layerMask)
        .field("myTransform", &EnemyEye::myTransform)
        .field("target", &EnemyEye::target)
        .field("seePlayer", &EnemyEye::seePlayer)
        .field("targetR", &EnemyEye::targetR)
        .field("seePlayerR", &EnemyEye::seePlayerR)
        .field("targetL", &EnemyEye::targetL)
        .field("seePlayerL", &EnemyEye::seePlayerL)
        .field("hexina", &EnemyEye::hexina)
        .field("seeRange", &EnemyEye::seeRange)
        .field("SeeAngle", &EnemyEye::SeeAngle)
        .field("notTouchPlayer", &EnemyEye::notTouchPlayer)
        .field("cellardoor", &EnemyEye::cellardoor)
        .op("PlayerhideShadow", &EnemyEye::PlayerhideShadow)
        .op("PlayerUnhideShadow", &EnemyEye::PlayerUnhideShadow);
}

void EnemyEye::difficultySight() {
    if (const auto v = game::sightValues(engine::settings().getInt(game::keys::kDifficulty))) {
        SeeAngle = v->seeAngle;
        seeRange = v->seeRange;
    }
}

void EnemyEye::start() {
    difficultySight();
    cam = gameObject().get("Camera");
}

void EnemyEye::PlayerhideShadow() {
    seeRange = game::kShadowSight.seeRange;
    SeeAngle = game::kShadowSight.seeAngle;
}

void EnemyEye::PlayerUnhideShadow() {
    difficultySight();
}

void EnemyEye::update() {
    using game::SightLine;
    const auto& eye = transform();
    const engine::Vec3 origin = myTransform->transform().position();
    const engine::Vec3 centre = target->transform().position();
    const float angle = engine::math::angle(eye.forward(), centre - eye.position());
    const bool inCone = angle <= SeeAngle;
    const float sqrCentre = engine::math::sqrMagnitude(centre - origin);
    const float sqrRight = engine::math::sqrMagnitude(targetR->transform().position() - origin);
    const float sqrLeft = engine::math::sqrMagnitude(targetL->transform().position() - origin);

    auto brain = hexina->get<EnemyAIHexina>();
    if (brain->getStunned) return;
    const auto blinded = [this] {
        return notTouchPlayer || cellardoor->compareTag(game::tags::kInnerDoorLocked);
    };

    switch (game::castSightLine(origin, *target)) {
        case SightLine::Blocked:
            seePlayer = false;
            if (!seePlayerR && !seePlayerL) brain->seePlayer = false;
            break;
        case SightLine::Reached:
            if (sqrCentre >= seeRange) break;
            if (inCone) {
                if (!blinded()) {
                    seePlayer = true;
                    brain->seePlayer = true;
                }
            } else if (!seePlayerR && !seePlayerL) {
                brain->seePlayer = false;
            }
            break;
        case SightLine::Nothing:
            break;
    }

    // The side points only widen what the central point allows: the cone is always the centre's.
    const auto side = [&](const engine::GameObject& point, float sqr, bool& own, bool other1, bool other2) {
        switch (game::castSightLine(origin, point)) {
            case SightLine::Blocked:
                own = false;
                if (!other1 && !other2) brain->seePlayer = false;
                break;
            case SightLine::Reached:
                if (sqr >= seeRange) break;
                own = true;
                if (inCone && !blinded()) brain->seePlayer = true;
                break;
            case SightLine::Nothing:
                break;
        }
    };
    side(*targetR, sqrRight, seePlayerR, seePlayer, seePlayerL);
    side(*targetL, sqrLeft, seePlayerL, seePlayer, seePlayerR);
}
