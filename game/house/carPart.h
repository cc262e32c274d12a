#pragma once
// A loose car part, the car key or a cylinder-head screw lying where the player may find it: while
// he stands at it the take button shows, and a press puts it with the car's parts on
// "GameController".
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class fitCarParts;

class carPart : public engine::Behaviour {
public:
    engine::Ref<fitCarParts> parts;
    std::string kind;                       // as fitCarParts takes it
    engine::Ref<engine::GameObject> label;  // the part's name on screen, for a moment

    static void describe(engine::Schema<carPart>& s) {
        s.field("parts", &carPart::parts).field("kind", &carPart::kind).field("label", &carPart::label);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
