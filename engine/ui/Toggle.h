#pragma once
// An on/off switch. A click flips it; every real change, by a click or by code, raises
// onValueChanged with the new state before the setter returns. In a group, switching it on
// switches the group's other members off.
#include "engine/content/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    // After onValueChanged, by the new state: for handlers that take no value, one each way.
    UiEvent<> onTurnedOn;
    UiEvent<> onTurnedOff;
    Ref<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

    void onPointerClick(const PointerEvent& e) override;

    static void describe(Schema<Toggle>& s) {
        s.field("interactable", &Toggle::interactable)
            .field("isOn", &Toggle::isOn_)
            .field("onValueChanged", &Toggle::onValueChanged)
            .field("onTurnedOn", &Toggle::onTurnedOn)
            .field("onTurnedOff", &Toggle::onTurnedOff)
            .field("group", &Toggle::group)
            .optional("a toggle on its own belongs to no group");
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool isOn_ = true;
};

}  // namespace engine
