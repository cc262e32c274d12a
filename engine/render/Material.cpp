/*
 * Turns JSON from the asset catalogue into materials and textures, and stores a material's
 * properties by name. The field codecs and Material::fromCatalogue share the two small parsers at
 * the top, so a texture name read from JSON is checked against the catalogue whichever way it
 * arrives. Failures there travel outwards as FieldError, while Shader::find logs and returns
 * nothing instead. The main texture lives in its own field, and the by-name calls redirect
 * "_MainTex" to it.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/content/AssetCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Null means no texture and gives an empty name; a string must be listed in the catalogue.
Texture catalogueTexture(const Json& j, const AssetCatalogue& assets) {
    if (j.is_null()) return {};
    if (!j.is_string()) throw FieldError("expected a texture name, got " + jsonTypeName(j));
    const std::string name = j.get<std::string>();
    if (!assets.find("textures", name))
        throw FieldError("no texture \"" + name + "\" in assets.json \"textures\"");
    return {name};
}

Color colorOf(const Json& j) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw FieldError("expected a colour [r, g, b] or [r, g, b, a], got " + jsonTypeName(j));
    // Alpha starts at 1, so [1, 0, 0] becomes (1, 0, 0, 1).
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw FieldError("expected a colour of numbers");
        v[i] = j[i].get<float>();
    }
    return {v[0], v[1], v[2], v[3]};
}
}  // namespace

std::optional<Shader> Shader::find(const std::string& name) {
    Engine* e = Engine::current();
    // Without a current engine there is no catalogue to ask, so the name counts as not found.
    if (e && e->assets().find("shaders", name)) return Shader{name};
    logError("shader \"" + name + "\" not found in assets.json \"shaders\"");
    return std::nullopt;
}

Material::Material() {
    colors_["_Color"] = Color{};
    floats_["_Glossiness"] = 0.5f;
    floats_["_Metallic"] = 0.0f;
}

bool Material::hasProperty(const std::string& p) const {
    // "_MainTex" is present even when no texture is set, since it is a field and not a map entry.
    return colors_.count(p) || floats_.count(p) || textures_.count(p) || p == "_MainTex";
}

Color Material::getColor(const std::string& p) const {
    auto it = colors_.find(p);
    // The fallback is spelled out because a default Color is white.
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

void Material::setColor(const std::string& p, const Color& c) {
    colors_[p] = c;
}

float Material::getFloat(const std::string& p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(const std::string& p, float v) {
    floats_[p] = v;
}

Texture Material::getTexture(const std::string& p) const {
    if (p == "_MainTex") return mainTexture;
    auto it = textures_.find(p);
    return it == textures_.end() ? Texture{} : it->second;
}

void Material::setTexture(const std::string& p, const Texture& t) {
    if (p == "_MainTex")
        mainTexture = t;
    else
        textures_[p] = t;
}

// Keys left out keep the constructor's defaults. "color" and a "_Color" under "colors" write the
// same entry, as do "mainTexture" and a "_MainTex" under "textures"; the one visited later wins.
Material Material::fromCatalogue(const std::string& name, const AssetCatalogue& assets) {
    const Json* j = assets.find("materials", name);
    if (!j) throw FieldError("no material \"" + name + "\" in assets.json \"materials\"");
    if (!j->is_object()) throw FieldError("material \"" + name + "\" must be an object");
    Material m;
    m.name = name;
    try {
        for (auto it = j->begin(); it != j->end(); ++it) {
            const std::string& k = it.key();
            static const char* const kKeys[] = {"shader", "color",  "mainTexture", "renderQueue",
                                                "floats", "colors", "textures"};
            // Unknown keys stop here, so the chain below has no final else; a new key needs both a
            // place in kKeys and a branch.
            if (std::find(std::begin(kKeys), std::end(kKeys), k) == std::end(kKeys))
                throw FieldError("unknown key \"" + k + "\"");
            // Every message names the key at fault.
            try {
                if (k == "shader") {
                    if (!it->is_string()) throw FieldError("expected a shader name");
                    if (!assets.find("shaders", it->get<std::string>()))
                        throw FieldError("no shader \"" + it->get<std::string>() +
                                         "\" in assets.json \"shaders\"");
                    m.shader.name = it->get<std::string>();
                } else if (k == "color") {
                    m.setColor(colorOf(*it));
                } else if (k == "mainTexture") {
                    m.mainTexture = catalogueTexture(*it, assets);
                } else if (k == "renderQueue") {
                    // A number written with a fraction, such as 2000.0, is refused too.
                    if (!it->is_number_integer()) throw FieldError("expected a whole number");
                    m.renderQueue = it->get<int>();
                } else if (k == "floats" || k == "colors" || k == "textures") {
                    if (!it->is_object()) throw FieldError("expected an object of named properties");
                    for (auto p = it->begin(); p != it->end(); ++p) {
                        if (k == "floats") {
                            if (!p->is_number()) throw FieldError("\"" + p.key() + "\": expected a number");
                            m.setFloat(p.key(), p->get<float>());
                        } else if (k == "colors") {
                            m.setColor(p.key(), colorOf(*p));
                        } else {
                            m.setTexture(p.key(), catalogueTexture(*p, assets));
                        }
                    }
                }
            } catch (const FieldError& e) {
                // Each level adds its prefix, giving for example: material "Wood": "floats":
                // "_Glossiness": expected a number.
                throw FieldError("\"" + k + "\": " + e.what());
            }
        }
    } catch (const FieldError& e) {
        throw FieldError("material \"" + name + "\": " + e.what());
    }
    return m;
}

void FieldCodec<Texture>::read(Texture& t, const Json& j, LoadContext& ctx) {
    t = catalogueTexture(j, ctx.assets());
}

void FieldCodec<Material>::read(Material& m, const Json& j, LoadContext& ctx) {
    // Null is refused here, unlike for a texture. The target is assigned only once the whole
    // material has parsed, so a failure there leaves it as it was.
    if (!j.is_string()) throw FieldError("expected a material name, got " + jsonTypeName(j));
    m = Material::fromCatalogue(j.get<std::string>(), ctx.assets());
}

}  // namespace engine
