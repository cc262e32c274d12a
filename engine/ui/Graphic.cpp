/*
 * Runs the colour and alpha fades of a graphic. The two crossFade calls check their numbers and
 * build a Fade starting at the current colour; startFade either applies its target at once or
 * stores it and hands the graphic to the UI module, to be stepped through advanceFade.
 */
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
    Color to = color_;
    to.a = alpha;
    // In order: active, unscaled, rgb off, alpha on; the last 0 is the elapsed time.
    startFade({true, ignoreTimeScale, false, true, color_, to, duration, 0.0f});
}

void Graphic::crossFadeColor(const Color& color, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b) ||
        !std::isfinite(color.a) || !std::isfinite(duration)) {
        logError("crossFadeColor on '" + gameObject().path() + "': not a number, ignored");
        return;
    }
    Color to = color;
    // The target needs the current alpha because a fade that lands at once writes the whole
    // colour.
    if (!useAlpha) to.a = color_.a;
    startFade({true, ignoreTimeScale, true, useAlpha, color_, to, duration, 0.0f});
}

void Graphic::startFade(const Fade& f) {
    if (f.duration <= 0.0f || !gameObject().activeInHierarchy()) {
        // setColor also ends a fade already running, which would otherwise go on overwriting this
        // colour.
        setColor(f.to);
        return;
    }
    fade_ = f;
    if (UiModule* ui = gameObject().engine().module<UiModule>()) ui->addFade(*this);
}

bool Graphic::advanceFade(float scaledDt, float unscaledDt) {
    if (!fade_.active) return false;
    if (!gameObject().activeInHierarchy()) {
        fade_.active = false;
        return false;
    }
    fade_.elapsed += fade_.unscaled ? unscaledDt : scaledDt;
    // Capped at 1: a 0.5 s fade stepped by 0.3 s goes to 0.6, then to 1, where it ends.
    const float t = fade_.elapsed >= fade_.duration ? 1.0f : fade_.elapsed / fade_.duration;
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    if (fade_.alpha) color_.a = mix(fade_.from.a, fade_.to.a);
    if (fade_.rgb) {
        color_.r = mix(fade_.from.r, fade_.to.r);
        color_.g = mix(fade_.from.g, fade_.to.g);
        color_.b = mix(fade_.from.b, fade_.to.b);
    }
    if (t >= 1.0f) fade_.active = false;
    return fade_.active;
}

}  // namespace engine
