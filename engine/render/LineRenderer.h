#pragma once
// A line through a list of points, as state.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class LineRenderer : public Behaviour {
public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int n);
    // An index outside the points is logged and ignored (reads as the origin).
    void setPosition(int index, const Vec3& p);
    Vec3 getPosition(int index) const;

    static void describe(Schema<LineRenderer>& s) {
        s.field("positions", &LineRenderer::positions)
            .field("startWidth", &LineRenderer::startWidth)
            .field("endWidth", &LineRenderer::endWidth)
            .field("useWorldSpace", &LineRenderer::useWorldSpace);
    }
};

}  // namespace engine
