#pragma once
// A knocked-out hunter's ragdoll: it lies for its delay (15 s on Extreme), or until a capture or
// the end of a day, then fades over 5 s and is gone. The old woman's and the old man's differ in
// the object they let go of, the recovery manager they watch and what they do first.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

class HunterRecovery;

class RagdollFade : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;
    bool ragdollFade = true;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::GameObject> ragdollTexture;
    float fadeStartTime = 0.0f;
    float timerCount = 5.0f;

    template <class T>
    static void describeShared(engine::Schema<T>& s) {
        s.field("gameController", &T::gameController)
            .optional("found by name at start")
            .field("ragdollFade", &T::ragdollFade)
            .field("rend", &T::rend)
            .field("ragdollTexture", &T::ragdollTexture)
            .field("fadeStartTime", &T::fadeStartTime)
            .field("timerCount", &T::timerCount);
    }

protected:
    void start() override;
    void update() override;

    // The object the ragdoll holds, switched off while it fades.
    virtual engine::Ref<engine::GameObject>& held() = 0;
    virtual engine::Shader& fadeShader() = 0;
    // The hunter's recovery manager on "GameController", whose playerDead cuts the delay short.
    virtual engine::Ref<HunterRecovery> recovery() const = 0;
    virtual void beforeDelay() {}

private:
    engine::Routine delay();
};

}  // namespace game
