/*
 * A one-shot timer without state of its own: start() queues the removal and the engine does the
 * rest.
 */
#pragma once
// Removes `Parent` 20 s after its object starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class triggerDestroy : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Parent;

    static void describe(engine::Schema<triggerDestroy>& s) { s.field("Parent", &triggerDestroy::Parent); }

protected:
    void start() override;
};
