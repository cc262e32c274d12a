/*
 * Keeps the shell icons in step with HowMuchAmmo and times the cycle that follows a shot. While
 * haveShot is set, update adds up frame time, may play the reload sound past 0.7 seconds, and past
 * 1.5 seconds clears the gun's flag and its own cycle state together.
 */
#include "game/house/checkShotgun.h"

#include "engine/core/Api.h"
#include "game/house/shootGun.h"
#include "game/player/soundEffects.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr float kCheckShotgunReloadAt = 0.7f;
constexpr float kCheckShotgunCycle = 1.5f;

}  // namespace

// One or two shells, as the seed falls.
void checkShotgun::start() {
    HowMuchAmmo = static_cast<float>(engine::random().range(1, 3));
}

void checkShotgun::update() {
    // Only the whole counts have icons.
    if (HowMuchAmmo == 0.0f || HowMuchAmmo == 1.0f || HowMuchAmmo == 2.0f) {
        game::switchGuarded(*this, "shell icons", ammo1Pic, HowMuchAmmo >= 1.0f);
        game::switchGuarded(*this, "shell icons", ammo2Pic, HowMuchAmmo >= 2.0f);
    }
    if (!haveShot) return;
    shootAgainTimer += engine::time().deltaTime();
    // The reload flag holds the sound to one play per cycle, since this condition stays true for
    // many frames between 0.7 and 1.5 seconds. With no shell left, or with two, the cycle passes
    // without it.
    if (shootAgainTimer > kCheckShotgunReloadAt && HowMuchAmmo == 1.0f && !reload) {
        reload = true;
        game::guardedStep(*this, "reload sound", [&] { soundHolder->get<soundEffects>()->loadShotgun(); });
    }
    if (shootAgainTimer > kCheckShotgunCycle) {
        gunHolder->get<shootGun>()->readyToShoot = false;
        shootAgainTimer = 0.0f;
        haveShot = false;
        reload = false;
    }
}

void checkShotgun::describe(engine::Schema<checkShotgun>& s) {
    s.field("HowMuchAmmo", &checkShotgun::HowMuchAmmo)
        .field("ammo1Pic", &checkShotgun::ammo1Pic)
        .field("ammo2Pic", &checkShotgun::ammo2Pic)
        .field("shootAgainTimer", &checkShotgun::shootAgainTimer)
        .field("haveShot", &checkShotgun::haveShot)
        .field("reload", &checkShotgun::reload)
        .field("gunHolder", &checkShotgun::gunHolder)
        .field("soundHolder", &checkShotgun::soundHolder);
}

ENGINE_REGISTER(checkShotgun);
