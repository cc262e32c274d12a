#pragma once
// Frames per real second, measured over each `frequency` seconds, as a text for a read-out.
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class TestFPS : public engine::Behaviour {
public:
    int FramesPerSec = 0;  // read by nothing
    float frequency = 1.0f;
    std::string fps;

    static void describe(engine::Schema<TestFPS>& s) {
        s.field("FramesPerSec", &TestFPS::FramesPerSec)
            .field("frequency", &TestFPS::frequency)
            .field("fps", &TestFPS::fps);
    }

protected:
    void start() override;

private:
    engine::Routine measure();
};
