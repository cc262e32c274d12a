/*
 * Builds the two lists from the same constants the lookups use, so a renamed constant changes both
 * together.
 */
#include "game/shared/LookedUp.h"

#include "game/hunters/HuntersideVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace game {

std::vector<std::string> lookedUpNames() {
    // The fixed names come first; the loop below then appends one entry for each element of
    // kPlankaVind, so that array can grow without an edit here.
    std::vector<std::string> out = {names::kPlayer,           names::kPlayerSpawn,
                                    names::kGameController,   names::kMainCamera,
                                    names::kObjectResetPoint, names::kObjectSpawnpointVallgrav,
                                    names::kHexinaParent,     names::kGranpaParent,
                                    names::kCrowParent,       names::kSubwayRobotParent,
                                    names::kTicketRoomWindow};
    for (const char* plank : hunterside::names::kPlankaVind) out.emplace_back(plank);
    return out;
}

std::vector<std::string> lookedUpTags() {
    return {tags::kPlayer, tags::kNoiseObject};
}

}  // namespace game
