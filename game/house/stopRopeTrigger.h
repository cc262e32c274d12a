#pragma once
// At the rope's end: once the rope has run out the winch is dead for good.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class stopRopeTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> vevaHolder;  // playerVevar
    engine::Ref<engine::GameObject> vev;         // the crank
    engine::Ref<engine::GameObject> vevButton;
    engine::Ref<engine::GameObject> brunnsLjud;  // vevarBrunnLjud

    static void describe(engine::Schema<stopRopeTrigger>& s) {
        s.field("vevaHolder", &stopRopeTrigger::vevaHolder)
            .field("vev", &stopRopeTrigger::vev)
            .field("vevButton", &stopRopeTrigger::vevButton)
            .field("brunnsLjud", &stopRopeTrigger::brunnsLjud);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
