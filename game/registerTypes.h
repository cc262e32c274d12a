#pragma once
namespace engine {
class Engine;
}
namespace game {
// Registers every game component type with the engine's registry; one function a subsystem.
void registerTypes(engine::Engine& e);
void registerShared(engine::Engine& e);
}  // namespace game
