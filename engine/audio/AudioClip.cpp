/*
 * Turns a catalogue entry or a field's JSON value into a sound, throwing FieldError on the first
 * thing that does not fit. The field reader resolves names through the same load, so a clip read
 * from content has passed its checks.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/AssetCatalogue.h"

namespace engine {

AudioClip AudioClip::load(const AssetCatalogue& assets, const std::string& name) {
    const Json* j = assets.find("sounds", name);
    if (!j) throw FieldError("no sound \"" + name + "\" in the asset catalogue's \"sounds\"");
    const std::string what = "sound \"" + name + "\"";
    if (!j->is_object()) throw FieldError(what + ": expected an object, got " + jsonTypeName(*j));
    // A misspelt key is reported by name here, before the missing "length" it would otherwise
    // cause.
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.key() != "length") throw FieldError(what + ": unknown key \"" + it.key() + "\"");
    auto len = j->find("length");
    if (len == j->end()) throw FieldError(what + ": missing \"length\"");
    if (!len->is_number() || !std::isfinite(len->get<double>()) || len->get<double>() < 0)
        throw FieldError(what + ".length: expected a number of seconds, not negative");
    return AudioClip{name, len->get<float>()};
}

void FieldCodec<AudioClip>::read(AudioClip& c, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
        c = AudioClip();
        return;
    }
    if (!j.is_string()) throw FieldError("expected a sound name, got " + jsonTypeName(j));
    // Assigned only once load returns, so a failed read leaves the field's old value.
    c = AudioClip::load(ctx.assets(), j.get<std::string>());
}

}  // namespace engine
