#pragma once
// A template that brings its own baked light maps: when a copy is created they are appended to the
// scene's light-map list and its renderers are pointed at them.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class PrefabLightmapData : public engine::Behaviour {
public:
    struct RendererInfo {
        engine::Ref<engine::Renderer> renderer;
        int lightmapIndex = 0;  // into m_Lightmaps
        engine::Vec4 lightmapOffsetScale{1, 1, 0, 0};
    };

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<engine::Texture> m_Lightmaps;

    static void describe(engine::Schema<PrefabLightmapData>& s) {
        s.field("m_RendererInfo", &PrefabLightmapData::m_RendererInfo)
            .field("m_Lightmaps", &PrefabLightmapData::m_Lightmaps);
    }

protected:
    void awake() override;
};

// {"renderer": "@Path#Renderer", "lightmapIndex": 0, "lightmapOffsetScale": [1, 1, 0, 0]}
template <>
struct engine::FieldCodec<PrefabLightmapData::RendererInfo> {
    static void read(PrefabLightmapData::RendererInfo& r, const Json& j, LoadContext& ctx);
    static void remap(PrefabLightmapData::RendererInfo& r, const Remap& m) { m.apply(r.renderer); }
    static Json write(const PrefabLightmapData::RendererInfo& r) {
        return Json{{"renderer", writeReference(r.renderer.get())},
                    {"lightmapIndex", r.lightmapIndex},
                    {"lightmapOffsetScale", FieldCodec<Vec4>::write(r.lightmapOffsetScale)}};
    }
};
