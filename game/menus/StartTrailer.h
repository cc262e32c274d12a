#pragma once
// For recording the trailer: the scene runs at 13 % for 5 s of its own time, then at full speed
// from the second camera.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class StartTrailer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Cam1, Cam2;

    static void describe(engine::Schema<StartTrailer>& s) {
        s.field("Cam1", &StartTrailer::Cam1).field("Cam2", &StartTrailer::Cam2);
    }

protected:
    void start() override;

private:
    engine::Routine slowStart();
};
