#pragma once
// A text that removes itself 3 s after it first shows.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class DestroyText : public engine::Behaviour {
public:
    static void describe(engine::Schema<DestroyText>& s) { (void)s; }

protected:
    void start() override;
};
