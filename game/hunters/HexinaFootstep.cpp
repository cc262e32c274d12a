/*
 * Plays one random footstep clip for each call of step(), from the list that fits the surface
 * flags on this component.
 */
#include "game/hunters/HexinaFootstep.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shared/SettingsKeys.h"

void HexinaFootstep::describe(engine::Schema<HexinaFootstep>& s) {
    s.field("footstepHexina", &HexinaFootstep::footstepHexina)
        .field("footstepGrusHexina", &HexinaFootstep::footstepGrusHexina)
        .field("footstepWaterHexina", &HexinaFootstep::footstepWaterHexina)
        .field("walkGrus", &HexinaFootstep::walkGrus)
        .field("walkFloor", &HexinaFootstep::walkFloor)
        .field("walkWater", &HexinaFootstep::walkWater)
        .op("step", &HexinaFootstep::step);
}

void HexinaFootstep::step() {
    // In practice and with only the old man in the game she walks unheard.
    if (engine::settings().getInt(game::keys::kDifficulty) == 4 ||
        engine::settings().getInt(game::keys::kHunters) == 2)
        return;
    // Gravel is asked before water, and with neither flag set the floor list serves.
    const auto& clips = walkGrus ? footstepGrusHexina : walkWater ? footstepWaterHexina : footstepHexina;
    if (clips.empty()) {
        // The latch is shared by the three surfaces: the first empty list is logged, and later
        // steps stay silent without filling the log.
        if (!reportedEmpty_)
            engine::logError(gameObject().path() + "#HexinaFootstep: no footstep clips for this surface");
        reportedEmpty_ = true;
        return;
    }
    // The upper bound is exclusive: 4 clips give an index from 0 to 3.
    const int index = engine::random().range(0, static_cast<int>(clips.size()));
    get<engine::AudioSource>()->playOneShot(clips[index]);
}

ENGINE_REGISTER(HexinaFootstep);
