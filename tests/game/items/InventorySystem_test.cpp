// The one-item hand: the drop of each kind, where the copy lands and which way it is thrown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ItemScene.h"
#include "engine/physics/Rigidbody.h"

using items_test::ItemWorld;
using items_test::SceneOptions;

namespace {

// Puts `kind` in the hand the way the pick-up system does.
void inventorySystemHold(ItemWorld& w, const std::string& kind, bool InventorySystem::*flag) {
    (*w.hand).*flag = true;
    // The flag alone is not a full hold. The model and the drop button have to be showing too, or
    // the checks that a drop hides them would pass without it doing anything.
    w.at("Hands/" + kind).setActive(true);
    w.at("Canvas/dropObjectButton").setActive(true);
}

using I = InventorySystem;

}  // namespace

TEST(HandInventory, EachKindDropsACopyOfItsTemplateAtTheDropPoint) {
    for (const auto& c : items_test::kKinds) {
        SCOPED_TRACE(c.kind);
        // A new world for each kind, so no copy or flag from the kind before can satisfy the
        // checks.
        ItemWorld w;
        w.frame();
        inventorySystemHold(w, c.kind, c.held);
        w.hand->DropObject();
        EXPECT_FALSE((*w.hand).*c.held);
        EXPECT_FALSE(w.at(std::string("Hands/") + c.kind).activeSelf());
        EXPECT_FALSE(w.shown("Canvas/dropObjectButton"));
        auto copy = w.w.find(std::string(c.kind) + "(Clone)");
        ASSERT_TRUE(copy);
        // Read before any frame runs, so the copy has had no time to move from where it was
        // placed.
        EXPECT_EQ(copy->transform().position(), w.w.find("DropPoint")->transform().position());
        EXPECT_EQ(w.hand->dropObject, copy);
        EXPECT_EQ(w.hand->objectRB, copy->get<engine::Rigidbody>());
    }
}

TEST(HandInventory, WhatElseGoesWithTheDroppedKind) {
    ItemWorld w;
    w.frame();
    w.hexina().playerHaveTeddy = w.granpa().playerHaveTeddy = true;
    inventorySystemHold(w, "teddy", &I::handteddy);
    w.hand->DropObject();
    EXPECT_FALSE(w.hexina().playerHaveTeddy);
    EXPECT_FALSE(w.granpa().playerHaveTeddy);

    // Two different stocks, neither of them zero, so a drop that emptied or mixed them up would
    // show in the checks after the loop.
    w.slingshot().HowMuchStones = 2;
    w.shotgun().HowMuchAmmo = 1;
    for (const char* weapon : {"shotgun", "slingshot"}) {
        SCOPED_TRACE(weapon);
        const std::string button = std::string("Canvas/") + weapon + "Button";
        // inventorySystemHold() shows only the drop button, so the weapon's own button has to be
        // switched on here for its hiding to be seen.
        w.at(button).setActive(true);
        inventorySystemHold(w, weapon,
                            std::string(weapon) == "shotgun" ? &I::handshotgun : &I::handslingshot);
        w.hand->DropObject();
        EXPECT_FALSE(w.shown(button));
    }
    EXPECT_EQ(w.slingshot().HowMuchStones, 2.0f) << "the stock stays with the player";
    EXPECT_EQ(w.shotgun().HowMuchAmmo, 1.0f);

    auto& ped = w.pedestals();
    // Both are set at the start, so dropping vas has to clear its own flag and leave the other for
    // vas2 to clear.
    ped.vas1Water = ped.vas2Water = true;
    inventorySystemHold(w, "vas", &I::handvas);
    w.hand->DropObject();
    EXPECT_FALSE(ped.vas1Water);
    EXPECT_TRUE(ped.vas2Water);
    inventorySystemHold(w, "vas2", &I::handvas2);
    w.hand->DropObject();
    EXPECT_FALSE(ped.vas2Water);
}

TEST(HandInventory, AnEmptyHandDropsNothing) {
    ItemWorld w;
    w.frame();
    w.at("Canvas/dropObjectButton").setActive(true);
    // CheckInventory() does the dropping without touching the drop button, while DropObject()
    // hides the button even when the hand is empty. Neither may make a copy here.
    w.hand->CheckInventory();
    EXPECT_TRUE(w.shown("Canvas/dropObjectButton")) << "the swap leaves the button to the pick-up";
    EXPECT_FALSE(w.hand->dropObject);
    w.hand->DropObject();
    EXPECT_FALSE(w.shown("Canvas/dropObjectButton"));
    EXPECT_FALSE(w.hand->dropObject);
    w.frame();
    for (const auto& k : items_test::kKinds)
        EXPECT_FALSE(w.w.find(std::string(k.kind) + "(Clone)")) << k.kind;
}

TEST(HandInventory, TwoFlagsSetDropBothItems) {
    ItemWorld w;
    w.frame();
    inventorySystemHold(w, "coin", &I::handcoin);
    inventorySystemHold(w, "gatefuse", &I::handgatefuse);
    // Both held kinds are dropped, not just the first one found. The coin ends up in dropObject
    // although the gatefuse was put in the hand last, so the order of picking up does not decide
    // it.
    w.hand->CheckInventory();
    EXPECT_TRUE(w.w.find("coin(Clone)"));
    EXPECT_TRUE(w.w.find("gatefuse(Clone)"));
    EXPECT_EQ(w.hand->dropObject, w.w.find("coin(Clone)")) << "the later kind in field order is the latest";
}

TEST(HandInventory, TheCopyIsThrownAlongTheDropPointsForward) {
    SceneOptions o;
    o.dropPointRotation = {0, 90, 0};  // forward is +x
    o.dropForce = 50;
    ItemWorld w(o);
    w.frame();
    inventorySystemHold(w, "coin", &I::handcoin);
    w.hand->DropObject();
    auto copy = w.w.find("coin(Clone)");
    ASSERT_TRUE(copy);
    const engine::Vec3 start = copy->transform().position();
    w.w.runSeconds(0.5);
    const engine::Vec3 moved = copy->transform().position() - start;
    // At about 1 m/s, half a second carries the copy some 0.5 units, so 0.3 leaves room for the
    // start of the movement.
    EXPECT_GT(moved.x, 0.3f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
    // A force, not an impulse: 50 N for one step on 1 kg is 1 m/s, not 50.
    EXPECT_NEAR(copy->get<engine::Rigidbody>()->velocity.x, 50.0f * engine::Time::kFixedDeltaTime, 0.05f);
}

TEST(HandInventory, ATemplateWithoutABodyIsPlacedAndNotPushed) {
    SceneOptions o;
    o.templatesHaveBodies = false;
    // The force is left on, so the drop has a push to give and has to cope with there being no
    // body to take it.
    o.dropForce = 50;
    ItemWorld w(o);
    w.frame();
    w.hexina().playerHaveTeddy = w.granpa().playerHaveTeddy = true;
    inventorySystemHold(w, "teddy", &I::handteddy);
    w.hand->DropObject();
    auto copy = w.w.find("teddy(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().position(), w.w.find("DropPoint")->transform().position());
    EXPECT_FALSE(w.hand->objectRB);
    EXPECT_FALSE(w.hexina().playerHaveTeddy) << "the rest of the drop still happens";
    EXPECT_FALSE(w.granpa().playerHaveTeddy);
    w.frame(10);
    // Google Test builds the message only when the check fails, and then the log has a first line.
    // On success front() is not called on the empty list.
    EXPECT_TRUE(w.w.logs().empty()) << w.w.logs().front();
}

TEST(HandInventory, TheSafeDoorIsRenamedHalfASecondLater) {
    ItemWorld w;
    w.lookAway();  // the ray leaves the button alone
    w.frame();
    // Both are switched on by hand so that their hiding can be seen; the button must also still be
    // showing just before the delay ends.
    w.at("Canvas/pickUpButton").setActive(true);
    w.at("Canvas/mittenRing").setActive(true);
    w.hand->safeUnlocked();
    w.w.runSeconds(0.45);
    EXPECT_EQ(w.at("SafeDoor").name, "SafeDoor");
    EXPECT_TRUE(w.shown("Canvas/pickUpButton"));
    // 0.45 s and this 0.1 s make 0.55 s, so the two groups of checks fall on either side of the
    // half second.
    w.w.runSeconds(0.1);
    EXPECT_TRUE(w.w.find("SafedoorUnlocked"));
    EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
    EXPECT_FALSE(w.shown("Canvas/mittenRing"));
}

TEST(HandInventory, ThePlankSpotStartsHidden) {
    ItemWorld w;
    // Looked up before the first frame, while the spot has not been hidden yet, and held by
    // reference so the later check does not depend on finding a hidden object by name.
    auto spot = w.w.find("PlankaInPlace");
    ASSERT_TRUE(spot);
    w.frame();
    EXPECT_FALSE(spot->activeSelf());
}
