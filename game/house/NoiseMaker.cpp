/*
 * Runs one landing routine for every noise maker, steered by a profile whose member pointers reach
 * the fields of the member's own class. start() finds the hunters, and each trigger contact then
 * starts a landing that checks the surface, the mute and the latch before it alerts, sounds and
 * hands over the marker. Landings can overlap, and they share the member's flags.
 */
#include "game/house/NoiseMaker.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace game {

void NoiseMaker::start() {
    const NoiseMakerProfile& p = profile();
    if (p.hexina) this->*p.hexina = findHexinaRoot();
    if (p.granpa) this->*p.granpa = findGranpaRoot();
    lookUp();
}

void NoiseMaker::onTriggerEnter(engine::Collider& other) {
    // Every contact runs its own landing, side by side with any still waiting.
    startRoutine(landing(engine::Ref<engine::Collider>(&other)));
}

engine::Routine NoiseMaker::landing(engine::Ref<engine::Collider> other) {
    const NoiseMakerProfile& p = profile();
    const engine::GameObject& surface = other->gameObject();
    const bool onSurface =
        std::ranges::any_of(p.surfaces, [&](const char* tag) { return surface.compareTag(tag); });
    if (!onSurface) {
        // For a member with a pass-through flag, a player's touch ends here and does not reach
        // otherSurface().
        if (p.passThroughOnce && surface.compareTag(tags::kPlayer)) {
            // Until the noise has settled the player still bumps into the prop.
            if (this->*p.passThroughOnce)
                engine::physics::ignoreCollision(*(this->*p.prop)->get<engine::Collider>(), *other);
        } else {
            otherSurface(*other);
        }
        co_return;
    }
    // The mute is tested before the latch, so a muted landing does not use the latch up.
    if (p.mutedBy && this->*p.mutedBy) co_return;
    if (p.onceLatch) {
        if (this->*p.onceLatch) co_return;
        // Set before the routine first waits, so a second contact during the handover already
        // finds it.
        this->*p.onceLatch = true;
    }
    // A held alert also drops the marker: only a BeforeHandover sound is still heard. When
    // alertLeftOut() answers true instead, just the alert is skipped, and the sound and marker
    // follow as usual.
    const bool alerts = !(p.alertHeldBy && this->*p.alertHeldBy);
    if (alerts && !alertLeftOut()) alert();
    if (p.soundAt == LandingSound::BeforeHandover) playOnce(landingSound());
    if (!alerts) co_return;

    Handover handover = p.form == MarkerForm::Sweep
                            ? sweepHandover(this->*p.spawnObject, transform())
                            : renameHandover(this->*p.spawnObject, p.marker, transform(), p.onlyOld);
    if (handover.placed && p.soundAt == LandingSound::WithCopy) playOnce(landingSound());
    // Read before the move below, which may leave the name empty.
    const bool handedOver = !handover.destroyOldName.empty();
    co_await finishHandover(std::move(handover));
    co_await afterMarker(handedOver);
}

void NoiseMaker::alert() {
    const NoiseMakerProfile& p = profile();
    // The fresh lookup replaces the roots found at start, so a hunter who has appeared or gone
    // since then is treated as he is now.
    if (p.lookUpAgain) {
        if (p.hexina) this->*p.hexina = findHexinaRoot();
        if (p.granpa) this->*p.granpa = findGranpaRoot();
    }
    // The old woman's writes come first when both hear it.
    if (p.hexina) alertHunter(this->*p.hexina, p.alert);
    if (p.granpa) alertHunter(this->*p.granpa, p.alert);
}

engine::AudioClip NoiseMaker::landingSound() const {
    const NoiseMakerProfile& p = profile();
    return p.sound ? this->*p.sound : engine::AudioClip{};
}

engine::Routine NoiseMaker::afterHandover() {
    co_return;
}

engine::Routine NoiseMaker::afterMarker(bool) {
    // The default drops the flag and passes on to afterHandover(), so a member that overrides
    // afterMarker() has to call afterHandover() itself if it wants both.
    return afterHandover();
}

engine::Routine NoiseMaker::HaveMakedSound() {
    co_await engine::seconds(2.0f);
    // The pointer is not tested, so only a member whose profile names passThroughOnce may run
    // this.
    this->*profile().passThroughOnce = true;
}

void NoiseMaker::playOnce(const engine::AudioClip& clip) {
    if (!clip) return;
    auto source = get<engine::AudioSource>();
    if (!source) {
        // The noise itself must not be lost to a silent prop.
        engine::logError(gameObject().path() + "#" + typeName() + ": no AudioSource for " + clip.name);
        return;
    }
    source->playOneShot(clip);
}

void NoiseMaker::switchOffOwnTrigger() {
    get<engine::Collider>()->setEnabled(false);
}

engine::Routine NoiseMaker::settleProp(engine::Ref<engine::GameObject> prop, float after, bool appendClone) {
    co_await engine::seconds(after);
    for (auto& collider : prop->getAll<engine::Collider>()) collider->setEnabled(false);
    // With its colliders off a moving body would sink through the floor; turning it kinematic in
    // the same step holds it in place.
    prop->get<engine::Rigidbody>()->isKinematic = true;
    if (appendClone) prop->name += names::kCloneSuffix;
}

engine::Routine NoiseMaker::destroyOwnObjectAfter(float seconds) {
    co_await engine::seconds(seconds);
    // This destroys the object that carries the maker, so the maker goes with it.
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

}  // namespace game
