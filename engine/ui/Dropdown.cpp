/*
 * Clamps a chosen index into the options (with three, 7 becomes 2; with none, 0) and raises the
 * event only on a change.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

int Dropdown::constrain(int v) const {
    const int last = options.empty() ? 0 : static_cast<int>(options.size()) - 1;
    return std::clamp(v, 0, last);
}

void Dropdown::setValue(int v) {
    const int before = value();
    value_ = constrain(v);
    if (value_ != before) onValueChanged.invoke(value_);
}

}  // namespace engine
