#pragma once
// When the first scene of the build list is loaded, the game's time and sound go back to normal.
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class PlayVideoAds : public engine::Behaviour {
public:
    static void describe(engine::Schema<PlayVideoAds>& s) { (void)s; }

protected:
    void onSceneLoaded(const std::string& scene) override;
};
