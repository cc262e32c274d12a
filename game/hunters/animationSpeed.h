/*
 * Declares a component that acts only at start; duskmaid must carry an Animation with the attack
 * clip, whose speed is changed.
 */
#pragma once
// Slows the ghost's attack to a crawl.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class animationSpeed : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> duskmaid;

    static void describe(engine::Schema<animationSpeed>& s) {
        s.field("duskmaid", &animationSpeed::duskmaid);
    }

protected:
    void start() override;
};
