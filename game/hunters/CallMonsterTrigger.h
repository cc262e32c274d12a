#pragma once
// A thrown weapon landing in this volume calls the monster with a sound.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CallMonsterTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Sound;

    static void describe(engine::Schema<CallMonsterTrigger>& s) {
        s.field("Sound", &CallMonsterTrigger::Sound);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
