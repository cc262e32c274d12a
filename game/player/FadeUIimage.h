#pragma once
// The blood screen: each time its object is switched on, the blood fades away over 1.5 s and the
// player flinches.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class FadeUIimage : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bloodScreen;
    engine::Ref<engine::GameObject> player;  // an animation with the clip "playerHurt"

    static void describe(engine::Schema<FadeUIimage>& s) {
        s.field("bloodScreen", &FadeUIimage::bloodScreen).field("player", &FadeUIimage::player);
    }

protected:
    void onEnable() override;
};
