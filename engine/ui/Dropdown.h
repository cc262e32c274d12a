#pragma once
// A choice among options by index. The list itself is not drawn: the player's choice arrives as a
// `select` of the input script, or from code. Every real change raises onValueChanged with the new
// index before the setter returns; an index outside the options is clamped into them.
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    UiEvent<int> onValueChanged;

    int value() const { return constrain(value_); }
    void setValue(int v);
    void setValueWithoutNotify(int v) { value_ = constrain(v); }

    static void describe(Schema<Dropdown>& s) {
        s.field("interactable", &Dropdown::interactable)
            .field("options", &Dropdown::options)
            .field("value", &Dropdown::value_)
            .field("onValueChanged", &Dropdown::onValueChanged);
    }

private:
    int constrain(int v) const;
    int value_ = 0;
};

}  // namespace engine
