#include "game/hunters/EnemyEyeGranpa.h"

#include "engine/core/Api.h"
#include "game/hunters/HunterSight.h"
#include "game/shared/SettingsKeys.h"

void EnemyEyeGranpa::PlayerhideShadow() {
    seeRange = game::kShadowSight.seeRange;
    SeeAngle = game::kShadowSight.seeAngle;
}

void EnemyEyeGranpa::PlayerUnhideShadow() {
    if (const auto v = game::sightValues(engine::settings().getInt(game::keys::kDifficulty))) {
        SeeAngle = v->seeAngle;
        seeRange = v->seeRange;
    }
}
