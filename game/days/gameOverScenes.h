#pragma once
// A value holder that outlives the scene it was created in; nothing reads its value.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class gameOverScenes : public engine::Behaviour {
public:
    float GameOverScenes = 0.0f;

    static void describe(engine::Schema<gameOverScenes>& s) {
        s.field("GameOverScenes", &gameOverScenes::GameOverScenes);
    }

protected:
    void awake() override;
};
