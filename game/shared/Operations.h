#pragma once
// Calling an operation by name on another object's components, for owners whose operations are
// reached by name alone.
#include "engine/core/GameObject.h"

namespace game {

// The operation `op` on whatever component of `holder` registers it. Nothing taking it is a broken
// scene, and `caller` says so in the log.
void callOperation(engine::GameObject& holder, const char* op, const char* caller);

}  // namespace game
