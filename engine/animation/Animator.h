#pragma once
// The state-machine player: plays states by name. Only the current state and the playback speed
// are kept; the first listed state is where it stands when its object becomes active.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Behaviour {
public:
    std::vector<std::string> states;
    float speed = 1.0f;

    // An unknown state is logged and ignored; the current state stays.
    void play(const std::string& state);
    // A name's id, the same in every run and build (32-bit FNV-1a).
    static int stringToHash(std::string_view name);
    const std::string& currentState() const { return current_; }
    bool hasState(const std::string& state) const;

    static void describe(Schema<Animator>& s) {
        s.field("states", &Animator::states).field("speed", &Animator::speed).op("play", &Animator::play);
    }

    Animator() = default;
    Animator(const Animator& o) : Behaviour(o), states(o.states), speed(o.speed) {}

protected:
    void onEnable() override;

private:
    std::string current_;
    std::set<std::string> reported_;
};

}  // namespace engine
