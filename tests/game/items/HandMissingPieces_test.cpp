// The hand with a piece of the scene missing: every swap and drop looks up what it needs before
// it changes anything, so the missing piece is named in the log and the hand is as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ItemScene.h"

using items_test::ItemWorld;

namespace {

using I = InventorySystem;

// What the player holds and what lies about, as a player would see it.
struct HandState {
    std::vector<std::string> flags, models;
    size_t copies = 0;
    bool itemInSight = false;
    bool herTeddy = false, hisTeddy = false;
    bool vas1Water = false;
    bool dropButton = false, shotgunButton = false;
    bool operator==(const HandState&) const = default;
};

HandState stateOf(const ItemWorld& w) {
    HandState s;
    s.flags = w.heldFlags();
    s.models = w.heldKinds();
    for (const auto& o : w.w.engine.objects())
        if (!o->destroyed() && o->name.find("(Clone)") != std::string::npos) ++s.copies;
    s.itemInSight = static_cast<bool>(w.w.find("Item"));
    s.herTeddy = w.hexina().playerHaveTeddy;
    s.hisTeddy = w.granpa().playerHaveTeddy;
    s.vas1Water = w.pedestals().vas1Water;
    s.dropButton = w.shown("Canvas/dropObjectButton");
    s.shotgunButton = w.shown("Canvas/shotgunButton");
    return s;
}

// Puts `kind` in the hand the way a pick-up leaves it.
void handMissingPiecesHold(ItemWorld& w, const std::string& kind, bool I::*flag) {
    (*w.hand).*flag = true;
    w.at("Hands/" + kind).setActive(true);
    w.at("Canvas/dropObjectButton").setActive(true);
}

enum class Act { Drop, Swap };

struct MissingCase {
    const char* what;
    const char* heldKind;
    bool I::*held;
    Act act;
    const char* tagInSight;  // the item a swap takes
    std::function<void(ItemWorld&)> empty;
    const char* named;  // the field the log names
};

}  // namespace

TEST(HandMissingPieces, AFailedSwapOrDropNamesWhatIsMissingAndLeavesTheHandAsItWas) {
    const std::vector<MissingCase> cases{
        {"drop: the hand model", "teddy", &I::handteddy, Act::Drop, "",
         [](ItemWorld& w) { w.hand->teddyHand = nullptr; }, "teddyHand"},
        {"drop: the template", "teddy", &I::handteddy, Act::Drop, "",
         [](ItemWorld& w) { w.hand->newteddy = nullptr; }, "newteddy"},
        {"drop: the drop point", "coin", &I::handcoin, Act::Drop, "",
         [](ItemWorld& w) { w.hand->dropPoint = nullptr; }, "dropPoint"},
        {"drop: a hunter the teddy tells", "teddy", &I::handteddy, Act::Drop, "",
         [](ItemWorld& w) { w.hand->granpa = nullptr; }, "granpa"},
        {"drop: the shotgun's fire button", "shotgun", &I::handshotgun, Act::Drop, "",
         [](ItemWorld& w) { w.hand->shotgunButton = nullptr; }, "shotgunButton"},
        {"drop: the pedestals' controller", "vas", &I::handvas, Act::Drop, "",
         [](ItemWorld& w) { w.hand->gameController = nullptr; }, "gameController"},
        {"swap: the new kind's model in the pick-up", "coin", &I::handcoin, Act::Swap, "teddy",
         [](ItemWorld& w) { w.pick->teddy = nullptr; }, "teddy"},
        {"swap: the hand", "coin", &I::handcoin, Act::Swap, "teddy",
         [](ItemWorld& w) { w.pick->gameController = nullptr; }, "gameController"},
        {"swap: the held kind's model in the hand", "coin", &I::handcoin, Act::Swap, "teddy",
         [](ItemWorld& w) { w.hand->coinHand = nullptr; }, "coinHand"},
        {"swap: the new kind's model in the hand", "coin", &I::handcoin, Act::Swap, "planka",
         [](ItemWorld& w) { w.hand->plankaHand = nullptr; }, "plankaHand"},
        {"swap: the new kind's template", "coin", &I::handcoin, Act::Swap, "planka",
         [](ItemWorld& w) { w.hand->newplanka = nullptr; }, "newplanka"},
        {"swap: what the new kind's drop hides", "coin", &I::handcoin, Act::Swap, "shotgun",
         [](ItemWorld& w) { w.hand->shotgunButton = nullptr; }, "shotgunButton"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        w.frame();
        w.hexina().playerHaveTeddy = w.granpa().playerHaveTeddy = std::string(c.heldKind) == "teddy";
        w.pedestals().vas1Water = true;
        handMissingPiecesHold(w, c.heldKind, c.held);
        if (c.act == Act::Swap) {
            w.look(c.tagInSight);
            w.frame();
        }
        c.empty(w);
        const HandState before = stateOf(w);
        if (c.act == Act::Drop)
            w.w.engine.invokeOperation(*w.hand, "DropObject");
        else
            w.pressAndFrame();
        w.frame();
        HandState after = stateOf(w);
        // The drop button goes with a drop whatever else fails: it is no part of the hand.
        if (c.act == Act::Drop) {
            EXPECT_FALSE(after.dropButton);
        }
        after.dropButton = before.dropButton;
        EXPECT_EQ(after, before);
        const auto logs = w.w.logs();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find(std::string(" ") + c.named + " ("), std::string::npos) << logs[0];
    }
}

// With everything there the same swap goes through: the old kind lands, the new one is in the hand.
TEST(HandMissingPieces, WithNothingMissingTheSwapTakesTheNewKindAndDropsTheOld) {
    ItemWorld w;
    w.frame();
    handMissingPiecesHold(w, "coin", &I::handcoin);
    w.look("planka");
    w.frame();
    w.pressAndFrame();
    EXPECT_EQ(w.heldFlags(), std::vector<std::string>{"planka"});
    EXPECT_EQ(w.heldKinds(), std::vector<std::string>{"planka"});
    EXPECT_TRUE(w.w.find("coin(Clone)"));
    w.frame();
    EXPECT_FALSE(w.w.find("Item"));
    EXPECT_TRUE(w.w.logs().empty());
}
