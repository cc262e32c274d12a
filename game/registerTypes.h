#pragma once
namespace engine {
class Engine;
}
namespace game {
// Registers every game component type with the engine's registry: each type's own file lists it.
void registerTypes(engine::Engine& e);
}  // namespace game
