#pragma once
// The fire in the fireplace and the crow it drives away, on "GameController".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class FireplaceTimer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Fire;
    engine::Ref<engine::GameObject> Crow;
    bool fireIsStarted = false;  // a lit fire burns
    float fireTimer = 0.0f;      // seconds it has burned
    bool crowDead = false;       // the crow was shot and is never shown again

    static void describe(engine::Schema<FireplaceTimer>& s) {
        s.field("Fire", &FireplaceTimer::Fire)
            .field("Crow", &FireplaceTimer::Crow)
            .field("fireIsStarted", &FireplaceTimer::fireIsStarted)
            .field("fireTimer", &FireplaceTimer::fireTimer)
            .field("crowDead", &FireplaceTimer::crowDead);
    }
};
