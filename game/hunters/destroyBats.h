#pragma once
// Hides the bats again after 2 s of their being out, however often they are let loose.
#include "engine/content/Registry.h"
#include "engine/core/Api.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class destroyBats : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bats;
    float timer = 0.0f;

    static void describe(engine::Schema<destroyBats>& s) {
        s.field("bats", &destroyBats::bats).field("timer", &destroyBats::timer);
    }

protected:
    void start() override { timer = kOut; }
    void update() override {
        if (bats->activeInHierarchy()) timer -= engine::time().deltaTime();
        if (timer < 0.0f) {
            timer = kOut;
            bats->setActive(false);
        }
    }

private:
    static constexpr float kOut = 2.0f;
};
