// The old woman's bear trap in the bundled game, played: the player knocks the toy off its stand and
// slips out behind the east wall; she hurries to the toy, searches there for 8 s, says a line and
// goes back to her rounds, and 10 s later, still walking, stops dead, idles, lays a trap and stands
// the time out before she walks on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/input/InputScript.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

// With this seed her rounds have her walking when the drop comes.
constexpr uint64_t kBundledTrapDropSeed = 2;
constexpr const char* kBundledTrapDropHer = "HexinaParent/Hexina";

struct BundledTrapDrop : fixture::World {
    BundledTrapDrop() {
        engine.random().setSeed(kBundledTrapDropSeed);
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kDifficulty, 1);
        engine.settings().setInt(game::keys::kHunters, 1);  // the old woman alone
        engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    double now() { return engine.time().unscaledTime(); }
    EnemyAIHexina& her() const { return *find(kBundledTrapDropHer)->get<EnemyAIHexina>(); }
    engine::NavMeshAgent& agent() const { return *find(kBundledTrapDropHer)->get<engine::NavMeshAgent>(); }
    engine::Animation& clips() const {
        return *find("HexinaParent/Hexina/HexinaModel")->get<engine::Animation>();
    }
    bool walking() const { return agent().velocity != Vec3(0.0f); }
    // Her spoken lines so far.
    size_t lines() const {
        return engine.trace().of("sound", "hexinaTalk1").size() +
               engine.trace().of("sound", "hexinaTalk2").size();
    }
    bool runUntil(const std::function<bool()>& done, double seconds) {
        const double end = now() + seconds;
        while (!done() && now() < end) runFrames(1);
        return done();
    }
    bool loaded = false;
};

}  // namespace

TEST(BundledTrapDrop, AfterHerSearchAtTheToySheStopsOnHerRoundsToLayATrapAndKeepsStillUntilItIsDown) {
    BundledTrapDrop w;
    ASSERT_TRUE(w.loaded);
    while (w.engine.trace().of("show", "Canvas/JoystickParent").empty() && w.now() < 30) w.runFrames(1);
    w.runSeconds(0.5);
    // Out of the room he wakes in, a step west and down onto the toy, then east across the floor
    // and back behind the wall with the broken window, out of her sight.
    const double out = w.now() + fixture::kOutOfTheStartRoom;
    std::string lines = fixture::outOfTheStartRoom(w.now());
    for (const auto& [after, line] : {std::pair<double, const char*>{0.1, "joystick Joystick 1 0 for 0.33"},
                                      {0.6, "joystick Joystick 0 1 for 1.3"},
                                      {2.1, "joystick Joystick -1 0 for 1.45"},
                                      {3.7, "joystick Joystick 0 -1 for 1.1"}})
        lines += std::to_string(out + after) + " " + line + "\n";
    ASSERT_FALSE(engine::startInputScript(w.engine, lines));

    // She hears it and hurries to the toy's marker.
    while (!(w.her().target && w.her().target->name == "TempNavObjects(Clone)") && w.now() < 60)
        w.runFrames(1);
    ASSERT_TRUE(w.her().hexinaHearObject) << "she never heard the toy fall";
    auto marker = w.her().target;
    ASSERT_TRUE(w.runUntil([&] { return w.walking(); }, 2.0));
    EXPECT_EQ(w.agent().speed, w.her().hexinasFollowSpeed);

    // At the marker she stands and looks about for 8 s, then says a line and goes back to her rounds.
    ASSERT_TRUE(w.runUntil([&] { return w.her().HexinaSearching; }, 30.0)) << "no search at the toy";
    const double searchBegan = w.now();
    const Vec3 searchedAt = w.find(kBundledTrapDropHer)->transform().position();
    EXPECT_LT(
        engine::math::distance(searchedAt * Vec3(1, 0, 1), marker->transform().position() * Vec3(1, 0, 1)),
        2.5f);
    EXPECT_EQ(w.lines(), 0u);
    w.runSeconds(1.0);
    EXPECT_TRUE(w.clips().isPlaying("Look"));
    ASSERT_TRUE(w.runUntil([&] { return !w.her().HexinaSearching; }, 8.0));
    EXPECT_NEAR(w.now() - searchBegan, 8.0, 0.1);
    EXPECT_LT(engine::math::distance(w.find(kBundledTrapDropHer)->transform().position(), searchedAt), 0.1f);
    EXPECT_EQ(w.lines(), 1u);
    EXPECT_FALSE(w.her().hexinaHearObject);
    const double searchEnded = w.now();

    // 10 s on, walking her rounds, she lays a trap.
    bool walkingBefore = false;
    while (!w.her().droppingBeartrap && w.now() < searchEnded + 11) {
        walkingBefore = w.walking();
        w.runFrames(1);
    }
    ASSERT_TRUE(w.her().droppingBeartrap) << "no trap laid";
    EXPECT_NEAR(w.now() - searchEnded, 10.0, 0.1);
    EXPECT_TRUE(walkingBefore) << "the drop is to catch her on her rounds";
    EXPECT_EQ(w.her().target->name.rfind("hexinaNav", 0), 0u) << "back on her rounds, not at a noise";

    // Through the drop she stands, idling, at speed 0.
    const Vec3 stood = w.find(kBundledTrapDropHer)->transform().position();
    const double began = w.now();
    while (w.her().droppingBeartrap && w.now() < began + 6) {
        w.runFrames(1);
        if (!w.her().droppingBeartrap) break;
        SCOPED_TRACE(testing::Message() << (w.now() - began) << " s into the drop");
        ASSERT_EQ(w.agent().speed, 0.0f);
        ASSERT_TRUE(w.clips().isPlaying("idle"));
        // Once the walk has faded out.
        if (w.now() > began + 0.5) {
            ASSERT_FALSE(w.clips().isPlaying("Walk"));
        }
    }
    EXPECT_NEAR(w.now() - began, 5.0, 0.1) << "1 s to lay it, 4 s more standing";
    EXPECT_LT(engine::math::distance(w.find(kBundledTrapDropHer)->transform().position(), stood), 0.2f);
    auto trap = w.find("BearTrap(Clone)");
    ASSERT_TRUE(trap) << "the trap lies where she stood";
    EXPECT_LT(engine::math::distance(trap->transform().position() * Vec3(1, 0, 1), stood * Vec3(1, 0, 1)),
              1.5f);

    // Then back to her walk.
    EXPECT_EQ(w.agent().speed, w.her().walkSpeed);
    w.runSeconds(1.0);
    EXPECT_TRUE(w.walking());
    EXPECT_TRUE(w.engine.trace().of("capture").empty()) << "she never saw him";
    fixture::expectNoErrors(w);
}
