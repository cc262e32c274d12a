#pragma once
// Draws, in the editor only, a navigation path to `target`; nothing in a build.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CalculatePathTest : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;

    static void describe(engine::Schema<CalculatePathTest>& s) {
        s.field("target", &CalculatePathTest::target);
    }
};
