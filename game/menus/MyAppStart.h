#pragma once
// Starts the advert service and tells it when the game goes to the background and comes back. The
// application key is the build's configuration, never a value of the game's own.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class MyAppStart : public engine::Behaviour {
public:
    static void describe(engine::Schema<MyAppStart>&) {}

protected:
    void start() override;
    void onApplicationPause(bool paused) override;
};
