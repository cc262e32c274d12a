#pragma once
// The old man's eye. His sight comes with the rest of him; the start room and the dark zones
// already narrow it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class EnemyEyeGranpa : public engine::Behaviour {
public:
    bool notTouchPlayer = false;  // the player is locked in the start room
    float seeRange = 0.0f;        // against the squared distance
    float SeeAngle = 0.0f;        // degrees either side of the eye's forward direction

    void PlayerhideShadow();
    void PlayerUnhideShadow();

    static void describe(engine::Schema<EnemyEyeGranpa>& s) {
        s.field("notTouchPlayer", &EnemyEyeGranpa::notTouchPlayer)
            .field("seeRange", &EnemyEyeGranpa::seeRange)
            .field("SeeAngle", &EnemyEyeGranpa::SeeAngle)
            .op("PlayerhideShadow", &EnemyEyeGranpa::PlayerhideShadow)
            .op("PlayerUnhideShadow", &EnemyEyeGranpa::PlayerUnhideShadow);
    }
};
