/*
 * Reads and rewrites the alpha of a renderer's material colour, each change working on a copy of
 * the colour that must be set back to show.
 */
#include "game/hunters/GhostFades.h"

namespace game {

float alphaOf(const engine::Ref<engine::GameObject>& holder, const char* property) {
    return holder->get<engine::Renderer>()->material.getColor(property).a;
}

void setAlpha(const engine::Ref<engine::GameObject>& holder, const char* property, float alpha) {
    auto& material = holder->get<engine::Renderer>()->material;
    auto c = material.getColor(property);
    c.a = alpha;
    material.setColor(property, c);
}

void addAlpha(const engine::Ref<engine::GameObject>& holder, const char* property, float delta) {
    setAlpha(holder, property, alphaOf(holder, property) + delta);
}

// The sum is not clamped here: 0.95 plus 0.1 is written as 1.05.
void addAlpha(engine::Material& material, float delta) {
    auto c = material.color();
    c.a += delta;
    material.setColor(c);
}

}  // namespace game
