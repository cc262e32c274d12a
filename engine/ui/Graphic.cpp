#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiModule.h"

namespace engine {

void Graphic::setColor(const Color& c) {
    fade_.active = false;
    color_ = c;
}

void Graphic::setAlpha(float a) {
    fade_.active = false;
    color_.a = a;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (!std::isfinite(alpha) || !std::isfinite(duration)) {
        logError("crossFadeAlpha on '" + gameObject().path() + "': not a number, ignored");
        return;
    }
    if (duration <= 0.0f || !gameObject().activeInHierarchy()) {
        setAlpha(alpha);
        return;
    }
    fade_ = {true, ignoreTimeScale, color_.a, alpha, duration, 0.0f};
    if (UiModule* ui = gameObject().engine().module<UiModule>()) ui->addFade(*this);
}

bool Graphic::advanceFade(float scaledDt, float unscaledDt) {
    if (!fade_.active) return false;
    if (!gameObject().activeInHierarchy()) {
        fade_.active = false;
        return false;
    }
    fade_.elapsed += fade_.unscaled ? unscaledDt : scaledDt;
    const float t = fade_.elapsed >= fade_.duration ? 1.0f : fade_.elapsed / fade_.duration;
    color_.a = fade_.from + (fade_.to - fade_.from) * t;
    if (t >= 1.0f) fade_.active = false;
    return fade_.active;
}

}  // namespace engine
