#pragma once
// The nest's outer trigger: a player coming near widens the spider's reach.
#include "game/hunters/SpiderNestTrigger.h"

class spiderHuntPlayer : public game::SpiderNestTrigger {
public:
    engine::Ref<engine::GameObject> largeTrigger;
    engine::Ref<engine::GameObject> startTrigger;

    static void describe(engine::Schema<spiderHuntPlayer>& s) {
        describeSpider(s);
        s.field("largeTrigger", &spiderHuntPlayer::largeTrigger)
            .field("startTrigger", &spiderHuntPlayer::startTrigger);
    }

protected:
    std::span<const game::NestTriggerRow> rows() const override { return game::spiderHuntPlayerRows(); }
};
