/*
 * Carries a noise to a hunter in two independent parts: alert writes into its blackboard, and a
 * marker placed at the noise. The three handovers differ in how they retire earlier markers, and
 * each returns a Handover saying what it did. A maker that must wait passes that record to
 * finishHandover, which does the delayed half. Markers are tracked by name or tag in the scene
 * alone, so no state is kept here between noises.
 */
#include "game/shared/Noise.h"

#include "engine/core/Api.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/Vocabulary.h"

namespace game {

void writeAlert(HunterBlackboard& hunter, const NoiseAlert& alert) {
    // Each flag only enables its write: a false one leaves the field as it was and never writes
    // the opposite value.
    if (alert.hear) hunter.hexinaHearObject = true;
    if (alert.endSearch) hunter.startTimerSearch = false;
    if (alert.stopLooking) hunter.HexinaSearching = false;
    if (alert.rearmLatch) hunter.resetSafeTimer = false;
    if (alert.restartTimer) hunter.timerSearch = 0.0f;
}

engine::Ref<HunterBlackboard> hunterBelow(const engine::Ref<engine::GameObject>& root) {
    // An absent root yields an empty reference, which alertHunter tests before it writes.
    if (!root) return {};
    // A hunter left out by the options is hidden below its root, so inactive ones count.
    return root->getInChildren<HunterBlackboard>(/*includeInactive=*/true);
}

void alertHunter(const engine::Ref<engine::GameObject>& root, const NoiseAlert& alert) {
    if (auto hunter = hunterBelow(root)) writeAlert(*hunter, alert);
}

engine::Ref<engine::GameObject> findHexinaRoot() {
    return engine::find(names::kHexinaParent);
}

engine::Ref<engine::GameObject> findGranpaRoot() {
    return engine::find(names::kGranpaParent);
}

std::string oldMarkerName(std::string_view current) {
    return std::string(current) + names::kOldMarkerSuffix;
}

namespace {

engine::Ref<engine::GameObject> place(const engine::Ref<engine::GameObject>& markerTemplate,
                                      const engine::Transform& at) {
    return engine::instantiate(markerTemplate, at.position(), at.rotation());
}

}  // namespace

Handover renameHandover(const engine::Ref<engine::GameObject>& markerTemplate, std::string_view current,
                        const engine::Transform& at, OnlyOld onlyOld) {
    const std::string old = oldMarkerName(current);
    Handover h;
    if (auto marker = engine::find(current)) {
        // The rename comes before the new copy is placed, so a later search for the current name
        // does not return this marker.
        marker->name = old;
        h.placed = true;
        h.waits = true;
        h.destroyOldName = old;
    } else if (auto left = engine::find(old)) {
        engine::destroy(left);
        // The old marker is already gone here, so waits stays false. With Clear, placed stays
        // false too and marker stays empty.
        h.placed = onlyOld == OnlyOld::ClearAndPlace;
    } else {
        h.placed = true;
    }
    if (h.placed) h.marker = place(markerTemplate, at);
    return h;
}

Handover sweepHandover(const engine::Ref<engine::GameObject>& markerTemplate, const engine::Transform& at) {
    Handover h;
    // The list is taken before the copy exists, so the copy survives its own sweep.
    const auto markers = engine::findAllWithTag(tags::kNoiseObject);
    for (const auto& marker : markers) engine::destroy(marker);
    // Taken from the list, not the scene, which soon holds the new copy. destroyOldName stays
    // empty, so finishHandover waits but destroys nothing.
    h.waits = !markers.empty();
    h.placed = true;
    h.marker = place(markerTemplate, at);
    return h;
}

Handover trapHandover(const engine::Ref<engine::GameObject>& markerTemplate, std::string_view current,
                      const engine::Transform& at) {
    Handover h = renameHandover(markerTemplate, current, at, OnlyOld::Clear);
    // The renamed marker stays until a rename handover of a maker removes it.
    h.waits = false;
    // Cleared along with waits, so the record no longer names a marker to destroy.
    h.destroyOldName.clear();
    return h;
}

// The record is taken by value so that the routine still owns it after the wait.
engine::Routine finishHandover(Handover h) {
    if (!h.waits) co_return;
    co_await engine::seconds(0.5f);
    // Looked up only now, by name, so this may be a different object from the one renamed.
    if (!h.destroyOldName.empty()) engine::destroy(engine::find(h.destroyOldName));
}

}  // namespace game
