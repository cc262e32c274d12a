#pragma once
// Advances the clips of every enabled Animation and turns the heads of the look-at motors, once a
// frame after the late frame, on scaled time: at time scale 0 animation stands still.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animation;
class LookAtMotor;

class AnimationModule : public Module {
public:
    explicit AnimationModule(Engine& e) : engine_(e) {}
    void presentationPhase(float dt) override;

private:
    friend class Animation;
    friend class LookAtMotor;
    void add(Animation& a);
    void remove(Animation& a);
    void add(LookAtMotor& m);
    void remove(LookAtMotor& m);

    Engine& engine_;
    std::vector<Ref<Animation>> animations_;  // in the order they were enabled
    std::vector<Ref<LookAtMotor>> motors_;
};

// Adds the animation and audio modules and registers their component types.
void installAnimationAndAudio(Engine& e);

}  // namespace engine
