#pragma once
// A sprung part: once its spring clip plays it drops after a second, its sparks go out, and it is
// gone five seconds later.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class sprintScript : public engine::Behaviour {
public:
    bool sprintGone = false;
    engine::Ref<engine::GameObject> sparcle1;

    static void describe(engine::Schema<sprintScript>& s) {
        s.field("sprintGone", &sprintScript::sprintGone).field("sparcle1", &sprintScript::sparcle1);
    }

protected:
    void update() override;

private:
    engine::Routine fall();
};
