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

    // A list walked as it was when the walk began, though the calls of the walk add to it or take
    // from it: the first change in a walk copies it as it began, for the rest of that walk.
    template <class T>
    struct WalkedList {
        std::vector<Ref<T>> items;
        std::vector<Ref<T>> asBegun;
        bool walking = false;
        bool copied = false;
        void aboutToChange() {
            if (!walking || copied) return;
            asBegun = items;
            copied = true;
        }
        template <class Fn>
        void walk(Fn&& fn);
    };

    Engine& engine_;
    WalkedList<Animation> animations_;  // in the order they were enabled
    WalkedList<LookAtMotor> motors_;
};

// Adds the animation and audio modules and registers their component types.
void installAnimationAndAudio(Engine& e);

}  // namespace engine
