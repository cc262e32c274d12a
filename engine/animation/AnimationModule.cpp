#include "engine/animation/AnimationModule.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookAtMotor.h"
#include "engine/animation/OutlineEffect.h"
#include "engine/audio/AudioModule.h"

namespace engine {

namespace {
template <class T>
void removeFrom(std::vector<Ref<T>>& list, T& item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &item || !r; }),
        list.end());
}
}  // namespace

void AnimationModule::add(Animation& a) {
    animations_.emplace_back(&a);
}
void AnimationModule::remove(Animation& a) {
    removeFrom(animations_, a);
}
void AnimationModule::add(LookAtMotor& m) {
    motors_.emplace_back(&m);
}
void AnimationModule::remove(LookAtMotor& m) {
    removeFrom(motors_, m);
}

void AnimationModule::presentationPhase(float dt) {
    // Clip events may enable or disable animations; this frame works on the list as it began.
    const std::vector<Ref<Animation>> animations = animations_;
    for (const auto& r : animations)
        if (Animation* a = r.get(); a && a->busy_ && a->isActiveAndEnabled())
            engine_.guarded(a, "animation", [&] { a->advance(dt); });
    const std::vector<Ref<LookAtMotor>> motors = motors_;
    for (const auto& r : motors)
        if (LookAtMotor* m = r.get(); m && m->isActiveAndEnabled())
            engine_.guarded(m, "look-at", [&] { m->apply(); });
}

void installAnimationAndAudio(Engine& e) {
    e.addModule<AnimationModule>(e);
    e.assets().addCheck("clips",
                        [](const AssetCatalogue& a, const std::string& n) { AnimationClip::load(a, n); });
    e.registry().add<Animation>("Animation");
    e.registry().add<Animator>("Animator");
    e.registry().add<LookAtMotor>("LookAtMotor");
    e.registry().add<OutlineEffect>("OutlineEffect");
    installAudio(e);
}

}  // namespace engine
