#pragma once
// The iron maiden's lever: closes both doors at once and is out of reach for 3 s.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class tortyrtub : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Hdoor;
    engine::Ref<engine::GameObject> Vdoor;
    engine::Ref<engine::GameObject> tortyrSpak;
    engine::Ref<engine::GameObject> tortyrSpakCollider;

    void shootSpak();
    engine::Routine resetTortyr();

    static void describe(engine::Schema<tortyrtub>& s);
};
