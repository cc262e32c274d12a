/*
 * Routes log lines to the current engine's trace; with no engine, info and error lines go to
 * stderr and debug lines are dropped.
 */
#include "engine/core/Log.h"

#include <iostream>

#include "engine/core/Engine.h"

namespace engine {

namespace {
void write(const char* level, const std::string& line) {
    if (Engine* e = Engine::current()) {
        e->trace().emit("log", {}, std::string(level) + line);
    } else {
        std::cerr << level << line << '\n';
    }
}
}  // namespace

void logInfo(const std::string& line) {
    write("", line);
}
void logError(const std::string& line) {
    // The engine gets the bare line; the prefix is added only for output.
    if (Engine* e = Engine::current()) e->noteError(line);
    write("error: ", line);
}
void logDebug(const std::string& line) {
    if (Engine* e = Engine::current()) e->trace().emit("debug", {}, line);
}

}  // namespace engine
