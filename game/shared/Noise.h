#pragma once
// How a noise reaches the hunters: the alert, a group of writes into a hunter's public fields
// that tells it it heard something, and the marker, a copy of a stored template at the noise that
// tells it where to go. Every noise maker, trap and device goes through these.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace game {

class HunterBlackboard;

// Which of the five alert writes a maker performs; the ones it leaves out keep their values.
struct NoiseAlert {
    bool hear = true;          // hexinaHearObject = true
    bool endSearch = true;     // startTimerSearch = false
    bool stopLooking = true;   // HexinaSearching = false
    bool rearmLatch = true;    // resetSafeTimer = false
    bool restartTimer = true;  // timerSearch = 0
};
inline constexpr NoiseAlert kFullAlert{};
inline constexpr NoiseAlert kAlertKeepingSearchFlag{.stopLooking = false};
// A hunter whose latch an earlier noise set does not zero its safe timer again.
inline constexpr NoiseAlert kAlertKeepingLatch{.rearmLatch = false};
// The devices' three-write forms.
inline constexpr NoiseAlert kAlertHearEndAndStop{.rearmLatch = false, .restartTimer = false};
inline constexpr NoiseAlert kAlertHearEndAndRestart{.stopLooking = false, .rearmLatch = false};

// The writes, all in one go: nothing reads the fields between them.
void writeAlert(HunterBlackboard& hunter, const NoiseAlert& alert);
// The hunter component on a hunter's root object or below it; empty when there is none.
engine::Ref<HunterBlackboard> hunterBelow(const engine::Ref<engine::GameObject>& root);
// A root that is not there (that hunter's root is switched off) is passed over: the other hunter
// and the marker still get their noise.
void alertHunter(const engine::Ref<engine::GameObject>& root, const NoiseAlert& alert);
engine::Ref<engine::GameObject> findHexinaRoot();
engine::Ref<engine::GameObject> findGranpaRoot();

// "TempNavObjects(Clone)" -> "TempNavObjects(Clone)Old".
std::string oldMarkerName(std::string_view current);

// A rename handover that finds only a left-over "Old" marker removes it and then places a new
// one or not, by maker.
enum class OnlyOld { Clear, ClearAndPlace };

// What the immediate part of a handover did.
struct Handover {
    bool placed = false;  // this branch places a marker (it may still fail on a missing template)
    engine::Ref<engine::GameObject> marker;
    bool waits = false;          // the maker waits 0.5 s before its next step
    std::string destroyOldName;  // after the wait, the object then of this name goes
};

// Rename handover: the current marker takes the old name, the new copy is placed and, 0.5 s
// later (finishHandover), whatever then carries the old name is destroyed.
Handover renameHandover(const engine::Ref<engine::GameObject>& markerTemplate, std::string_view current,
                        const engine::Transform& at, OnlyOld onlyOld);
// Sweep handover: every "noiseobject" goes, then the copy is placed; a maker that swept waits.
Handover sweepHandover(const engine::Ref<engine::GameObject>& markerTemplate, const engine::Transform& at);
// Trap handover (the traps' and the clock's): as the rename handover, at once and without
// destroying the renamed marker; a left-over "Old" marker alone is removed and nothing is placed.
Handover trapHandover(const engine::Ref<engine::GameObject>& markerTemplate, std::string_view current,
                      const engine::Transform& at);
// The wait and the removal of the old marker, for a maker's routine to await.
engine::Routine finishHandover(Handover h);

}  // namespace game
