// The old man's firing clip in the bundled game: his model has a "shootGun" of its own whose events
// turn him, fire and release him, while the other figures that play "shootGun" have one without.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/content/Content.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

std::vector<std::string> eventsOf(const engine::Animation& a, const std::string& clip) {
    for (const auto& c : a.clips) {
        if (c.name() != clip) continue;
        std::vector<std::string> ops;
        for (const auto& e : c.data()->events) ops.push_back(e.op);
        return ops;
    }
    ADD_FAILURE() << "no clip " << clip;
    return {};
}

}  // namespace

TEST(BundledGranpaShot, HisFiringClipCarriesTheShotAndOnlyHis) {
    fixture::World w;
    w.engine.settings().setInt("introOnOff", 1);
    w.engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    ASSERT_FALSE(w.engine.loadSceneNow("Scene"));
    const auto his =
        eventsOf(*w.find("GranpaParent/Granpa/GranpaModel")->get<engine::Animation>(), "shootGun");
    EXPECT_EQ(his, (std::vector<std::string>{"granpaNoRotate", "granpaShoot", "granpaRotate"}));
    for (const auto& o : w.engine.objects()) {
        auto a = o->get<engine::Animation>();
        if (!a || o->path() == "GranpaParent/Granpa/GranpaModel") continue;
        for (const auto& c : a->clips)
            if (c.name() == "shootGun") {
                EXPECT_TRUE(c.data()->events.empty()) << o->path();
            }
    }
    w.runSeconds(20);
    fixture::expectNoLogs(w);
}
