#pragma once
// The presses that take a player from the bundled "Menu" into "Scene": the advert consent the
// first time, then the play, start, mission and tip screens' buttons.
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"

namespace days_test {

// Starts the presses 1 s from `now`; returns the time they are all done, or a negative time when
// the script is refused.
inline double pressIntoTheGame(engine::Engine& engine, double now, const std::string& name) {
    std::string script;
    double at = now + 1.0;
    auto press = [&](const char* control) {
        script += std::to_string(at) + " press " + control + "\n";
        at += 0.5;
    };
    if (engine.settings().getInt("GDPRoption") == 0) press("AcceptGdprButton");
    for (const char* control :
         {"PlayButton", "StartGameButton", "MissionContinueButton", "TipContinueButton"})
        press(control);
    if (engine::startInputScript(engine, script, name)) return -1.0;
    return at;
}

}  // namespace days_test
