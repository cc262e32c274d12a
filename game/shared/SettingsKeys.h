#pragma once
// Keys of the persisted integer settings; every key reads as 0 when absent.
namespace game::keys {

inline constexpr char kDifficulty[] = "DifficultyData";    // 0 Easy, 1 Normal, 2 Hard, 3 Extreme, 4 Practice
inline constexpr char kHunters[] = "hexinagrampsboth";     // 0 both, 1 the old woman only, 2 the old man only
inline constexpr char kDuskmaidOnOff[] = "duskmaidOnOff";  // 0: the ghost plays
inline constexpr char kIntroOnOff[] = "introOnOff";        // 0: show the intro
inline constexpr char kMusicOnOff[] = "musikOnOff";        // 0: music on
inline constexpr char kNightmareOnOff[] = "NightMareOnOff";  // 1: nightmare mode
inline constexpr char kGraphSettings[] = "graphSettings";    // 0 high quality, 1 low
inline constexpr char kSensitivity[] = "SensSlideData";      // look sensitivity; 0 reads as 150
inline constexpr char kConsent[] = "GDPRoption";             // 0 until the advert consent is answered
inline constexpr char kFogOnOff[] = "fogOnOff";
inline constexpr char kTwoLocksOnOff[] = "twoLocksOnOff";

// The values of the two choices above that the game tests for.
inline constexpr int kDifficultyPractice = 4;
inline constexpr int kHuntersOnlyHexina = 1;
inline constexpr int kHuntersOnlyGranpa = 2;

// Counters kept by the day flow.
inline constexpr char kRandomLayout[] = "randomNR";            // the six-step item-layout cycle
inline constexpr char kGameOverScene[] = "GameOverSceneData";  // the three-step game-over cycle
inline constexpr char kTeddyInPlace[] = "teddyInPlace";        // ending variant

}  // namespace game::keys
