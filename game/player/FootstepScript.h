#pragma once
// A plain step-sound player: while walking, one hard-floor step every audioStepLengthWalk seconds.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class FootstepScript : public engine::Behaviour {
public:
    std::vector<engine::AudioClip> footstepConcrete;
    bool step = true;  // a step is under way; the next starts once it is cleared
    bool startWalking = true;
    float audioStepLengthWalk = 0.45f;

    void walk();
    void stopwalk();
    engine::Routine Playerwalk();

    static void describe(engine::Schema<FootstepScript>& s);

protected:
    void onDisable() override;
    void update() override;

private:
    engine::RoutineId stepRoutine_ = 0;
};
