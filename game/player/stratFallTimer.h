#pragma once
// A fall-zone trigger: marks the fall on the controller and swaps the ambience.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class stratFallTimer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> Sound1;  // faded out
    engine::Ref<engine::GameObject> Sound2;  // faded in

    static void describe(engine::Schema<stratFallTimer>& s) {
        s.field("player", &stratFallTimer::player)
            .field("Sound1", &stratFallTimer::Sound1)
            .field("Sound2", &stratFallTimer::Sound2);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
