#pragma once
// The hatch in front of the spider's nest, shut by an arrow or by the scene. Shut with the spider
// inside, it stays in for good; shut while it is out, the spider loses its nest and hunts.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class shootSpiderButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> spider;  // spiderControll
    bool buttonShot = false;
    engine::Ref<engine::GameObject> luckaAnim;  // "SpiderLuckaClose" and an audio source
    engine::AudioClip luckaFaller;
    engine::Ref<engine::GameObject> spiderTrigger1;
    engine::Ref<engine::GameObject> spiderTrigger2;
    engine::Ref<engine::GameObject> leaveTrigger;
    engine::Ref<engine::GameObject> shootbutton;
    engine::Ref<engine::GameObject> foodPos;
    engine::Ref<engine::GameObject> spiderNestpos;
    engine::Ref<engine::GameObject> spiderStartpos;

    void closeSpiderlucka() { close(false); }

    static void describe(engine::Schema<shootSpiderButton>& s) {
        using T = shootSpiderButton;
        s.field("spider", &T::spider)
            .field("buttonShot", &T::buttonShot)
            .field("luckaAnim", &T::luckaAnim)
            .field("luckaFaller", &T::luckaFaller)
            .field("spiderTrigger1", &T::spiderTrigger1)
            .field("spiderTrigger2", &T::spiderTrigger2)
            .field("leaveTrigger", &T::leaveTrigger)
            .field("shootbutton", &T::shootbutton)
            .field("foodPos", &T::foodPos)
            .field("spiderNestpos", &T::spiderNestpos)
            .field("spiderStartpos", &T::spiderStartpos)
            .op("closeSpiderlucka", &T::closeSpiderlucka);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void close(bool byArrow);
    void playHatch();
};
