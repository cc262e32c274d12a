#pragma once
// The ending's music on this object's own source, for a control or a clip event of the scene.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class playEndMusic : public engine::Behaviour {
public:
    void play();

    static void describe(engine::Schema<playEndMusic>& s) { s.op("play", &playEndMusic::play); }
};
