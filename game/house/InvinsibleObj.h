#pragma once
// Draws its object and its children in the queue just after the opaque ones, so they show through
// the see-through material that hides them.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class InvinsibleObj : public engine::Behaviour {
public:
    static void describe(engine::Schema<InvinsibleObj>&) {}

protected:
    void start() override;
};
