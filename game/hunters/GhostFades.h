#pragma once
// The ghost effects fade a renderer's material colour alpha and keep its colour.
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

inline constexpr char kMainColor[] = "_Color";

float alphaOf(const engine::Ref<engine::GameObject>& holder, const char* property = kMainColor);
void setAlpha(const engine::Ref<engine::GameObject>& holder, const char* property, float alpha);
inline void setAlpha(const engine::Ref<engine::GameObject>& holder, float alpha) {
    setAlpha(holder, kMainColor, alpha);
}
void addAlpha(const engine::Ref<engine::GameObject>& holder, const char* property, float delta);
void addAlpha(engine::Material& material, float delta);

}  // namespace game
