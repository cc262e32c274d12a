#pragma once
// The first time the player walks in, the monster surfaces at its point with a splash; once a scene.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TriggerMonsterSplash : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;
    Object monster, monsterAnim, monsterSplashSound, MonsterPosition;
    bool monsterSplash = false;  // it has surfaced

    static void describe(engine::Schema<TriggerMonsterSplash>& s) {
        s.field("monster", &TriggerMonsterSplash::monster)
            .field("monsterAnim", &TriggerMonsterSplash::monsterAnim)
            .field("monsterSplashSound", &TriggerMonsterSplash::monsterSplashSound)
            .field("MonsterPosition", &TriggerMonsterSplash::MonsterPosition)
            .field("monsterSplash", &TriggerMonsterSplash::monsterSplash);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
