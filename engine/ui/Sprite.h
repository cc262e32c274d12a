#pragma once
// A picture from the asset catalogue's "sprites" section, known by its name: two sprites are the
// same picture when they name the same asset.
#include <string>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/Registry.h"

namespace engine {

struct Sprite {
    std::string name;  // empty: no picture
    bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldCodec<Sprite> {
    static void read(Sprite& s, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            s = {};
            return;
        }
        if (!j.is_string()) throw FieldError("expected a sprite name, got " + jsonTypeName(j));
        const std::string name = j.get<std::string>();
        if (!ctx.assets().find("sprites", name))
            throw FieldError("no sprite \"" + name + "\" in assets.json \"sprites\"");
        s.name = name;
    }
    static Json write(const Sprite& s) { return s ? Json(s.name) : Json(); }
};

}  // namespace engine
