#pragma once
namespace engine {
class Engine;
}
namespace game {
// Registers every game component type with the engine's registry.
void registerTypes(engine::Engine& e);
}  // namespace game
