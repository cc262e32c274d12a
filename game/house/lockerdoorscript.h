#pragma once
// A locker door whose clips the scene plays: opening untags it; closing leaves the tag alone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class lockerdoorscript : public engine::Behaviour {
public:
    bool doorOpen = false;

    static void describe(engine::Schema<lockerdoorscript>& s) {
        s.field("doorOpen", &lockerdoorscript::doorOpen);
    }

protected:
    void update() override;
};
