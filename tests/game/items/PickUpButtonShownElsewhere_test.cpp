// The pick-up button put back up by another control set while the labels are down (an in-game
// option menu or a morning that hands back the button itself): the first frame with a wall in view
// takes it down again, a plain wall or one of the neutral walls alike.
#include <gtest/gtest.h>

#include "ItemScene.h"

TEST(PickUpButtonShownElsewhere, TheFirstFrameWithAWallInViewTakesItDown) {
    struct Case {
        const char* tag;
        const char* name;
    };
    for (const Case& c : {Case{"Untagged", "Wall"}, Case{"Untagged", "HouseWallsPL2"},
                          Case{"Untagged", "PL2_InnerwallPL2"}}) {
        SCOPED_TRACE(c.name);
        items_test::ItemWorld w;
        w.lookAway();
        w.frame();
        ASSERT_TRUE(w.pick->textBort) << "the labels are down";
        w.at("Canvas/pickUpButton").setActive(true);
        w.frame();
        ASSERT_TRUE(w.shown("Canvas/pickUpButton")) << "with nothing in view it is left as shown";

        w.item->transform().setPosition({0, 1, 2});
        w.look(c.tag, c.name);
        w.frame();
        EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
        EXPECT_FALSE(w.shown("Canvas/mittenRing"));
        w.frame(3);
        EXPECT_FALSE(w.shown("Canvas/pickUpButton")) << "and kept down";
        for (const auto& l : items_test::kLabels) EXPECT_FALSE(w.labelShown(l.pick)) << l.pick;
    }
}
