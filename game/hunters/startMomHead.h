/*
 * Launches a routine at start that waits and then activates the referenced object. The reference
 * is first used after the wait, so head must be set by then.
 */
#pragma once
// Shows the head 5 s after its object starts.
#include "engine/content/Registry.h"
#include "engine/core/Api.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class startMomHead : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> head;

    static void describe(engine::Schema<startMomHead>& s) { s.field("head", &startMomHead::head); }

protected:
    void start() override { startRoutine(showLater()); }

private:
    engine::Routine showLater() {
        co_await engine::seconds(5.0f);
        head->setActive(true);
    }
};
