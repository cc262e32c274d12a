// A player who does none of the escapes' chains does not get away: out of the start room he walks
// the grounds, up to the gate, the station, the garage and the nursery's side of the moat, and
// taps every control on screen as it shows, for the first minutes of the first day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BundledGame.h"
#include "engine/ui/Button.h"
#include "game/shared/SettingsKeys.h"

namespace {

using Game = scenario::BundledGame;
namespace keys = game::keys;

// Out of the start room, then along the grounds; times from the moment the controls come. Out of
// the room he faces south: the pad's left takes him east, its right west, back north.
using Step = fixture::TimedLine;
// The step out a little later than the usual way's; the walk's times follow from it.
const std::vector<Step> kNoEscapeWithoutAChainOutOfTheRoom = fixture::wayOutOfTheStartRoom(false, 14.5);
const std::vector<Step> kWalk = {
    // South past the east wall's stretch, east across the gravel, north to the gate and into it.
    {15.5, "joystick Joystick 0 1 for 1"},
    {17.0, "joystick Joystick -1 0 for 3"},
    {20.5, "joystick Joystick 0 -1 for 2.4"},
    {23.5, "joystick Joystick -1 0 for 2"},
    // South along the gate's side to the station and west along its platform.
    {26.0, "joystick Joystick 0 1 for 2.8"},
    {29.5, "joystick Joystick 1 0 for 2"},
};
// The car's own buttons, pressed as the car's drive takes them, three times back and forth.
const std::vector<Step> kCarButtons = {
    {1.0, "press CarCanvas/CarDoorButton"},  {1.5, "press CarCanvas/StartButton"},
    {2.5, "press CarCanvas/ReverseButton"},  {6.5, "press CarCanvas/ForwardButton"},
    {11.0, "press CarCanvas/ReverseButton"}, {15.0, "press CarCanvas/ForwardButton"},
    {19.5, "press CarCanvas/ReverseButton"}, {23.5, "press CarCanvas/ForwardButton"},
};

// Never the option menu: leaving to the menu is no escape, and it would end the walk.
bool tappable(const engine::GameObject& o) {
    const std::string path = o.path();
    return path.find("OptionButton") == std::string::npos && path.find("OptionMenu") == std::string::npos &&
           path.find("AreYouSure") == std::string::npos;
}

// One tap a turn, round the controls on screen in the order of their paths, so that a control
// that needs others before it (a door, then an engine, then the pedals) gets them in turn.
void tapTheNextShown(Game& g, size_t& turn) {
    std::vector<engine::Ref<engine::Button>> shown;
    for (engine::GameObject* root : g.engine.roots())
        for (auto& b : root->getAllInChildren<engine::Button>())
            if (b->enabled() && b->interactable && tappable(b->gameObject())) shown.push_back(b);
    if (shown.empty()) return;
    std::sort(shown.begin(), shown.end(),
              [](const auto& a, const auto& b) { return a->gameObject().path() < b->gameObject().path(); });
    auto& b = shown[turn++ % shown.size()];
    try {
        b->onClick.invoke();
    } catch (const std::exception& e) {
        ADD_FAILURE() << b->gameObject().path() << ": " << e.what();
    }
}

struct Case {
    const char* name;
    int difficulty;
    std::vector<std::vector<Step>> road;
    bool tap;           // every control on screen, one a turn
    float reachesEast;  // how far east the walk takes him at least, when it is checked
};

class NoEscape : public testing::TestWithParam<Case> {};

TEST_P(NoEscape, WalkingTheGroundsAndTappingEveryControlEndsNoGame) {
    Game g;
    g.engine.settings().setInt(keys::kDifficulty, GetParam().difficulty);
    g.engine.settings().setInt(keys::kIntroOnOff, 1);
    ASSERT_TRUE(g.start("Scene"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 60.0));
    std::string script;
    for (const auto& part : GetParam().road)
        for (const auto& s : part) script += std::to_string(g.now() + s.after) + " " + s.line + "\n";
    ASSERT_TRUE(g.script(script));
    double nextTap = g.now();
    size_t turn = 0;
    auto player = g.find("Player");
    float east = player->transform().position().x;
    g.runUntil([&] { return g.now() > 180.0 || !g.engine.trace().of("ending").empty(); }, 200.0,
               [&] {
                   east = std::max(east, player->transform().position().x);
                   if (g.now() < nextTap) return;
                   nextTap = g.now() + 0.4;
                   if (GetParam().tap) tapTheNextShown(g, turn);
               });
    EXPECT_TRUE(g.engine.trace().of("ending").empty()) << g.engine.trace().of("ending").front().name;
    EXPECT_EQ(g.engine.sceneName(), "Scene");
    // Walking only, he did get out of the room and across the grounds past the gate's lane (taps on
    // the bed buttons and the like take him elsewhere).
    EXPECT_GE(east, GetParam().reachesEast) << "the walk never took him there";
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, NoEscape,
    testing::Values(Case{"walkAndTapInPractice", 4, {kNoEscapeWithoutAChainOutOfTheRoom, kWalk}, true, 0},
                    Case{"walkAndTapWithHunters", 1, {kNoEscapeWithoutAChainOutOfTheRoom, kWalk}, true, 0},
                    Case{"walkOnly", 4, {kNoEscapeWithoutAChainOutOfTheRoom, kWalk}, false, 15},
                    Case{"theCarsButtonsInTheirOrder", 4, {kCarButtons}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
