/*
 * Carries out a change of the nightmare switch: the picture follows the mode at once, and the
 * music holders follow if the music setting allows it.
 */
#include "game/menus/nightmareOnOff.h"

#include "engine/core/Api.h"
#include "game/menus/ChangeTextureNightmareMenu1.h"

void nightmareOnOff::describe(engine::Schema<nightmareOnOff>& s) {
    describeShared(s);
    s.field("musicHolder", &nightmareOnOff::musicHolder)
        .field("NightmareMusicHolder", &nightmareOnOff::NightmareMusicHolder)
        .field("imageHolder", &nightmareOnOff::imageHolder);
}

void nightmareOnOff::changed(bool on) {
    auto picture = imageHolder->get<ChangeTextureNightmareMenu1>();
    if (on)
        picture->ChangeImageNightmare();
    else
        picture->ChangeImageOriginal();
    // Here 0 means the music is on. With another value both holders stay untouched, so the switch
    // cannot start music that the player turned off.
    if (engine::settings().getInt(game::keys::kMusicOnOff) != 0) return;
    NightmareMusicHolder->setActive(on);
    musicHolder->setActive(!on);
}

ENGINE_REGISTER(nightmareOnOff);
