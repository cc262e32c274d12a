#pragma once
// The place at a bed where its hide button shows; the hunters strike at once while he stands there.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class bedTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> button;  // the bed's hide button
    engine::Ref<engine::GameObject> hexina, granpa;

    static void describe(engine::Schema<bedTrigger>& s) {
        s.field("button", &bedTrigger::button)
            .field("hexina", &bedTrigger::hexina)
            .field("granpa", &bedTrigger::granpa);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void standAtBed(bool there);
};
