/*
 * Advances the playing particle systems in each presentation phase, loads a scene's fog and light
 * maps from its settings, and answers for the quality level. ParticleSystem::play() adds to the
 * particle list, and the phase here clears it of finished or vanished systems.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void RenderModule::addParticles(ParticleSystem& p) {
    // A system stopped and played again before the next phase is still listed; a second entry
    // would advance it twice a frame.
    for (const auto& r : particles_)
        if (r.get() == &p) return;
    particles_.emplace_back(&p);
}

void RenderModule::presentationPhase(float dt) {
    for (const auto& r : particles_)
        if (ParticleSystem* p = r.get()) p->advance(dt);
    // Swept after advancing, so a system that ends in this step leaves at once.
    std::erase_if(particles_, [](const Ref<ParticleSystem>& r) { return !r || !r->isPlaying(); });
}

void RenderModule::sceneStarting(const std::string& name) {
    // Reset first, so a scene without render settings does not inherit the last scene's.
    fog = false;
    fogEndDistance = 300.0f;
    lightmaps.clear();
    const Json& settings = engine_.sceneSettings();
    auto it = settings.find("render");
    if (it == settings.end()) return;
    const std::string where = "scene " + name + ": settings.render";
    if (!it->is_object()) {
        logError(where + ": expected an object");
        return;
    }
    for (auto k = it->begin(); k != it->end(); ++k) {
        if (k.key() == "fog" && k->is_boolean()) {
            fog = k->get<bool>();
        } else if (k.key() == "fogEndDistance" && k->is_number()) {
            fogEndDistance = k->get<float>();
        } else if (k.key() == "lightmaps" && k->is_array()) {
            for (const auto& t : *k) {
                if (!t.is_string() || !engine_.assets().find("textures", t.get<std::string>())) {
                    logError(where + ".lightmaps: " + t.dump() + " is not a texture of assets.json");
                    continue;
                }
                lightmaps.push_back({Texture{t.get<std::string>()}});
            }
        } else {
            logError(where + "." + k.key() + ": unknown setting or wrong kind of value");
        }
    }
}

int RenderModule::qualityLevelCount() const {
    auto it = engine_.project().find("qualityLevels");
    if (it != engine_.project().end() && it->is_array() && !it->empty()) return static_cast<int>(it->size());
    return 2;
}

int RenderModule::qualityLevel() const {
    // Unset means the highest: with two levels, 1. A stored level is capped again in case the
    // count is now smaller.
    return qualityLevel_ < 0 ? qualityLevelCount() - 1 : std::min(qualityLevel_, qualityLevelCount() - 1);
}

void RenderModule::setQualityLevel(int level, bool) {
    // With three levels, 7 becomes 2 and -4 becomes 0, so a set level never returns to unset.
    qualityLevel_ = std::clamp(level, 0, qualityLevelCount() - 1);
}

RenderModule& renderSettings() {
    auto* m = current().module<RenderModule>();
    if (!m) throw std::logic_error("this engine has no render module");
    return *m;
}

}  // namespace engine
