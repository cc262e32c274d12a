/*
 * Edits a line's point list by index, refusing indices outside it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void LineRenderer::setPositionCount(int n) {
    // Shrinking drops points from the end, growing keeps the old ones and adds points at the
    // origin; a negative count empties the list.
    positions.resize(n > 0 ? static_cast<size_t>(n) : 0, Vec3(0.0f));
}

void LineRenderer::setPosition(int index, const Vec3& p) {
    if (index < 0 || index >= positionCount()) {
        logError("LineRenderer on '" + gameObject().path() + "': no point " + std::to_string(index) + " of " +
                 std::to_string(positionCount()));
        return;
    }
    positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0.0f);
    return positions[static_cast<size_t>(index)];
}

}  // namespace engine
