/*
 * Turns the JSON clip entries of the asset catalogue into checked clip data, and reads a curve's
 * value at a given time. A field's clip name goes through FieldCodec to load, which finds the
 * entry, and on to parse, which checks it piece by piece and throws a FieldError at the first
 * fault. Playback relies on the order set up here: sample searches key times that do not go down,
 * and the player walks events sorted by time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/content/AssetCatalogue.h"

namespace engine {

namespace {

// `what` names the spot being read, such as a clip's curves[0].keys[2]; callers lengthen it on the
// way down so that the message leads to the faulty value.
float number(const Json& j, const std::string& what) {
    if (!j.is_number() || !std::isfinite(j.get<double>()))
        throw FieldError(what + ": expected a number, got " + jsonTypeName(j));
    return j.get<float>();
}

ClipCurve::Property propertyNamed(const Json& j, const std::string& what) {
    if (j.is_string()) {
        const std::string p = j.get<std::string>();
        if (p == "localPosition") return ClipCurve::Property::LocalPosition;
        if (p == "localEulerAngles") return ClipCurve::Property::LocalEulerAngles;
        if (p == "localScale") return ClipCurve::Property::LocalScale;
    }
    throw FieldError(what + ": expected \"localPosition\", \"localEulerAngles\" or \"localScale\", got " +
                     (j.is_string() ? "\"" + j.get<std::string>() + "\"" : jsonTypeName(j)));
}

// Without this a misspelt optional key would pass unnoticed, and a clip with "layr" would keep the
// default layer. The callers make sure first that `o` is an object.
void checkKeys(const Json& o, std::initializer_list<const char*> known, const std::string& what) {
    for (auto it = o.begin(); it != o.end(); ++it)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            throw FieldError(what + ": unknown key \"" + it.key() + "\"");
}

ClipCurve parseCurve(const Json& j, const std::string& what) {
    if (!j.is_object()) throw FieldError(what + ": expected an object, got " + jsonTypeName(j));
    checkKeys(j, {"path", "property", "keys"}, what);
    ClipCurve c;
    if (auto p = j.find("path"); p != j.end()) {
        if (!p->is_string()) throw FieldError(what + ".path: expected a string, got " + jsonTypeName(*p));
        c.path = p->get<std::string>();
    }
    auto prop = j.find("property");
    if (prop == j.end()) throw FieldError(what + ": missing \"property\"");
    c.property = propertyNamed(*prop, what + ".property");
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty())
        throw FieldError(what + ".keys: expected a list of [t, x, y, z]");
    for (size_t i = 0; i < keys->size(); ++i) {
        const Json& k = (*keys)[i];
        const std::string kw = what + ".keys[" + std::to_string(i) + "]";
        if (!k.is_array() || k.size() != 4) throw FieldError(kw + ": expected [t, x, y, z]");
        const float t = number(k[0], kw);
        // Equal times are allowed and make a jump: with two inner keys at 1, sample approaches the
        // first value before 1 and returns the second at 1.
        if (!c.times.empty() && t < c.times.back()) throw FieldError(kw + ": key times must not go down");
        c.times.push_back(t);
        // Times and values grow together, so one index serves both lists in sample.
        c.values.emplace_back(number(k[1], kw), number(k[2], kw), number(k[3], kw));
    }
    return c;
}

}  // namespace

// Outside the keys the nearest end value holds, and a curve with no keys gives zero. Angles are
// interpolated as plain numbers, so keys of 0 and 360 degrees make a full turn, with 180 halfway.
Vec3 ClipCurve::sample(float t) const {
    if (times.empty()) return Vec3(0.0f);
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    // The first key later than t; the checks above keep it between 1 and the last index. For times
    // 0, 1, 3 and t = 2 it is 2, so the keys at 1 and 3 are mixed with f = 0.5.
    const size_t i = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    const float t0 = times[i - 1], t1 = times[i];
    const float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    return values[i - 1] + (values[i] - values[i - 1]) * f;
}

const std::string& AnimationClip::name() const {
    // A reference is returned, so an empty handle needs a string that outlives the call.
    static const std::string none;
    return data_ ? data_->name : none;
}

AnimationClip AnimationClip::parse(const std::string& name, const Json& j) {
    // Messages use the catalogue key even if the entry sets its own name, since the key is what
    // finds the entry.
    const std::string what = "clip \"" + name + "\"";
    if (!j.is_object()) throw FieldError(what + ": expected an object, got " + jsonTypeName(j));
    checkKeys(j, {"name", "length", "wrap", "layer", "curves", "events"}, what);
    auto d = std::make_shared<ClipData>();
    // Models can each have their own clip of one name: the entry's key tells them apart.
    d->name = name;
    if (auto n = j.find("name"); n != j.end()) {
        if (!n->is_string() || n->get<std::string>().empty())
            throw FieldError(what + ".name: expected a clip name, got " +
                             (n->is_string() ? std::string("\"\"") : jsonTypeName(*n)));
        d->name = n->get<std::string>();
    }
    auto len = j.find("length");
    if (len == j.end()) throw FieldError(what + ": missing \"length\"");
    d->length = number(*len, what + ".length");
    // Zero is allowed for clips that do not loop: a "once" clip of length 0 shows its pose in the
    // first frame and, at a positive speed, ends in the next.
    if (d->length < 0) throw FieldError(what + ".length: must not be negative");
    if (auto w = j.find("wrap"); w != j.end()) {
        const std::string s = w->is_string() ? w->get<std::string>() : std::string();
        if (s == "once")
            d->wrap = WrapMode::Once;
        else if (s == "loop")
            d->wrap = WrapMode::Loop;
        else if (s == "hold")
            d->wrap = WrapMode::Hold;
        else
            throw FieldError(what + ".wrap: expected \"once\", \"loop\" or \"hold\", got " +
                             (w->is_string() ? "\"" + s + "\"" : jsonTypeName(*w)));
    }
    if (auto l = j.find("layer"); l != j.end()) {
        // The type is tested before the value is read, and the range is compared as long long
        // before the narrowing to int below. A number written 2.0 is not an integer here and is
        // refused.
        if (!l->is_number_integer() || l->get<long long>() < 0 || l->get<long long>() > 1000)
            throw FieldError(what + ".layer: expected a whole number from 0 to 1000, got " +
                             (l->is_number() ? l->dump() : jsonTypeName(*l)));
        d->layer = l->get<int>();
    }
    // A loop of no length would never get anywhere.
    if (d->wrap == WrapMode::Loop && d->length <= 0)
        throw FieldError(what + ": a looping clip needs a length");
    if (auto cs = j.find("curves"); cs != j.end()) {
        if (!cs->is_array()) throw FieldError(what + ".curves: expected a list, got " + jsonTypeName(*cs));
        for (size_t i = 0; i < cs->size(); ++i)
            d->curves.push_back(parseCurve((*cs)[i], what + ".curves[" + std::to_string(i) + "]"));
    }
    if (auto es = j.find("events"); es != j.end()) {
        if (!es->is_array()) throw FieldError(what + ".events: expected a list, got " + jsonTypeName(*es));
        for (size_t i = 0; i < es->size(); ++i) {
            const Json& e = (*es)[i];
            const std::string ew = what + ".events[" + std::to_string(i) + "]";
            if (!e.is_object()) throw FieldError(ew + ": expected an object, got " + jsonTypeName(e));
            checkKeys(e, {"time", "op", "arg"}, ew);
            ClipEvent ev;
            auto t = e.find("time");
            if (t == e.end()) throw FieldError(ew + ": missing \"time\"");
            ev.time = number(*t, ew + ".time");
            // The length has to be read before this. Both ends are valid: an event at 0 fires with
            // the first pose of a forward start, one at the full length when the clip gets there.
            if (ev.time < 0 || ev.time > d->length)
                throw FieldError(ew + ".time: must lie within the clip (0 to " + std::to_string(d->length) +
                                 ")");
            auto op = e.find("op");
            if (op == e.end() || !op->is_string() || op->get<std::string>().empty())
                throw FieldError(ew + ".op: expected an operation name");
            ev.op = op->get<std::string>();
            // An explicit null counts as no argument, because fireEvents then passes a null
            // pointer.
            if (auto a = e.find("arg"); a != e.end()) ev.arg = *a;
            d->events.push_back(std::move(ev));
        }
        // Stable, so events of equal time keep the order of the list when played forward; backward
        // playback walks the list from its end and reverses them.
        std::stable_sort(d->events.begin(), d->events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return AnimationClip(std::move(d));
}

// Parses anew at each call, so two fields naming the same clip hold separate data.
AnimationClip AnimationClip::load(const AssetCatalogue& assets, const std::string& name) {
    const Json* j = assets.find("clips", name);
    if (!j) throw FieldError("no clip \"" + name + "\" in the asset catalogue's \"clips\"");
    return parse(name, *j);
}

void FieldCodec<AnimationClip>::read(AnimationClip& c, const Json& j, LoadContext& ctx) {
    // Null gives an empty handle, which the player passes over when it makes its states.
    if (j.is_null()) {
        c = AnimationClip();
        return;
    }
    if (!j.is_string()) throw FieldError("expected a clip name, got " + jsonTypeName(j));
    // If load throws, the assignment does not happen and c keeps its former clip.
    c = AnimationClip::load(ctx.assets(), j.get<std::string>());
}

}  // namespace engine
