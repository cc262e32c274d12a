#pragma once
// The pepper spray's charges and its spray-empty message.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class checkSprayCounter : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> sprayEmptyText;
    float sprayCounter = 5.0f;    // charges left
    bool textTimerOnOff = false;  // the message is up and timed
    float textTimer = 0.0f;

    // Shows the message for 3 s, from now.
    void checkingSpray();

    static void describe(engine::Schema<checkSprayCounter>& s) {
        s.field("sprayEmptyText", &checkSprayCounter::sprayEmptyText)
            .field("sprayCounter", &checkSprayCounter::sprayCounter)
            .field("textTimerOnOff", &checkSprayCounter::textTimerOnOff)
            .field("textTimer", &checkSprayCounter::textTimer);
        s.op("checkingSpray", &checkSprayCounter::checkingSpray);
    }

protected:
    void update() override;
};
