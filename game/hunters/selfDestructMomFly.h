#pragma once
// Removes the flying head 1 s after its object starts.
#include "engine/content/Registry.h"
#include "engine/core/Api.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class selfDestructMomFly : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> head;

    static void describe(engine::Schema<selfDestructMomFly>& s) {
        s.field("head", &selfDestructMomFly::head);
    }

protected:
    void start() override { engine::destroy(head, 1.0f); }
};
