/*
 * Reads the renderer records from scene data and, on awake, joins the object's own light maps to
 * the scene's list. The records count from 0 within m_Lightmaps, so awake shifts each index by the
 * length the list had before. A record with an index out of range is logged and skipped, and the
 * rest still apply.
 */
#include "game/house/PrefabLightmapData.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

// Keys may come in any order, and a missing one leaves its member as it was. An unknown key is an
// error.
void engine::FieldCodec<PrefabLightmapData::RendererInfo>::read(PrefabLightmapData::RendererInfo& r,
                                                                const Json& j, LoadContext& ctx) {
    if (!j.is_object()) throw FieldError("expected a renderer record, got " + jsonTypeName(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        try {
            if (it.key() == "renderer")
                FieldCodec<Ref<Renderer>>::read(r.renderer, *it, ctx);
            else if (it.key() == "lightmapIndex")
                FieldCodec<int>::read(r.lightmapIndex, *it, ctx);
            else if (it.key() == "lightmapOffsetScale")
                FieldCodec<Vec4>::read(r.lightmapOffsetScale, *it, ctx);
            else
                throw FieldError("unknown field");
        } catch (const FieldError& e) {
            // Puts the key in front, so the message tells which entry of the record failed.
            throw FieldError(it.key() + ": " + e.what());
        }
    }
}

void PrefabLightmapData::awake() {
    // Without records the light maps are not appended either.
    if (m_RendererInfo.empty()) return;
    auto& render = engine::renderSettings();
    // Must be taken before the append: with 3 maps already listed, a record's index 1 becomes 4.
    const int first = static_cast<int>(render.lightmaps.size());
    for (const auto& t : m_Lightmaps) render.lightmaps.push_back({t});
    for (size_t i = 0; i < m_RendererInfo.size(); ++i) {
        const auto& info = m_RendererInfo[i];
        // A record past this object's own light maps would point the renderer at another's.
        if (info.lightmapIndex < 0 || info.lightmapIndex >= static_cast<int>(m_Lightmaps.size())) {
            engine::logError(gameObject().path() + ": PrefabLightmapData.m_RendererInfo item " +
                             std::to_string(i) + ": lightmapIndex " + std::to_string(info.lightmapIndex) +
                             " is outside its " + std::to_string(m_Lightmaps.size()) +
                             " light maps; that renderer is left as it is");
            continue;
        }
        info.renderer->lightmapIndex = info.lightmapIndex + first;
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

ENGINE_REGISTER(PrefabLightmapData);
