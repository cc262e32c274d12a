#pragma once
// Clips come from the asset catalogue's "clips" section:
//   "doorOpen": { "length": 1.0, "wrap": "once" | "loop" | "hold",
//                 "curves": [ { "path": "Leaf", "property": "localEulerAngles", "keys": [[0, 0,0,0], [1,
//                 0,90,0]] } ], "events": [ { "time": 0.5, "op": "doorHalfOpen", "arg": 1 } ],
//                 "layer": 0, "name": "door" }
// "name" is the clip's name on the objects that list it, when it differs from the entry's key: two
// models can each have their own clip "shootGun" under two keys.
// A clip is immutable once read, so copies of a component share it.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Json.h"
#include "engine/content/Registry.h"
#include "engine/math/Math.h"

namespace engine {

class AssetCatalogue;

// once: stops at the end (the last pose stays); loop: wraps; hold: stays on the last pose and keeps playing.
enum class WrapMode { Once, Loop, Hold };

struct ClipCurve {
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };
    std::string path;  // child below the animated object, "" for the object itself
    Property property = Property::LocalPosition;
    std::vector<float> times;  // ascending
    std::vector<Vec3> values;
    Vec3 sample(float t) const;  // linear; clamped outside the keys
};

struct ClipEvent {
    float time = 0;
    std::string op;  // an operation registered on a component of the animated object
    Json arg;        // null when none
};

struct ClipData {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    int layer = 0;  // a play stops only the clips of its own layer
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  // by time
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::shared_ptr<const ClipData> data) : data_(std::move(data)) {}

    // Reads the clip `name` from the catalogue; throws FieldError saying what is missing or malformed.
    static AnimationClip load(const AssetCatalogue& assets, const std::string& name);
    // Reads a clip definition; throws FieldError naming the clip and the bad entry.
    static AnimationClip parse(const std::string& name, const Json& j);

    explicit operator bool() const { return data_ != nullptr; }
    const std::string& name() const;
    float length() const { return data_ ? data_->length : 0.0f; }
    WrapMode wrap() const { return data_ ? data_->wrap : WrapMode::Once; }
    int layer() const { return data_ ? data_->layer : 0; }
    const ClipData* data() const { return data_.get(); }
    const std::shared_ptr<const ClipData>& shared() const { return data_; }

private:
    std::shared_ptr<const ClipData> data_;
};

// A clip field is written as the clip's name, or null for none.
template <>
struct FieldCodec<AnimationClip> {
    static void read(AnimationClip& c, const Json& j, LoadContext& ctx);
    static Json write(const AnimationClip& c) { return c ? Json(c.name()) : Json(); }
};

}  // namespace engine
