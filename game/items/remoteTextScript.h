#pragma once
// The remote's "come closer" hint: up for 3 s from the last press made from too far away.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class remoteTextScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> needToGetCloserText;
    bool textTimerOnOff = false;  // the hint's timer runs
    float textTimer = 0.0f;       // seconds

    static void describe(engine::Schema<remoteTextScript>& s) {
        s.field("needToGetCloserText", &remoteTextScript::needToGetCloserText)
            .field("textTimerOnOff", &remoteTextScript::textTimerOnOff)
            .field("textTimer", &remoteTextScript::textTimer);
    }

protected:
    void update() override;
};
