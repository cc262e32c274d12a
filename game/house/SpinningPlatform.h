#pragma once
// A turning platform that carries the player standing on it; the turning comes from the scene.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class SpinningPlatform : public engine::Behaviour {
public:
    static void describe(engine::Schema<SpinningPlatform>&) {}

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
