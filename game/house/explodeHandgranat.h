#pragma once
// A hand grenade: goes off `time` s after it appears and leaves a noise for the old woman.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class explodeHandgranat : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::GameObject> parent;           // the grenade, with its renderer
    engine::Ref<engine::GameObject> hexinaHearSound;  // the noise template
    float time = 0.0f;                                // fuse, seconds

    void explodeNow();

    static void describe(engine::Schema<explodeHandgranat>& s) {
        s.field("explosion", &explodeHandgranat::explosion)
            .field("parent", &explodeHandgranat::parent)
            .field("hexinaHearSound", &explodeHandgranat::hexinaHearSound)
            .field("time", &explodeHandgranat::time);
        s.op("explodeNow", &explodeHandgranat::explodeNow);
    }

protected:
    void start() override { startRoutine(fuse()); }

private:
    engine::Routine fuse();
};
