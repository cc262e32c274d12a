/*
 * Checks that each sound operation, called by name, plays the clip held in its own field, once and
 * at the holder's position. One table of operation and field pairs drives both the scene that
 * loadHub builds and the loop that calls the operations, so a new pair added there is set up and
 * tested together. Results are read from the engine's trace, which keeps growing, so the tests
 * that count or list sounds in the full scene clear it first. An operation that plays two clips,
 * repeated calls and a missing clip have checks of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/player/soundEffects.h"
#include "support/Fixture.h"

namespace {

// Operation -> the clip field it plays.
const std::vector<std::pair<std::string, std::string>> kOneShots = {
    {"playerCaught", "PCaught"},
    {"openExitDoor", "exitDoorOpen"},
    {"playerGetHit", "playerHit"},
    {"hukarSig", "hukaSig"},
    {"standUp", "stand"},
    {"underBed", "bedNer"},
    {"fromBed", "bedUpp"},
    {"CrossbowShoot", "taserGunShoot"},
    {"CrossbowLoad", "taserGunLoad"},
    {"CoffinIn", "inCoffin"},
    {"CoffinUt", "OutCoffin"},
    {"playerLandSound", "landSound"},
    {"playerLandBRSound", "landBRSound"},
    {"playerLandJumpSound", "landJumpSound"},
    {"playerFallFloor", "fallFloor"},
    {"GunShoot", "gunShot"},
    {"GunShootOpen", "gunShotOpen"},
    {"loadShotgun", "shotgunLoad"},
    {"emptyShotgun", "shotgunEmpty"},
    {"loadedPickup", "pickUpLoaded"},
    {"clickStartButton", "ClickStartButton"},
    {"landInWater", "plaskljud"},
    {"seePlayerNear", "seeplayerNear"},
    {"seePlayerFar", "seeplayerFar"},
    {"shootSlinshot", "shotslingshot"},
    {"loadSlingshot", "loadslingshot"},
};

// Every clip field gets a sound of its own name with "_snd" appended, so a swapped field shows.
void loadHub(fixture::World& w) {
    // Not in the table, because its operation plays two clips and would fail the check for exactly
    // one.
    std::vector<std::string> fields = {"PCaughtNightmare"};
    for (const auto& [op, field] : kOneShots) fields.push_back(field);
    std::string sounds, assigns;
    for (const auto& f : fields) {
        // For "stand" this adds "stand_snd": {"length": 0.5} here and ,"stand": "stand_snd" below.
        // The sounds need commas only between entries, while each assignment follows the "type"
        // field and so always starts with one.
        sounds += (sounds.empty() ? "" : ",") + ("\"" + f + "_snd\": {\"length\": 0.5}");
        assigns += ",\"" + f + "\": \"" + f + "_snd\"";
    }
    w.put("assets.json", "{\"sounds\": {" + sounds + "}}");
    w.load(R"({"objects": [{"name": "SoundHolder", "position": [1, 2, 3],
                "components": [{"type": "soundEffects")" +
           assigns + "}]}]}");
}

std::vector<std::string> soundsPlayed(const fixture::World& w) {
    std::vector<std::string> out;
    for (const auto& e : w.engine.trace().of("sound")) out.push_back(e.name);
    return out;
}

}  // namespace

TEST(SoundEffects, EachOperationPlaysItsClipOnceAtTheHolder) {
    fixture::World w;
    loadHub(w);
    auto hub = w.find("SoundHolder")->get<soundEffects>();
    for (const auto& [op, field] : kOneShots) {
        SCOPED_TRACE(op);
        w.engine.trace().clear();
        // ASSERT leaves the whole test, so an operation name the engine cannot invoke also ends
        // the loop; the scoped trace tells which one it was.
        ASSERT_TRUE(w.engine.invokeOperation(*hub, op));
        const auto played = w.engine.trace().of("sound");
        // Must be fatal, since played[0] is read next.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].name, field + "_snd");
        EXPECT_EQ(played[0].detail, "at (1.00, 2.00, 3.00)");
    }
}

TEST(SoundEffects, NightmareCaughtPlaysBothClipsAndRepeatsOverlap) {
    fixture::World w;
    loadHub(w);
    auto hub = w.find("SoundHolder")->get<soundEffects>();
    w.engine.trace().clear();
    hub->playerCaughtNightmare();
    // The order counts too: the ordinary clip comes first.
    EXPECT_EQ(soundsPlayed(w), (std::vector<std::string>{"PCaught_snd", "PCaughtNightmare_snd"}));

    w.engine.trace().clear();
    hub->playerGetHit();
    // Called again with no frame between, so the first sound cannot have finished, and both must
    // still be in the trace.
    hub->playerGetHit();
    EXPECT_EQ(soundsPlayed(w), (std::vector<std::string>{"playerHit_snd", "playerHit_snd"}));
}

TEST(SoundEffects, AnUnsetClipIsLoggedAndPlaysNothing) {
    fixture::World w;
    w.load(R"({"objects": [{"name": "SoundHolder", "components": [{"type": "soundEffects"}]}]})");
    w.find("SoundHolder")->get<soundEffects>()->landInWater();
    EXPECT_TRUE(soundsPlayed(w).empty());
    EXPECT_TRUE(w.logged("no clip"));
}
