#pragma once
// The noise makers: a trigger volume on a falling prop (or the prop itself) that, landing on one
// of its surfaces, alerts the hunters and hands them a noise marker. Every member runs the same
// landing routine; its profile says what differs: the surfaces, a once-latch, the alert and on
// whom, where the sound falls, the form of the handover and what happens to the prop afterwards.
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"

namespace game {

class NoiseMaker;
using MakerRef = engine::Ref<engine::GameObject> NoiseMaker::*;
using MakerFlag = bool NoiseMaker::*;
using MakerClip = engine::AudioClip NoiseMaker::*;
// A field of one member's own class as the core reads it.
template <class T, class Maker>
constexpr T NoiseMaker::*makerField(T Maker::*field) {
    return static_cast<T NoiseMaker::*>(field);
}

enum class LandingSound {
    None,
    BeforeHandover,
    WithCopy,  // only in a branch of the handover that places a marker
};
enum class MarkerForm { Rename, Sweep };

struct NoiseMakerProfile {
    std::span<const char* const> surfaces;  // tags that make the noise
    MakerRef hexina;                        // the old woman's root, "HexinaParent"
    MakerRef granpa = nullptr;              // also the old man's root, "GranpaParent"
    bool lookUpAgain = false;               // the roots are looked up again just before the alert
    MakerRef spawnObject;                   // the marker template
    MakerRef prop = nullptr;                // the prop that falls, when the maker is not on it
    MakerFlag onceLatch = nullptr;          // set by the first landing; once set, landings do nothing
    MakerFlag mutedBy = nullptr;            // while set, landings do nothing
    MakerFlag alertHeldBy = nullptr;        // while set, landings only sound
    NoiseAlert alert = kFullAlert;
    MakerClip sound = nullptr;
    LandingSound soundAt = LandingSound::None;
    MarkerForm form = MarkerForm::Rename;
    OnlyOld onlyOld = OnlyOld::ClearAndPlace;
    // Once this flag is set, a touch of the player makes the prop pass-through for good.
    MakerFlag passThroughOnce = nullptr;
    const char* marker = names::kHexinaNoiseMarker;  // the current name a rename handover looks for
};

class NoiseMaker : public engine::Behaviour {
public:
    // Waits 2 s, then lets the player walk through the fallen prop (members with a pass-through).
    engine::Routine HaveMakedSound();

protected:
    virtual const NoiseMakerProfile& profile() const = 0;
    // The member's own lookups when it starts, after the hunters'.
    virtual void lookUp() {}
    // A touch of a collider whose tag is none of the member's surfaces.
    virtual void otherSurface(engine::Collider& other) {}
    // The landing sound; a member with a list draws from it.
    virtual engine::AudioClip landingSound() const;
    // What happens once the handover is complete.
    virtual engine::Routine afterHandover();
    // As afterHandover, for a member that cares whether a current marker was handed over.
    virtual engine::Routine afterMarker(bool handedOver);
    // The options leave the alert out; the sound and the marker still come.
    virtual bool alertLeftOut() const { return false; }

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    // Plays once on the maker's own audio source; an empty clip plays nothing.
    void playOnce(const engine::AudioClip& clip);
    // The maker reports no further contacts.
    void switchOffOwnTrigger();
    // `after` s on, the prop's colliders go off and its body turns kinematic: it lies where it fell.
    engine::Routine settleProp(engine::Ref<engine::GameObject> prop, float after, bool appendClone);
    // For a maker that sits on the falling object itself.
    engine::Routine destroyOwnObjectAfter(float seconds);

private:
    engine::Routine landing(engine::Ref<engine::Collider> other);
    void alert();
};

}  // namespace game
