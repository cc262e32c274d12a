#pragma once
// A particle emitter as state. Playing lasts while it emits (for `duration`, or for ever when it
// loops) and until the last particle's lifetime is over; stop ends it at once. It plays when its
// object is shown if playOnAwake is set, and stops when the object is hidden. It runs on scaled
// time, after the late frame.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    struct Emission {
        bool enabled = true;
    };

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;  // the longest a particle lives
    Emission emission;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    float time() const { return time_; }

    // A particle of this system hit `other`: the particle-hit hook runs on this object's behaviours
    // (told of `other`) and on `other`'s (told of this object).
    void reportHit(GameObject& other);

    static void describe(Schema<ParticleSystem>& s);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderModule;
    void advance(float dt);

    bool playing_ = false;
    float time_ = 0.0f;
};

// "emission": {"enabled": false}
template <>
struct FieldCodec<ParticleSystem::Emission> {
    static void read(ParticleSystem::Emission& e, const Json& j, LoadContext& ctx) {
        if (!j.is_object()) throw FieldError("expected {\"enabled\": true or false}, got " + jsonTypeName(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() != "enabled") throw FieldError("unknown key \"" + it.key() + "\" in emission");
            FieldCodec<bool>::read(e.enabled, *it, ctx);
        }
    }
    static Json write(const ParticleSystem::Emission& e) { return Json{{"enabled", e.enabled}}; }
};

}  // namespace engine
