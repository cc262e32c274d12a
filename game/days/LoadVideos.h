#pragma once
// Gives a freshly started scene its sound back, whatever the last one left the listener at.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class LoadVideos : public engine::Behaviour {
public:
    static void describe(engine::Schema<LoadVideos>& s) { (void)s; }

protected:
    void start() override;
};
