#pragma once
// The way out of the walled start room, as a player takes it from his wake-up: the lockpick off the
// shelf he faces, round to the padlock, the lock held until it gives, the door opened and one step
// out. It leaves him on the ground floor at about (0, -3.6), facing south.
#include <cstdio>
#include <string>

#include "scenarios/BundledGame.h"

namespace scenario {

inline bool leaveTheStartRoom(BundledGame& g) {
    // The lines a few frames from now, as if his controls had come a moment ago.
    const double t = g.now() + 0.05;
    std::string text;
    for (const auto& l : fixture::wayOutOfTheStartRoom()) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f ", t + (l.after - 0.6));
        text += at + std::string(l.line) + "\n";
    }
    if (!g.script(text)) return false;
    g.runTo(t + 14.8);
    const auto p = g.find("Player")->transform().position();
    return p.z < -3.0f && p.x > -1.0f && p.x < 1.0f;
}

}  // namespace scenario
