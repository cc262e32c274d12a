#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The others go off before this one's events, so its handlers see the group settled.
    if (on && group) group->switchedOn(*this);
    onValueChanged.invoke(on);
    (on ? onTurnedOn : onTurnedOff).invoke();
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    if (isOn_ && group && !group->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    if (group) group->add(*this);
}

void Toggle::onDisable() {
    if (group) group->remove(*this);
}

}  // namespace engine
