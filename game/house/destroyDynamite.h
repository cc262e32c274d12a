/*
 * Starts a single delayed removal when the component starts, with the target and the delay both
 * set as fields.
 */
#pragma once
// Takes the dynamite away `timer` s after it appears.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class destroyDynamite : public engine::Behaviour {
public:
    // The default of 0 asks for no delay, so a visible lifetime needs a value set here.
    float timer = 0.0f;
    engine::Ref<engine::GameObject> dynamite;

    static void describe(engine::Schema<destroyDynamite>& s) {
        s.field("timer", &destroyDynamite::timer).field("dynamite", &destroyDynamite::dynamite);
    }

protected:
    void start() override { startRoutine(removal()); }

private:
    engine::Routine removal();
};
