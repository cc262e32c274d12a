#pragma once
// An on-screen fire button: a click only stores the request on the weapon, which fires it in its
// own frame when it can.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

template <class Weapon>
class FireButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shootHolder;  // carries the weapon
    engine::Ref<engine::Button> btn1;

    void TaskOnClick() { shootHolder->get<Weapon>()->shooting = true; }

protected:
    void start() override { btn1->onClick.addListener(*this, &FireButton::TaskOnClick); }

    template <class T>
    static void describeButton(engine::Schema<T>& s) {
        s.field("shootHolder", &T::shootHolder).field("btn1", &T::btn1);
        s.op("TaskOnClick", &T::TaskOnClick);
    }
};

}  // namespace game
