#pragma once
namespace engine {
class Engine;
// Adds every platform module (physics, navigation, animation, audio, UI, render, input, services)
// to an engine and registers their component types.
void installModules(Engine& e);
}  // namespace engine
