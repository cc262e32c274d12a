/*
 * Specialises the shared nest trigger by data alone: rows() hands the base the table from
 * resetSpiderRows(), and describe() adds three object references to the fields that
 * describeSpider() enters.
 */
#pragma once
// The nest: the spider is home again.
#include "game/hunters/SpiderNestTrigger.h"

class resetSpider : public game::SpiderNestTrigger {
public:
    engine::Ref<engine::GameObject> SpiderTrigger1;
    engine::Ref<engine::GameObject> SpiderTrigger2;
    engine::Ref<engine::GameObject> spiderbackOfPoint;

    static void describe(engine::Schema<resetSpider>& s) {
        // Enters the base's part of the schema, which the three fields below do not repeat.
        describeSpider(s);
        s.field("SpiderTrigger1", &resetSpider::SpiderTrigger1)
            .field("SpiderTrigger2", &resetSpider::SpiderTrigger2)
            .field("spiderbackOfPoint", &resetSpider::spiderbackOfPoint);
    }

protected:
    // The span does not own its rows, so the table behind it must outlive the use made of it.
    std::span<const game::NestTriggerRow> rows() const override { return game::resetSpiderRows(); }
};
