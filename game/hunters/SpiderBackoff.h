#pragma once
// The back-off point: the spider waits here before it goes home.
#include "game/hunters/SpiderNestTrigger.h"

class SpiderBackoff : public game::SpiderNestTrigger {
public:
    static void describe(engine::Schema<SpiderBackoff>& s) { describeSpider(s); }

protected:
    std::span<const game::NestTriggerRow> rows() const override { return game::SpiderBackoffRows(); }
};
