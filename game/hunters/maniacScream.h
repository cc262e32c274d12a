/*
 * Plays the chaser's sounds in two ways. The cry on seeing the player goes through the object's
 * own AudioSource and replaces its clip, while the sword and the scream are played at the object's
 * position and leave that source alone.
 */
#pragma once
// The chaser's cry when it spots the player, its sword and its scream.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class maniacScream : public engine::Behaviour {
public:
    engine::AudioClip seePlayerSound;
    engine::AudioClip hitSword;
    engine::AudioClip scream;

    // The clip must be set first, since play() is given none and uses the one on the source.
    void maniacSeePlayer() {
        auto src = get<engine::AudioSource>();
        src->clip = seePlayerSound;
        src->play();
    }
    void swordHit() { engine::playClipAtPoint(hitSword, transform().position()); }
    void ManiacScream() { engine::playClipAtPoint(scream, transform().position()); }

    static void describe(engine::Schema<maniacScream>& s) {
        using T = maniacScream;
        s.field("seePlayerSound", &T::seePlayerSound)
            .field("hitSword", &T::hitSword)
            .field("scream", &T::scream)
            .op("maniacSeePlayer", &T::maniacSeePlayer)
            .op("swordHit", &T::swordHit)
            .op("ManiacScream", &T::ManiacScream);
    }
};
