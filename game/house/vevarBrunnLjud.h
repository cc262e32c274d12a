#pragma once
// The winding sound of the well winch, heard while the winch turns.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class vevarBrunnLjud : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;  // its own, from the start
    engine::AudioClip vevLjud;
    bool PlayerVevar = false;  // the winch turns
    bool soundPlaying = false;

    virtual void vevar();
    virtual void vevarInte();

    static void describe(engine::Schema<vevarBrunnLjud>& s) {
        s.field("audioSource", &vevarBrunnLjud::audioSource)
            .optional("its own source, found at start")
            .field("vevLjud", &vevarBrunnLjud::vevLjud)
            .field("PlayerVevar", &vevarBrunnLjud::PlayerVevar)
            .field("soundPlaying", &vevarBrunnLjud::soundPlaying);
        s.op("vevar", &vevarBrunnLjud::vevar).op("vevarInte", &vevarBrunnLjud::vevarInte);
    }

protected:
    void start() override;
    void update() override;
};
