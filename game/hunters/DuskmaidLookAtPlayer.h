#pragma once
// A floating head of the ghost: it stares at the player and fades in and out a few times, then hides.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class DuskmaidLookAtPlayer : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;
    Object target;  // the player's camera
    Object duskmaidTexture, duskmaidHairTexture;
    Object ParentHead;
    float fadeSpeed = 0.0f;
    bool DuskmaidAppear = false;  // the fading runs
    bool fadeUpDown = false;      // false: in, true: out

    // From alpha 0, 38.5 s of fading; every enable starts it again.
    engine::Routine startDuskmaidHead();

    static void describe(engine::Schema<DuskmaidLookAtPlayer>& s) {
        s.field("target", &DuskmaidLookAtPlayer::target)
            .field("duskmaidTexture", &DuskmaidLookAtPlayer::duskmaidTexture)
            .field("duskmaidHairTexture", &DuskmaidLookAtPlayer::duskmaidHairTexture)
            .field("ParentHead", &DuskmaidLookAtPlayer::ParentHead)
            .field("fadeSpeed", &DuskmaidLookAtPlayer::fadeSpeed)
            .field("DuskmaidAppear", &DuskmaidLookAtPlayer::DuskmaidAppear)
            .field("fadeUpDown", &DuskmaidLookAtPlayer::fadeUpDown);
    }

protected:
    void onEnable() override;
    void update() override;
};
