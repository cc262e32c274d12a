#pragma once
// The spider's hunting ground: entered, the hunt starts; left, the spider backs off.
#include "game/hunters/SpiderNestTrigger.h"

class spiderTrigger : public game::SpiderNestTrigger {
public:
    engine::Ref<engine::GameObject> spiderbackOfPoint;

    static void describe(engine::Schema<spiderTrigger>& s) {
        describeSpider(s);
        s.field("spiderbackOfPoint", &spiderTrigger::spiderbackOfPoint);
    }

protected:
    std::span<const game::NestTriggerRow> rows() const override { return game::spiderTriggerRows(); }
};
