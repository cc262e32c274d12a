// Every ending in every item layout: the gate, the train and the car, each played by its route script
// from the first morning of the game in which a new install meets that layout (the stored cycle
// "randomNR" as the games before it left it); what the layout leaves to take (the coconut's content
// and the ghost's key are real items that go into the hand, and the weapon key beside the coconut's
// content still opens its locker); and where its items lie.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RouteScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/items/InventorySystem.h"
#include "game/shared/SettingsKeys.h"

namespace {

using scenario::BundledGame;
namespace keys = game::keys;

enum class Ending { Gate, Train, Car };

struct EndingRoute {
    const char* name;
    const char* endingEvent;
    const char* summary;
    scenario::Settings settings;  // as the script's header asks
    double played;                // the menu is back by then
};

const EndingRoute& route(Ending e) {
    static const EndingRoute gate{"gate",
                                  "gateEscape",
                                  "1 day played, 0 captures, escaped by the gate",
                                  {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}, {keys::kDuskmaidOnOff, 1}},
                                  125.0};
    static const EndingRoute train{"train",
                                   "trainEscape",
                                   "1 day played, 0 captures, escaped by train",
                                   {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}},
                                   124.0};
    static const EndingRoute car{"car",
                                 "carEscape",
                                 "1 day played, 0 captures, escaped by car",
                                 {{keys::kDifficulty, 1}, {keys::kHunters, 1}, {keys::kIntroOnOff, 1}},
                                 100.0};
    return e == Ending::Gate ? gate : e == Ending::Train ? train : car;
}

// The layouts whose coconut holds no coin put one in their group; the train's script takes it there.
bool coinInTheGroup(int layout) {
    return layout == 3 || layout == 5 || layout == 6;
}

std::string scriptOf(Ending e, int layout) {
    if (e == Ending::Gate) return "scripts/gate.txt";
    if (e == Ending::Car) return "scripts/car.txt";
    return coinInTheGroup(layout) ? "scripts/train-layout" + std::to_string(layout) + ".txt"
                                  : "scripts/train.txt";
}

// A new install's Nth game finds the cycle at N - 1 (the first game, with nothing stored, plays the first).
scenario::Settings settingsFor(const EndingRoute& r, int layout) {
    scenario::Settings s = r.settings;
    if (layout > 1) s.emplace_back(keys::kRandomLayout, layout - 1);
    return s;
}

std::string layoutObject(int layout) {
    return "ItemLayouts/ObjectsPlace" + std::to_string(layout);
}

struct LayoutEndingCase {
    int layout;
    Ending ending;
};
void PrintTo(const LayoutEndingCase& c, std::ostream* os) {
    *os << "layout " << c.layout << ", " << route(c.ending).name;
}

class LayoutEnding : public testing::TestWithParam<LayoutEndingCase> {};

TEST_P(LayoutEnding, TheRouteScriptEscapes) {
    const auto [layout, ending] = GetParam();
    const EndingRoute& r = route(ending);
    BundledGame g;
    scenario::playRoute(g, scenario::bundledFile(scriptOf(ending, layout)), settingsFor(r, layout));

    // The first morning showed this game's layout, and only it, and moved the cycle on.
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    for (int other = 1; other <= 6; ++other)
        EXPECT_EQ(g.at(layoutObject(other))->activeSelf(), other == layout) << layoutObject(other);
    EXPECT_EQ(g.engine.settings().getInt(keys::kRandomLayout), layout % 6);

    ASSERT_TRUE(g.runUntil([&] { return g.count("ending") > 0; }, r.played)) << "no ending";
    EXPECT_GT(g.first("ending", r.endingEvent), 0.0);
    if (ending == Ending::Train) {
        // The coin came from where this layout puts it: the coconut's halves or the layout's group.
        const auto coconutCoin = g.at("Giljotin/GiljotinTrigger/DeladCoconut/CoinCoconut");
        if (coinInTheGroup(layout)) {
            EXPECT_FALSE(g.at(layoutObject(layout) + "/LayoutCoin"));
            ASSERT_TRUE(coconutCoin);
            EXPECT_FALSE(coconutCoin->activeSelf());
        } else {
            EXPECT_FALSE(coconutCoin);
        }
        EXPECT_EQ(g.count("sound", "coinPickUp"), 1u);
        EXPECT_GT(g.first("sound", "coinInMachine"), g.first("sound", "coinPickUp"));
    }
    ASSERT_TRUE(g.runToMenu(r.played - g.now()));
    EXPECT_EQ(g.summary(), r.summary);
    g.expectNoLogs();
}

std::vector<LayoutEndingCase> everyLayoutAndEnding() {
    std::vector<LayoutEndingCase> cases;
    for (int layout = 1; layout <= 6; ++layout)
        for (Ending e : {Ending::Gate, Ending::Train, Ending::Car}) cases.push_back({layout, e});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Bundled, LayoutEnding, testing::ValuesIn(everyLayoutAndEnding()),
                         [](const testing::TestParamInfo<LayoutEndingCase>& info) {
                             std::string n = route(info.param.ending).name;
                             n[0] = static_cast<char>(n[0] - 'a' + 'A');
                             return "Layout" + std::to_string(info.param.layout) + n;
                         });

// What a layout leaves to take, taken as a player takes it: the coconut's content out of its split
// halves (train.txt's press at 40.4) and the ghost's key behind the cradle (cradle.txt's last look,
// and a press).
struct Leftover {
    const char* what;
    int layout;
    const char* script;
    const char* extra;  // script lines after the route's own
    double until;
    const char* object;  // where it lay, gone once taken
    const char* label;
    bool InventorySystem::*hand;
};

TEST(LayoutLeftovers, WhatTheLayoutLeavesGoesIntoTheHand) {
    const Leftover cases[] = {
        {"the coconut's coin", 1, "scripts/train.txt", "", 41.0,
         "Giljotin/GiljotinTrigger/DeladCoconut/CoinCoconut", "coinText", &InventorySystem::handcoin},
        {"the coconut's safe key", 3, "scripts/train.txt", "", 41.0,
         "Giljotin/GiljotinTrigger/DeladCoconut/SafeKeyCoconut", "safekeyText",
         &InventorySystem::handsafekey},
        {"the coconut's padlock key", 5, "scripts/train.txt", "", 41.0,
         "Giljotin/GiljotinTrigger/DeladCoconut/PadlockKeyCoconut", "padlockkeyText",
         &InventorySystem::handpadlockkey},
        {"the ghost's safe key", 1, "scripts/cradle.txt", "75 press PickUpButton\n", 76.0,
         "Nursery/DuskmaidKey/SafeKeyDuskmaid", "safekeyText", &InventorySystem::handsafekey},
        {"the ghost's padlock key", 2, "scripts/cradle.txt", "75 press PickUpButton\n", 76.0,
         "Nursery/DuskmaidKey/PadlockKeyDuskmaid", "padlockkeyText", &InventorySystem::handpadlockkey},
    };
    for (const Leftover& c : cases) {
        SCOPED_TRACE(c.what);
        scenario::Settings settings{{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}};
        if (c.layout > 1) settings.emplace_back(keys::kRandomLayout, c.layout - 1);
        BundledGame g;
        scenario::playRoute(g, scenario::bundledFile(c.script) + c.extra, settings);
        const std::string where = c.object;
        ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
        ASSERT_TRUE(g.at(where));
        g.runTo(c.until);
        EXPECT_GT(g.first("show", std::string("ItemCanvas/Labels/") + c.label), 0.0);
        EXPECT_FALSE(g.at(where)) << "still lying there";
        auto hand = g.controller()->get<InventorySystem>();
        ASSERT_TRUE(hand);
        EXPECT_TRUE((*hand).*c.hand);
        g.expectNoLogs();
    }
}

// The guillotine's puzzle with each of the coconut's contents lying beside the weapon key in its
// halves (the coin, the safe key, the padlock key): the key still opens the weapon locker.
TEST(LayoutLeftovers, TheWeaponKeyOpensTheLockerWhateverLiesBesideIt) {
    for (const int layout : {1, 3, 5}) {
        SCOPED_TRACE(layout);
        scenario::Settings settings{{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}};
        if (layout > 1) settings.emplace_back(keys::kRandomLayout, layout - 1);
        BundledGame g;
        scenario::playRoute(g, scenario::bundledFile("scripts/guillotine.txt"), settings);
        g.runTo(48.0);
        EXPECT_EQ(g.count("sound", "coconutSplit"), 1u);
        EXPECT_TRUE(g.find("WeaponLocker/WeaponKeyInPlace"));
        auto hand = g.controller()->get<InventorySystem>();
        ASSERT_TRUE(hand);
        EXPECT_TRUE(hand->handslingshot) << "the slingshot out of the locker";
        g.expectNoLogs();
    }
}

}  // namespace

// Every item a layout shows lies on the ground under it, neither sunk into it nor floating over
// it, where a look down meets it.
TEST(LayoutItems, EachLiesOnTheGroundUnderIt) {
    BundledGame g;
    ASSERT_TRUE(g.start("Scene"));
    g.runFrames(1);
    size_t items = 0;
    for (const auto& o : g.engine.objects()) {
        if (o->path().rfind("ItemLayouts/", 0) != 0) continue;
        float half = -1.0f;
        if (auto box = o->get<engine::BoxCollider>())
            half = box->size.get().y / 2;
        else if (auto ball = o->get<engine::SphereCollider>())
            half = ball->radius;
        if (half < 0) continue;
        ++items;
        // Still hidden, so the ray meets what it lies on.
        ASSERT_FALSE(o->activeInHierarchy()) << o->path();
        const engine::Vec3 p = o->transform().position();
        const auto ground =
            engine::physics::raycast(p + engine::Vec3{0, 0.5f, 0}, {0, -1, 0}, 2.0f,
                                     engine::physics::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
        ASSERT_TRUE(ground) << o->path();
        EXPECT_NEAR(ground->point.y, p.y - half, 0.01f)
            << o->path() << " over " << ground->gameObject->path();
    }
    EXPECT_EQ(items, 24u) << "six shells, three coins and fifteen stones";
}
