#pragma once
// A wooden box that the scene breaks: the broken box takes its place.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class WoodBoxControl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Box;
    engine::Ref<engine::GameObject> BreakBox;
    engine::Ref<engine::GameObject> BoxSides;
    engine::AudioClip brakeWood;

    void DestroyBox();

    static void describe(engine::Schema<WoodBoxControl>& s);
};
