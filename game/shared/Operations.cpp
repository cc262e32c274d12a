/*
 * Sends an operation by name and logs an error, without stopping the caller, when nothing takes
 * it.
 */
#include "game/shared/Operations.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void callOperation(engine::GameObject& holder, const char* op, const char* caller) {
    if (!holder.sendMessage(op))
        engine::logError(std::string(caller) + ": nothing on '" + holder.path() + "' takes " + op);
}

}  // namespace game
