#pragma once
// The fire in the fireplace and the crow it drives away, on "GameController". A lit fire burns for
// 120 s of scaled time; then, and at the end of every day, it goes out and the crow comes back,
// unless the crow was shot.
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

    // The fire out and its timer back to 0, the crow back at its post unless it was shot. The
    // fire's own end calls it, and so must the end of a day.
    void putOutFire();

    static void describe(engine::Schema<FireplaceTimer>& s) {
        s.field("Fire", &FireplaceTimer::Fire)
            .field("Crow", &FireplaceTimer::Crow)
            .field("fireIsStarted", &FireplaceTimer::fireIsStarted)
            .field("fireTimer", &FireplaceTimer::fireTimer)
            .field("crowDead", &FireplaceTimer::crowDead);
        s.op("putOutFire", &FireplaceTimer::putOutFire);
    }

protected:
    void update() override;
};
