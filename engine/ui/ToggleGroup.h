#pragma once
// Toggles that stand for one choice among several: a member switched on switches the others off,
// and unless the group allows none, a click cannot switch the one that is on off again.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    static void describe(Schema<ToggleGroup>& s) { s.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

    // Members come and go with their enabling; only enabled members are switched off.
    void add(Toggle& t);
    void remove(const Toggle& t);
    // `on` has just been switched on: every other member goes off, each with its own events.
    void switchedOn(const Toggle& on);

private:
    std::vector<Ref<Toggle>> members_;
};

}  // namespace engine
