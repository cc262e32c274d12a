#pragma once
// The two quality toggles: each applies its quality level and stores "graphSettings".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"

class graphicsSettings : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> lowQualityToggle, highQualityToggle;
    bool lowOn = false, highOn = false;  // clear at scene start: the first press always stores

    void SetLowQuality() { choose(true); }
    void SetHighQuality() { choose(false); }

    static void describe(engine::Schema<graphicsSettings>& s) {
        s.field("lowQualityToggle", &graphicsSettings::lowQualityToggle)
            .field("highQualityToggle", &graphicsSettings::highQualityToggle)
            .field("lowOn", &graphicsSettings::lowOn)
            .field("highOn", &graphicsSettings::highOn)
            .op("SetLowQuality", &graphicsSettings::SetLowQuality)
            .op("SetHighQuality", &graphicsSettings::SetHighQuality);
    }

protected:
    void start() override;

private:
    void choose(bool low);
};
