/*
 * Works out screen rectangles by climbing from an object to its root canvas, then laying out each
 * level inside its parent's rectangle on the way back. Nothing is cached, so every call repeats
 * the climb and sees the current anchors and sizes.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Rect screenRectOf(const GameObject& o) {
    // Without an input module the screen counts as 1920 by 1080.
    const Vec2 size = o.engine().module<InputModule>() ? o.engine().module<InputModule>()->screenSize()
                                                       : Vec2(1920.0f, 1080.0f);
    return {Vec2(0.0f), size};
}

Rect layout(const RectTransform& r, const Rect& parent) {
    const Vec2 ps = parent.size();
    const Vec2 size = (r.anchorMax - r.anchorMin) * ps + r.sizeDelta;
    // Along one axis, with a parent from 0 to 1000, anchors and pivot at 0.5, sizeDelta 100 and
    // anchoredPosition 20, the pivot lands at 520 and the rectangle spans 470 to 570.
    const Vec2 pivotAt =
        parent.min + (r.anchorMin + (r.anchorMax - r.anchorMin) * r.pivot) * ps + r.anchoredPosition;
    const Vec2 min = pivotAt - r.pivot * size;
    return {min, min + size};
}
}  // namespace

Rect uiRect(const GameObject& o) {
    // A root canvas is the screen; nested ones lay out like any element.
    const Transform* parent = o.transform().parent();
    if (o.get<Canvas>() && (!parent || !parent->gameObject().getInParent<Canvas>())) return screenRectOf(o);
    if (!parent) return screenRectOf(o);
    const Rect outer = uiRect(parent->gameObject());
    if (auto r = o.get<RectTransform>()) return layout(*r, outer);
    return outer;
}

Rect RectTransform::screenRect() const {
    return uiRect(gameObject());
}

Vec2 RectTransform::pivotPoint() const {
    const Rect r = screenRect();
    return r.min + pivot * r.size();
}

std::optional<Vec2> RectTransform::screenToLocal(Vec2 p) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return p - pivotPoint();
}

}  // namespace engine
