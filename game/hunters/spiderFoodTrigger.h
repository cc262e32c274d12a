#pragma once
// The food plate: the spider stops and eats.
#include "game/hunters/SpiderNestTrigger.h"

class spiderFoodTrigger : public game::SpiderNestTrigger {
public:
    static void describe(engine::Schema<spiderFoodTrigger>& s) { describeSpider(s); }

protected:
    std::span<const game::NestTriggerRow> rows() const override { return game::spiderFoodTriggerRows(); }
};
