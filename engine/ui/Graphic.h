#pragma once
// What images and texts share: a colour whose alpha is the element's one alpha, cross-fades of that
// alpha, and whether touches stop at the element. A fade runs after the late frame, on scaled time
// or, when asked, on real time; any direct write of the colour or alpha ends a running fade. As on
// the original platform, a fade asked of an element that is not shown lands at once, and hiding an
// element stops its fade where it is.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Graphic : public Behaviour {
public:
    bool raycastTarget = true;

    const Color& color() const { return color_; }
    void setColor(const Color& c);
    float alpha() const { return color_.a; }
    void setAlpha(float a);
    // From the current alpha to `alpha` over `duration` seconds; 0 or less sets it at once.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // From the current colour to `color` over `duration` seconds; the alpha goes along only when
    // `useAlpha` is set. 0 or less sets it at once.
    void crossFadeColor(const Color& color, float duration, bool ignoreTimeScale, bool useAlpha);
    bool fading() const { return fade_.active; }

protected:
    Graphic() = default;
    Graphic(const Graphic& o) : Behaviour(o), raycastTarget(o.raycastTarget), color_(o.color_) {}

    template <class T>
    static void describeGraphic(Schema<T>& s) {
        s.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget);
    }

private:
    friend class UiModule;
    struct Fade {
        bool active = false;
        bool unscaled = false;
        bool rgb = false;   // the colour moves as well as the alpha
        bool alpha = true;  // the alpha moves
        Color from, to;
        float duration = 0, elapsed = 0;
    };
    void startFade(const Fade& f);
    // By the module once a frame; returns false when the fade is over.
    bool advanceFade(float scaledDt, float unscaledDt);

    Color color_;
    Fade fade_;
};

}  // namespace engine
