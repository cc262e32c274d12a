#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::add(Toggle& t) {
    for (const Ref<Toggle>& m : members_)
        if (m.get() == &t) return;
    members_.push_back(Ref<Toggle>(&t));
}

void ToggleGroup::remove(const Toggle& t) {
    std::erase_if(members_, [&](const Ref<Toggle>& m) { return !m || m.get() == &t; });
}

void ToggleGroup::switchedOn(const Toggle& on) {
    // A copy: a member's handler may switch members or leave the group.
    for (const Ref<Toggle>& m : std::vector<Ref<Toggle>>(members_))
        if (m && m.get() != &on) m->setIsOn(false);
}

}  // namespace engine
