#pragma once
// The core of the objects that switch themselves off a while after each switch-on. The wait is a
// delayed invocation, not a routine on the object: switched off and on within it, the object runs
// two waits, and the first to end switches it off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace game {

class SelfSwitchOff : public engine::Behaviour {
public:
    float time = 0.0f;  // seconds from each switch-on

    void switchOff();

    template <class T>
    static void describeSwitchOff(engine::Schema<T>& s) {
        s.field("time", &SelfSwitchOff::time).op("switchOff", &SelfSwitchOff::switchOff);
    }

protected:
    void onEnable() override;
};

}  // namespace game
