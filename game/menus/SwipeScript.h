#pragma once
// Logs "Right" or "Left" for a quick horizontal swipe: a touch that ends marks the swipe, and the
// next touch that begins measures it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class SwipeScript : public engine::Behaviour {
public:
    float fingerStartTime = 0.0f;
    engine::Vec2 fingerStartPos{0.0f};
    bool isSwipe = false;
    float minSwipeDist = 50.0f;
    float maxSwipeTime = 3.5f;
    engine::Ref<engine::GameObject> animationHolder;  // read by nothing

    static void describe(engine::Schema<SwipeScript>& s) {
        s.field("fingerStartTime", &SwipeScript::fingerStartTime)
            .field("fingerStartPos", &SwipeScript::fingerStartPos)
            .field("isSwipe", &SwipeScript::isSwipe)
            .field("minSwipeDist", &SwipeScript::minSwipeDist)
            .field("maxSwipeTime", &SwipeScript::maxSwipeTime)
            .field("animationHolder", &SwipeScript::animationHolder);
    }

protected:
    void update() override;
};
