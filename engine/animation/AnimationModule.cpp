/*
 * Keeps two lists of components, animations and look-at motors, that they join and leave through
 * add and remove, and runs both once a frame. Clips advance first and motors apply afterwards, so
 * a head turn lands on top of the pose instead of being overwritten by it. Both passes go through
 * a walk that tolerates changes to its own list.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookAtMotor.h"
#include "engine/animation/OutlineEffect.h"
#include "engine/audio/AudioModule.h"

namespace engine {

namespace {
// Also drops references whose object is gone, so dead entries leave the list with the next
// removal.
template <class T>
void removeFrom(std::vector<Ref<T>>& list, T& item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &item || !r; }),
        list.end());
}
}  // namespace

template <class T>
template <class Fn>
void AnimationModule::WalkedList<T>::walk(Fn&& fn) {
    // The count is taken once, so an entry appended during the walk waits for the next one. With
    // items A, B, C, if A's call removes B, items becomes A, C but index 1 still reads B from
    // asBegun; nothing is skipped or visited twice.
    walking = true;
    copied = false;
    for (size_t i = 0, n = items.size(); i < n; ++i) fn((copied ? asBegun[i] : items[i]).get());
    walking = false;
    asBegun.clear();
}

void AnimationModule::add(Animation& a) {
    animations_.aboutToChange();
    animations_.items.emplace_back(&a);
}
void AnimationModule::remove(Animation& a) {
    animations_.aboutToChange();
    removeFrom(animations_.items, a);
}
void AnimationModule::add(LookAtMotor& m) {
    motors_.aboutToChange();
    motors_.items.emplace_back(&m);
}
void AnimationModule::remove(LookAtMotor& m) {
    motors_.aboutToChange();
    removeFrom(motors_.items, m);
}

void AnimationModule::presentationPhase(float dt) {
    // Clip events may enable or disable animations; this frame works on the list as it began.
    animations_.walk([&](Animation* a) {
        // The list may still hold an entry destroyed or disabled earlier in this walk, hence both
        // tests.
        if (a && a->busy_ && a->isActiveAndEnabled())
            engine_.guarded(a, "animation", [&] { a->advance(dt); });
    });
    motors_.walk([&](LookAtMotor* m) {
        if (m && m->isActiveAndEnabled()) engine_.guarded(m, "look-at", [&] { m->apply(); });
    });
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
