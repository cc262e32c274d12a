#pragma once
// Sounds come from the asset catalogue's "sounds" section: "doorOpen": { "length": 1.2 }.
// Nothing is decoded; a clip is its name and how long it sounds.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/content/Registry.h"

namespace engine {

class AssetCatalogue;

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds at pitch 1

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    // Reads the sound `name` from the catalogue; throws FieldError naming what is missing or malformed.
    static AudioClip load(const AssetCatalogue& assets, const std::string& name);
};

// A sound field is written as the sound's name, or null for none.
template <>
struct FieldCodec<AudioClip> {
    static void read(AudioClip& c, const Json& j, LoadContext& ctx);
    static Json write(const AudioClip& c) { return c ? Json(c.name) : Json(); }
};

// A volume: every write is clamped to 0..1, as the original platform did.
class Volume {
public:
    Volume(float v = 1.0f) : v_(clamp(v)) {}
    Volume& operator=(float v) {
        v_ = clamp(v);
        return *this;
    }
    operator float() const { return v_; }
    Volume& operator+=(float d) { return *this = v_ + d; }
    Volume& operator-=(float d) { return *this = v_ - d; }
    Volume& operator*=(float f) { return *this = v_ * f; }

private:
    static float clamp(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
    float v_;
};

inline std::ostream& operator<<(std::ostream& os, Volume v) {
    return os << static_cast<float>(v);
}

template <>
struct FieldCodec<Volume> {
    static void read(Volume& v, const Json& j, LoadContext& ctx) {
        float f = 1.0f;
        FieldCodec<float>::read(f, j, ctx);
        v = f;
    }
    static Json write(Volume v) { return static_cast<float>(v); }
};

}  // namespace engine
