#pragma once
// An apparition of the ghost: after a while it turns see-through, fades away and is removed.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"

class duskmaidAppear : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> NosTexture;
    engine::Ref<engine::GameObject> eyeLock;  // hidden when the fade starts
    float fadeSpeed = 0.0f;
    bool DuskmaidAppear = false;
    bool fadeUpDown = false;

    static void describe(engine::Schema<duskmaidAppear>& s) {
        s.field("NosTexture", &duskmaidAppear::NosTexture)
            .field("eyeLock", &duskmaidAppear::eyeLock)
            .field("fadeSpeed", &duskmaidAppear::fadeSpeed)
            .field("DuskmaidAppear", &duskmaidAppear::DuskmaidAppear)
            .field("fadeUpDown", &duskmaidAppear::fadeUpDown);
    }

protected:
    void start() override;
    void update() override;

private:
    engine::Routine fadeAway();
};
