#pragma once
// An arrow flying into the crow's reach: the crow's cry, once a hit.
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

class crowArrowShotEat : public engine::Behaviour {
public:
    engine::AudioClip crowShootLjud;

    static void describe(engine::Schema<crowArrowShotEat>& s) {
        s.field("crowShootLjud", &crowArrowShotEat::crowShootLjud);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override {
        if (other.gameObject().compareTag(game::tags::kArrow))
            get<engine::AudioSource>()->playOneShot(crowShootLjud, 0.7f);
    }
};
