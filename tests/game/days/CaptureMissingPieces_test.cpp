// The bundled game with one scene reference of a capture, the end of the day, the house reset or
// the morning emptied: the missing piece is named in the log, and the capture, the end of the day
// and the next morning all still come, so no missing piece can leave the player frozen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Api.h"
#include "game/days/EndDay.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/days/resetDay.h"
#include "game/player/FPSControllerNEW.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using CaptureMissingPiecesRequest = bool playerCaught::*;

// MissingCase holds a function that takes the game by reference, and the game is defined after it;
// a reference needs no more than this declaration.
struct MissingPiecesGame;

struct MissingCase {
    const char* what;
    // A pointer to one of the watcher's bool members. Setting that member is how the test asks for
    // the capture.
    CaptureMissingPiecesRequest request;
    // Runs on the loaded game once the first morning has come, so start-up and the first day still
    // have the reference and the capture is the first to go without it.
    std::function<void(MissingPiecesGame&)> empty;
    const char* named;  // the emptied field, as the log names it
};

struct MissingPiecesGame : fixture::World {
    // A constructor cannot use the ASSERT macros, so the result of the load is kept in `loaded`
    // and the test asserts it before it touches the scene.
    MissingPiecesGame() {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    bool loaded = false;
    // These helpers look the object up on each call and dereference it unchecked, so they need a
    // loaded scene that has the object.
    playerCaught& watcher() { return *find("Player")->get<playerCaught>(); }
    EndDay& endOfDay() { return *find("GameController")->get<EndDay>(); }
    StartNewDay& morning() { return *find("GameController")->get<StartNewDay>(); }
    resetDay& house() { return *find("GameController")->get<resetDay>(); }
    float dayCounter() { return find("GameController")->get<StartNewDay>()->DayCounter; }
    // The morning of `day` has handed the player his controls.
    bool morningOf(float day) {
        // Both halves are needed: the joystick alone is also visible on the day before, and the
        // counter alone moves on before the controls are back. The counts are small whole numbers,
        // so comparing floats for equality is exact.
        return dayCounter() == day && fixture::shown(*this, "Canvas/JoystickParent");
    }
    // Steps until `done` holds; false when `seconds` of the run's clock pass first.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before the clock, so one that comes true on the very frame that
        // passes the limit still counts.
        const double end = engine.time().unscaledTime() + seconds;
        while (!done()) {
            if (engine.time().unscaledTime() > end) return false;
            runFrames(1);
        }
        return true;
    }
};

}  // namespace

// Each case empties one reference in a running first day, raises one request and waits for the
// second morning.
TEST(CaptureMissingPieces, EachCaptureAndTheDaysEndGoOnPastAMissingReference) {
    // The first six cases each use a different request and empty a field of the watcher. The last
    // six all use the old woman's capture, so that nothing but the emptied piece differs: three
    // for the day's end, one for the house, two for the morning.
    const MissingCase cases[] = {
        {"her capture, the footsteps", &playerCaught::hexinaTakePlayer,
         [](MissingPiecesGame& w) { w.watcher().footstepScriptHolder = nullptr; }, "footstepScriptHolder"},
        {"his capture, the catcher's strike form", &playerCaught::granpaTakePlayer,
         [](MissingPiecesGame& w) { w.watcher().granpa = nullptr; }, "granpa"},
        {"the monster's capture, the joystick", &playerCaught::monsterTakePlayer,
         [](MissingPiecesGame& w) { w.watcher().joystick = nullptr; }, "joystick"},
        {"the fall, a hunter told to stand", &playerCaught::playerFallDead,
         [](MissingPiecesGame& w) { w.watcher().hexina = nullptr; }, "hexina"},
        {"the ghost's capture, the ghost", &playerCaught::duskmaidTakePlayer,
         [](MissingPiecesGame& w) { w.watcher().duskmaid = nullptr; }, "duskmaid"},
        {"the shot, the door system", &playerCaught::playerIsShot,
         [](MissingPiecesGame& w) { w.watcher().dooropener = nullptr; }, "dooropener"},
        {"the day's end, the ghost", &playerCaught::hexinaTakePlayer,
         [](MissingPiecesGame& w) { w.endOfDay().duskmaid = nullptr; }, "duskmaid"},
        {"the day's end, a hunter's eye", &playerCaught::hexinaTakePlayer,
         [](MissingPiecesGame& w) { w.endOfDay().hexinaEye = nullptr; }, "hexinaEye"},
        {"the day's end, the spawn point", &playerCaught::hexinaTakePlayer,
         [](MissingPiecesGame& w) { w.endOfDay().PlayerSpawnPosition_1 = nullptr; }, "PlayerSpawnPosition_1"},
        {"the house reset, a door", &playerCaught::hexinaTakePlayer,
         [](MissingPiecesGame& w) { w.house().door1 = nullptr; }, "door1"},
        {"the morning, the joystick's script", &playerCaught::hexinaTakePlayer,
         [](MissingPiecesGame& w) { w.morning().joystickScript = nullptr; }, "joystickScript"},
        {"the morning, the day's music", &playerCaught::hexinaTakePlayer,
         [](MissingPiecesGame& w) { w.morning().fadeMusicHolder = nullptr; }, "fadeMusicHolder"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case keeps the emptied field and the logged lines of one case out of
        // the next.
        MissingPiecesGame w;
        ASSERT_TRUE(w.loaded);
        ASSERT_TRUE(w.runUntil([&] { return w.morningOf(1.0f); }, 30.0));
        auto cellar = fixture::byFullPath(w, "CellarDoorFrame1/CellarDoor");
        ASSERT_TRUE(cellar);
        // Marked open first, because a door that had stayed locked all along would pass the tag
        // check below without any reset.
        cellar->tag = "innerdooropen";
        c.empty(w);
        // The member access in c.request binds tighter than the pointer-to-member operator, so
        // this sets the watcher's member that the case points to.
        w.watcher().*c.request = true;
        EXPECT_TRUE(w.runUntil([&] { return w.morningOf(2.0f); }, 40.0)) << "no second morning";
        // The next line dereferences the player, so a missing one has to end the test here.
        ASSERT_TRUE(w.find("Player")) << "left switched off";
        EXPECT_GT(w.find("Player")->get<FPSControllerNEW>()->forwardSpeed, 0.0f) << "he can walk again";
        EXPECT_FALSE(w.watcher().playerLostLife);
        EXPECT_FALSE(w.endOfDay().enDayStart) << "a later capture could never end a day";
        EXPECT_EQ(cellar->tag, "innerdoorlocked") << "the house is closed and relocked";
        // The space before and the bracket after hold the match to the whole field name: looking
        // for hexina is not satisfied by a line about hexinaEye.
        EXPECT_TRUE(w.logged(std::string(" ") + c.named + " (")) << "the log names what is missing";
        // The expected line is in the log, so the log cannot be required to be empty; instead each
        // line has to be about a missing reference.
        for (const auto& line : w.logs())
            EXPECT_NE(line.find("missing reference"), std::string::npos) << line;
    }
}
