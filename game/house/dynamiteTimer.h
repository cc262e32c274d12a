#pragma once
// A stick of dynamite counting down: it beeps once a second and goes off at one second left.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class dynamiteTimer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> countdownText;
    float startTime = 5.0f;
    float currentTime = 0.0f;  // seconds left
    bool updateTime = false;   // counting
    engine::Ref<engine::GameObject> Dynamite;
    engine::Ref<engine::GameObject> Explosion;
    engine::AudioClip pipLjud;  // the beep
    bool noPip = false;         // flips at every beep

    static void describe(engine::Schema<dynamiteTimer>& s);

protected:
    void start() override;
    void update() override;

private:
    void beep();
};
