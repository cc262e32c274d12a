#pragma once
// Applies the stored quality when its object starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace game {
// "graphSettings" values and the platform's quality levels they stand for.
inline constexpr int kHighQualitySetting = 0;
inline constexpr int kLowQualitySetting = 1;
inline constexpr int kLowQualityLevel = 0;
inline constexpr int kHighQualityLevel = 1;
}  // namespace game

class setGameQuality : public engine::Behaviour {
public:
    static void describe(engine::Schema<setGameQuality>& s) { (void)s; }

protected:
    void start() override;
};
