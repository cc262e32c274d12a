/*
 * Arms on contact with a floor-tagged collider, fires at the next tagged victim, and then needs
 * another floor contact before it can fire again. The red texture stands for disarmed and the
 * green for armed, in step with trapActivated. onTriggerEnter does the arming and picks the
 * victim's case; fire disarms the trap and starts timer, which ends the steam and gives the object
 * its tag back.
 */
#include "game/days/freezeTrap.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/days/PlayerFreeze.h"
#include "game/days/TrapHold.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"

namespace {

namespace names = game::names;
namespace tags = game::tags;

constexpr float kSteamTime = 3.5f;

}  // namespace

void freezeTrap::describe(engine::Schema<freezeTrap>& s) {
    using F = freezeTrap;
    s.field("spawnObject", &F::spawnObject)
        .field("Hexina", &F::Hexina)
        .optional("found by name when the trap starts; read only when there")
        .field("gameController", &F::gameController)
        .optional("found by name when the trap starts; read only when there")
        .field("trapActivated", &F::trapActivated)
        .field("steam", &F::steam)
        .field("red", &F::red)
        .field("green", &F::green)
        .field("rend", &F::rend)
        .optional("its own renderer, found at start")
        .field("freezeSound", &F::freezeSound);
}

void freezeTrap::start() {
    // She may be switched off while the scene starts; the trigger looks again.
    game::refind(Hexina, names::kHexinaParent);
    game::refind(gameController, names::kGameController);
    rend = get<engine::Renderer>();
    rend->material.mainTexture = red;
}

void freezeTrap::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& obj = other.gameObject();
    // A floor contact falls through to the tests below, but its tag matches none of the victims,
    // so nothing fires in the same call.
    if (obj.compareTag(tags::kGolv) || obj.compareTag(tags::kGrus)) {
        trapActivated = true;
        rend->material.mainTexture = green;
    }
    game::refind(Hexina, names::kHexinaParent);
    // With no hunter found under Hexina the trap counts her as not holding the player. Arming
    // comes before this test, so a trap that lands during her catch still turns green.
    auto hexina = game::hunterBelow(Hexina);
    if (hexina && hexina->playerGetCaught) return;
    if (!trapActivated) return;
    if (obj.compareTag(tags::kHexina)) {
        fire();
        return;
    }
    if (obj.compareTag(tags::kPlayer)) {
        // A kinematic body no longer answers to forces, so the trap stays where it went off.
        get<engine::Rigidbody>()->isKinematic = true;
        fire();
        if (game::present(gameController, names::kGameController, "freezeTrap"))
            gameController->get<PlayerFreeze>()->playerFreezeStuck();
        handOverMarker();
    } else if (obj.compareTag(tags::kSpider)) {
        get<engine::Rigidbody>()->isKinematic = true;
        fire();
        handOverMarker();
    }
}

void freezeTrap::fire() {
    // The tag is off for the 3.5 seconds until timer restores it, so a tag check does not match a
    // steaming trap.
    gameObject().tag = tags::kUntagged;
    trapActivated = false;
    steaming(true);
    rend->material.mainTexture = red;
    get<engine::AudioSource>()->playOneShot(freezeSound);
    startRoutine(timer());
}

void freezeTrap::steaming(bool on) {
    steam->get<engine::ParticleSystem>()->emission.enabled = on;
}

void freezeTrap::handOverMarker() {
    game::trapHandover(spawnObject, names::kHexinaNoiseMarker, transform());
}

engine::Routine freezeTrap::timer() {
    co_await engine::seconds(kSteamTime);
    steaming(false);
    gameObject().tag = tags::kFreezeTrap;
}

ENGINE_REGISTER(freezeTrap);
