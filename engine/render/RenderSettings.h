#pragma once
// The scene-wide and application-wide render state. The fog and the light maps belong to a scene
// and come from its file's settings:
//
//   "settings": { "render": { "fog": true, "fogEndDistance": 300, "lightmaps": ["lightmap-0"] } }
//
// The quality level, the target frame rate, the vertical-sync count and the screen's refresh rate
// belong to the application and survive scene loads.
// The quality levels are project.json "qualityLevels" (names, lowest first; two when absent).
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace engine {

struct LightmapData {
    Texture color;
    bool operator==(const LightmapData&) const = default;
};

class ParticleSystem;

class RenderModule : public Module {
public:
    explicit RenderModule(Engine& e) : engine_(e) {}
    void presentationPhase(float dt) override;
    // Before the scene's objects wake, so that what they add to the light-map list is kept.
    void sceneStarting(const std::string& name) override;

    bool fog = false;
    float fogEndDistance = 300.0f;
    std::vector<LightmapData> lightmaps;
    int targetFrameRate = -1;    // -1: the platform's default
    int vSyncCount = 1;          // frames shown per screen refresh; 0 lets targetFrameRate rule
    int screenRefreshRate = 60;  // of the screen's current resolution; a desktop build sets it

    int qualityLevel() const;
    int qualityLevelCount() const;
    // Clamped into the project's levels.
    void setQualityLevel(int level, bool applyExpensiveChanges = true);

private:
    friend class ParticleSystem;
    void addParticles(ParticleSystem& p);

    Engine& engine_;
    std::vector<Ref<ParticleSystem>> particles_;
    int qualityLevel_ = -1;  // -1: the highest, until set
};

// The current engine's render state; throws std::logic_error when it has none.
RenderModule& renderSettings();

}  // namespace engine
