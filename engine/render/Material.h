#pragma once
// Materials, textures and shaders as state. The asset catalogue lists them:
//
//   "shaders":   { "Standard": {}, "Transparent/VertexLit": {} },
//   "textures":  { "woodFloor": {}, "lightmap-0": {} },
//   "materials": { "Wood": { "shader": "Standard", "color": [1, 1, 1, 1], "mainTexture": "woodFloor",
//                            "floats": { "_Glossiness": 0.2 }, "renderQueue": 2000 } }
//
// Every material starts with the standard properties "_Color" (white), "_Glossiness" (0.5) and
// "_Metallic" (0). A renderer holds its own copy, so writing one renderer's material changes no other.
#include <map>
#include <optional>
#include <string>

#include "engine/content/Registry.h"
#include "engine/math/Math.h"

namespace engine {

struct Texture {
    std::string name;  // empty: none
    bool operator==(const Texture&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

struct Shader {
    std::string name;
    bool operator==(const Shader&) const = default;
    explicit operator bool() const { return !name.empty(); }
    // A shader of the catalogue by name; none (and a log line) when it has no such shader.
    static std::optional<Shader> find(const std::string& name);
};

class Material {
public:
    std::string name;
    Shader shader;
    int renderQueue = 2000;
    Texture mainTexture;
    Vec2 mainTextureOffset{0.0f};

    Material();

    Color color() const { return getColor("_Color"); }
    void setColor(const Color& c) { setColor("_Color", c); }
    bool hasProperty(const std::string& property) const;
    // An unknown property reads as zero.
    Color getColor(const std::string& property) const;
    void setColor(const std::string& property, const Color& c);
    float getFloat(const std::string& property) const;
    void setFloat(const std::string& property, float v);
    Texture getTexture(const std::string& property) const;
    void setTexture(const std::string& property, const Texture& t);

    // A material of the catalogue; throws FieldError naming what is wrong.
    static Material fromCatalogue(const std::string& name, const AssetCatalogue& assets);

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Texture> textures_;
};

template <>
struct FieldCodec<Texture> {
    static void read(Texture& t, const Json& j, LoadContext& ctx);
    static Json write(const Texture& t) { return t ? Json(t.name) : Json(); }
};

// A renderer's material is written as the name of a catalogue material.
template <>
struct FieldCodec<Material> {
    static void read(Material& m, const Json& j, LoadContext& ctx);
    static Json write(const Material& m) { return m.name; }
};

}  // namespace engine
