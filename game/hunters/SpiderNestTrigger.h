#pragma once
// The core of the nest spider's triggers. Each member is a row or two of one table: who must
// enter (or leave), whether a bite in progress or the spider sitting in its nest holds it back,
// and what it does to the spider.
#include <span>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class spiderControll;

namespace game {

class SpiderNestTrigger;

struct NestTriggerRow {
    enum class Who { Player, Spider };
    Who who;
    bool onExit;         // the row acts when `who` leaves, not when it enters
    bool blockedByBite;  // nothing while SpiderBitePlayer is set
    bool onlyOutOfNest;  // nothing while spiderInNest is set
    void (*effect)(SpiderNestTrigger& self, spiderControll& spider);
};

class SpiderNestTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Spider;  // spiderControll

protected:
    template <class Member>
    static void describeSpider(engine::Schema<Member>& s) {
        s.field("Spider", &Member::Spider);
    }
    virtual std::span<const NestTriggerRow> rows() const = 0;

    void onTriggerEnter(engine::Collider& other) override { act(other, false); }
    void onTriggerExit(engine::Collider& other) override { act(other, true); }

private:
    void act(engine::Collider& other, bool leaving);
};

// The rows of each member.
std::span<const NestTriggerRow> spiderHuntPlayerRows();
std::span<const NestTriggerRow> spiderTriggerRows();
std::span<const NestTriggerRow> playerLeaveSpiderRows();
std::span<const NestTriggerRow> SpiderBackoffRows();
std::span<const NestTriggerRow> resetSpiderRows();
std::span<const NestTriggerRow> spiderFoodTriggerRows();

}  // namespace game
