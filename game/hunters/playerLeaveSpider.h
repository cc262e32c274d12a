#pragma once
// A player walking away from the hunting spider sends it to its back-off point.
#include "game/hunters/SpiderNestTrigger.h"

class playerLeaveSpider : public game::SpiderNestTrigger {
public:
    engine::Ref<engine::GameObject> spiderbackOfPoint;

    static void describe(engine::Schema<playerLeaveSpider>& s) {
        describeSpider(s);
        s.field("spiderbackOfPoint", &playerLeaveSpider::spiderbackOfPoint);
    }

protected:
    std::span<const game::NestTriggerRow> rows() const override { return game::playerLeaveSpiderRows(); }
};
