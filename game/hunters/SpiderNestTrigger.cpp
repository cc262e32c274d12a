/*
 * Drives the spider from tables. Each kind of trigger volume returns its rows through rows(), and
 * act() runs the effect of the rows whose conditions fit the collider and the direction. The
 * effects set flags on the one spiderControll and switch volumes on or off, so what one trigger
 * does settles which others can fire next.
 */
#include "game/hunters/SpiderNestTrigger.h"

#include "game/hunters/CreatureVocabulary.h"
#include "game/hunters/SpiderBackoff.h"
#include "game/hunters/playerLeaveSpider.h"
#include "game/hunters/resetSpider.h"
#include "game/hunters/spiderControll.h"
#include "game/hunters/spiderFoodTrigger.h"
#include "game/hunters/spiderHuntPlayer.h"
#include "game/hunters/spiderTrigger.h"
#include "game/shared/guardedStep.h"

namespace game {

namespace {

using Row = NestTriggerRow;
using Who = NestTriggerRow::Who;

// The player got away: the spider walks to its back-off point, which is switched on to catch it.
template <class Member>
void playerGotAway(SpiderNestTrigger& self, spiderControll& spider) {
    spider.huntPlayer = false;
    spider.spiderResetNow = true;
    // The cast is unchecked, so Member must be the class whose table holds this effect.
    switchGuarded(self, "spiderbackOfPoint", static_cast<Member&>(self).spiderbackOfPoint, true);
}

const Row kHuntPlayer[] = {
    {Who::Player, false, true, false,
     [](SpiderNestTrigger& self, spiderControll&) {
         auto& t = static_cast<spiderHuntPlayer&>(self);
         switchGuarded(t, "largeTrigger", t.largeTrigger, true);
         switchGuarded(t, "startTrigger", t.startTrigger, false);
     }},
};
// Two rows serve the same volume: one begins the hunt, the other ends it through playerGotAway().
const Row kTrigger[] = {
    {Who::Player, false, true, false, [](SpiderNestTrigger&, spiderControll& s) { s.huntPlayer = true; }},
    {Who::Player, true, true, true, &playerGotAway<spiderTrigger>},
};
const Row kLeave[] = {
    {Who::Player, false, true, true, &playerGotAway<playerLeaveSpider>},
};
const Row kBackoff[] = {
    {Who::Spider, false, false, false,
     [](SpiderNestTrigger& self, spiderControll& s) {
         // Ends the reset that playerGotAway() began and hands over to the wait.
         s.spiderResetNow = false;
         s.spiderBackoff = true;
         s.foodTime = false;
         s.idle();
         // The point switches itself off once it has caught the spider; playerGotAway() switches
         // it on again at the next escape.
         self.gameObject().setActive(false);
     }},
};
const Row kReset[] = {
    {Who::Spider, false, false, false,
     [](SpiderNestTrigger& self, spiderControll& s) {
         auto& t = static_cast<resetSpider&>(self);
         // From here on, rows marked onlyOutOfNest are skipped, so a player who leaves does not
         // send a spider already at home to its back-off point.
         s.spiderInNest = true;
         s.spiderRunToNest = false;
         s.foodTime = false;
         s.idle();
         switchGuarded(t, "SpiderTrigger1", t.SpiderTrigger1, true);
         switchGuarded(t, "SpiderTrigger2", t.SpiderTrigger2, false);
         switchGuarded(t, "spiderbackOfPoint", t.spiderbackOfPoint, false);
     }},
};
const Row kFood[] = {
    {Who::Spider, false, false, false,
     [](SpiderNestTrigger&, spiderControll& s) {
         // Cleared here as in the back-off and nest rows, so none of the spider's arrivals leaves
         // it set.
         s.foodTime = false;
         s.idle();
         s.spiderStartEat = true;
     }},
};

}  // namespace

// The span views a table that lives as long as the program, so callers may keep it; the same holds
// for the functions below.
std::span<const NestTriggerRow> spiderHuntPlayerRows() {
    return kHuntPlayer;
}
std::span<const NestTriggerRow> spiderTriggerRows() {
    return kTrigger;
}
std::span<const NestTriggerRow> playerLeaveSpiderRows() {
    return kLeave;
}
std::span<const NestTriggerRow> SpiderBackoffRows() {
    return kBackoff;
}
std::span<const NestTriggerRow> resetSpiderRows() {
    return kReset;
}
std::span<const NestTriggerRow> spiderFoodTriggerRows() {
    return kFood;
}

// Tests the rows in order and runs every one that fits, not just the first. The flags are read
// afresh for each row, so one effect can change whether a later row applies.
void SpiderNestTrigger::act(engine::Collider& other, bool leaving) {
    for (const Row& row : rows()) {
        if (row.onExit != leaving) continue;
        const char* tag = row.who == Who::Player ? tags::kPlayer : tags::kSpider;
        if (!other.gameObject().compareTag(tag)) continue;
        auto& spider = *Spider->get<spiderControll>();
        // The second row of kTrigger has all its conditions set: it runs only if the player is
        // leaving, the spider is not biting him and it is out of its nest.
        if (row.blockedByBite && spider.SpiderBitePlayer) continue;
        if (row.onlyOutOfNest && spider.spiderInNest) continue;
        row.effect(*this, spider);
    }
}

}  // namespace game
