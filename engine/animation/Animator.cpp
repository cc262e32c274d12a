/*
 * Holds a current state name that only moves to a name found in the listed states, and starts at
 * the first one on each enable.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool Animator::hasState(const std::string& state) const {
    return std::find(states.begin(), states.end(), state) != states.end();
}

void Animator::play(const std::string& state) {
    if (!hasState(state)) {
        // One log line per unknown name, so a call repeated each frame does not flood the log.
        if (reported_.insert(state).second)
            logError("Animator on '" + gameObject().path() + "': no state \"" + state + "\" to play");
        return;
    }
    current_ = state;
}

void Animator::onEnable() {
    current_ = states.empty() ? std::string() : states.front();
}

int Animator::stringToHash(std::string_view name) {
    // Unsigned arithmetic wraps at 32 bits by definition, and unsigned char keeps bytes above 127
    // from being sign-extended.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

}  // namespace engine
