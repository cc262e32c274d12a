#pragma once
// An element's rectangle on the screen, laid out in its parent's rectangle as the original UI
// does: the anchors pick a point or an area of the parent, the size adds to the anchored area, and
// the pivot point sits at the anchored position. A canvas covers the whole screen. Objects without
// a RectTransform between a canvas and an element take their parent's rectangle. Screen points
// are pixels from the bottom-left corner.
#include <optional>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};

    Rect screenRect() const;
    // The pivot's screen point.
    Vec2 pivotPoint() const;
    // A screen point as seen from the pivot; none for a point that is not a finite number.
    std::optional<Vec2> screenToLocal(Vec2 screenPoint) const;

    static void describe(Schema<RectTransform>& s) {
        s.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta)
            .field("pivot", &RectTransform::pivot);
    }
};

// The rectangle of any object under a canvas (the screen for a canvas or an object outside one).
Rect uiRect(const GameObject& o);

}  // namespace engine
