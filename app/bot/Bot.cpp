#include "app/bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/bot/Way.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/UiModule.h"

namespace bot {

namespace {

bool named(const engine::GameObject& o, const char* part) {
    return o.name.find(part) != std::string::npos;
}

const char* const kDifficultyToggles = "Canvas/OptionsPanel/Difficulty/";
const char* const kHunterDropdown = "Canvas/OptionsPanel/ChooseEnemy/HunterDropdown";

std::string inQuotes(const std::string& s) {
    std::string q(1, '"');
    q += s;
    q += '"';
    return q;
}

// The start room, walled all round but for its door on the south side.
bool inStartRoom(const engine::Vec3& p) {
    return p.x > -2 && p.x < 2 && p.z > -2 && p.z < 2;
}

}  // namespace

std::optional<std::string> bundledEnding(const std::string& errand) {
    if (errand == "car") return "carEscape";
    if (errand == "gate") return "gateEscape";
    if (errand == "train") return "trainEscape";
    if (errand == "none") return "";
    return std::nullopt;
}

std::optional<std::string> bundledDifficulty(const std::string& name) {
    for (const char* d : {"Easy", "Normal", "Hard", "Extreme", "Practice"}) {
        std::string lower = d;
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        if (name == lower) return kDifficultyToggles + std::string(d) + "Toggle";
    }
    return std::nullopt;
}

std::optional<int> bundledHunters(const std::string& name) {
    const char* const names[] = {"both", "woman", "man"};
    for (int i = 0; i < 3; ++i)
        if (name == names[i]) return i;
    return std::nullopt;
}

Bot::Bot(engine::Engine& e, Watch& watch, uint64_t seed, std::string source, Choices fixed)
    : e_(e),
      watch_(watch),
      rng_(seed),
      plan_(watch.rules().plan),
      fixed_(std::move(fixed)),
      source_(std::move(source)),
      seed_(seed) {
    // The two header lines script() puts first.
    lines_ = 2;
}

std::string Bot::script(const std::string& runner, const std::string& end) const {
    const std::string seed = std::to_string(seed_);
    return "# played by hexbot with seed " + seed + "; replay with\n#   " + runner + " --seed " + seed +
           " --script " + source_ + " --stop " + end + "\n" + script_;
}

engine::Ref<engine::GameObject> Bot::at(const std::string& path) const {
    return watch_.at(path);
}

// One line of input, from the next frame on, as the replay's script has it at that line.
void Bot::send(const std::string& line, double wait) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f ", std::ceil((now() + 0.02) * 1000.0) / 1000.0);
    const std::string text = t + line;
    engine::InputScript parsed;
    if (engine::parseInputScript(text, parsed, source_) || parsed.events.empty()) return;
    parsed.events.front().line = ++lines_;
    script_ += text + "\n";
    ++actions_;
    if (auto* in = e_.module<engine::InputModule>())
        in->setScript(std::make_unique<engine::InputScriptPlayer>(e_, std::move(parsed)));
    until_ = now() + wait;
}

// The controls a finger can reach: shown, answering, and on top where they lie (a menu laid over
// the game covers its buttons).
std::vector<Bot::Control> Bot::shownControls() const {
    auto* ui = e_.module<engine::UiModule>();
    auto onTop = [&](const engine::GameObject& o) {
        if (!ui) return true;
        auto hit = ui->hitTest(engine::uiRect(o).center());
        for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
            if (&t->gameObject() == &o) return true;
        return false;
    };
    std::vector<Control> out;
    for (engine::GameObject* root : e_.roots()) {
        for (auto& b : root->getAllInChildren<engine::Button>())
            if (b->isInteractable() && !named(b->gameObject(), "Quit") && onTop(b->gameObject()))
                out.push_back({&b->gameObject(), Control::Button});
        for (auto& d : root->getAllInChildren<engine::Dropdown>())
            if (d->isInteractable())
                out.push_back({&d->gameObject(), Control::Dropdown, static_cast<int>(d->options.size())});
        // Held controls: a handler of its own under a graphic that takes the finger (the lock's
        // pick, the pump, the winch), not the pad or the swipe area, which he walks and looks with.
        for (auto& g : root->getAllInChildren<engine::Graphic>()) {
            engine::GameObject& o = g->gameObject();
            if (o.get<engine::Selectable>() || o.get<engine::TouchPad>() || named(o, "Joystick") ||
                named(o, "Swipe"))
                continue;
            const bool handles = std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
                return dynamic_cast<const engine::PointerHandler*>(c.get()) != nullptr;
            });
            if (handles && onTop(o)) out.push_back({&o, Control::Hold});
        }
        for (auto& t : root->getAllInChildren<engine::Toggle>())
            if (t->isInteractable()) out.push_back({&t->gameObject(), Control::Toggle});
    }
    return out;
}

void Bot::pressSome(const std::vector<Control>& shown) {
    if (shown.empty()) return;
    const Control& c = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng_)];
    const std::string path = inQuotes(c.object->path());
    if (c.kind == Control::Dropdown) {
        send("select " + path + " " +
                 std::to_string(std::uniform_int_distribution<int>(0, std::max(0, c.options - 1))(rng_)),
             uniform(0.2, 1.0));
        return;
    }
    if (c.kind == Control::Toggle) {
        send("select " + path + (chance(0.5) ? " 1" : " 0"), uniform(0.2, 1.0));
        return;
    }
    watch_.pressed(c.object->path());
    // A held control is held as long as the longest hold asks (the lock gives after 10 s).
    if (c.kind == Control::Hold || named(*c.object, "Hold"))
        send("hold " + path + " for " + std::to_string(chance(0.7) ? 10.5 : uniform(0.5, 4.0)), 0.3);
    else
        send("press " + path, uniform(0.3, 1.5));
    if (named(*c.object, "Drop")) {
        dropAt_ = now();
        beforeDrop_.clear();
        for (const auto& o : e_.objects())
            if (o->get<engine::Rigidbody>()) beforeDrop_.emplace_back(o.get());
    }
}

engine::Vec3 Bot::body() const {
    auto p = at(watch_.rules().player);
    return p ? p->transform().position() : engine::Vec3(0.0f);
}

bool Bot::keptFixed(const engine::GameObject& control) const {
    const std::string path = control.path();
    return (fixed_.difficulty && path.rfind(kDifficultyToggles, 0) == 0) ||
           (fixed_.hunters && path == kHunterDropdown);
}

bool Bot::fixMenu() {
    // A ticked difficulty no longer answers a tap, so an interactable one is not the chosen one yet.
    if (fixed_.difficulty) {
        auto o = at(*fixed_.difficulty);
        auto toggle = o && o->activeInHierarchy() ? o->get<engine::Toggle>() : engine::Ref<engine::Toggle>();
        if (toggle && toggle->isInteractable() && !toggle->isOn()) {
            send("press " + inQuotes(*fixed_.difficulty), uniform(0.2, 0.8));
            return true;
        }
    }
    // Shown only where the difficulty leaves the choice (not in practice, locked in extreme).
    if (fixed_.hunters) {
        auto o = at(kHunterDropdown);
        auto dropdown =
            o && o->activeInHierarchy() ? o->get<engine::Dropdown>() : engine::Ref<engine::Dropdown>();
        if (dropdown && dropdown->isInteractable() && dropdown->value() != *fixed_.hunters) {
            send("select " + inQuotes(kHunterDropdown) + " " + std::to_string(*fixed_.hunters),
                 uniform(0.2, 0.8));
            return true;
        }
    }
    return false;
}

void Bot::playMenu() {
    if (fixMenu()) return;
    auto shown = shownControls();
    std::erase_if(shown, [&](const Control& c) { return keptFixed(*c.object); });
    if (shown.empty()) {
        until_ = now() + 0.5;
        return;
    }
    // The way on (play, start, continue, accept, skip) more often than the rest, so that games
    // are played, and every other control now and then.
    std::vector<Control> onward;
    for (const auto& c : shown)
        if (c.kind == Control::Button &&
            (named(*c.object, "Play") || named(*c.object, "Start") || named(*c.object, "Continue") ||
             named(*c.object, "Accept") || named(*c.object, "Skip") || named(*c.object, "Back")))
            onward.push_back(c);
    pressSome(!onward.empty() && chance(0.6) ? onward : shown);
}

// Hunted as a player knows it: a hunter near, in his view, and nothing between.
bool Bot::hunted(bool byEar) const {
    auto camera = at(watch_.rules().camera);
    if (!camera) return false;
    const engine::Vec3 eye = camera->transform().position();
    const engine::Vec3 ahead = camera->transform().forward();
    for (const auto& h : watch_.rules().hunters) {
        auto hunter = at(h.body);
        if (!hunter || !hunter->activeInHierarchy()) continue;
        const engine::Vec3 her = hunter->transform().position() + engine::Vec3(0, 1.45f, 0);
        const engine::Vec3 d = her - eye;
        const float far = engine::math::magnitude(d);
        // Close behind him he hears her steps; farther off he must see her.
        if (byEar && far > 1e-3f && far < 8.0f) return true;
        if (far > 14.0f || far < 1e-3f || glm::dot(d / far, ahead) < 0.5f) continue;
        const auto hit = engine::physics::linecast(eye, her, ~((1 << 2) | (1 << 8)));
        if (!hit || !hit->gameObject) return true;
        for (const engine::Transform* t = &hit->gameObject->transform(); t; t = t->parent())
            if (&t->gameObject() == hunter.get()) return true;
    }
    return false;
}

bool Bot::hideAway(bool hasControls) {
    if (hide_ < 0) {
        if (!hasControls || now() < nextHideRoll_) return false;
        nextHideRoll_ = now() + 3.0;
        // Going about an errand he minds only what he sees; wandering, what he hears close by too.
        const bool errand = chain_ >= 0 && now() >= restUntil_;
        if (!hunted(!errand)) return false;
        const engine::Vec3 p = body();
        float best = 70.0f;
        int nearest = -1;
        std::vector<int> close;
        // Across the grounds, a bed or coffin or else a volume, as the seed has it.
        const bool byButton = chance(0.5);
        for (size_t i = 0; i < plan_.hides.size(); ++i) {
            const float d = std::hypot(plan_.hides[i].x - p.x, plan_.hides[i].z - p.z);
            if (d < 12.0f) close.push_back(static_cast<int>(i));
            if (d < best && (errand || plan_.hides[i].walkIn != byButton)) {
                best = d;
                nearest = static_cast<int>(i);
            }
        }
        // One of the hiding places close by is mostly taken; the nearest across the grounds now and then.
        if (nearest < 0 || !chance(!close.empty() && !errand ? 0.8 : 0.4)) return false;
        hide_ = close.empty() || errand
                    ? nearest
                    : close[std::uniform_int_distribution<size_t>(0, close.size() - 1)(rng_)];
        hidden_ = false;
        hideSince_ = now();
    }
    const Errand& h = plan_.hides[static_cast<size_t>(hide_)];
    const std::string control = h.controls.empty() ? std::string() : h.controls.front();
    if (!hidden_) {
        // Caught or shut out on the way (a capture takes the controls): another time.
        if (!hasControls || now() - hideSince_ > 45.0) {
            hide_ = -1;
            return false;
        }
        if (!goTo(h.x, h.z, h.near)) return true;
        if (!control.empty() && !shownNow(control)) {
            until_ = now() + 0.25;
            return true;
        }
        if (!control.empty()) {
            watch_.pressed(control);
            send("press \"" + control + "\"", 0.5);
        }
        hidden_ = true;
        hideSince_ = now();
        hideUntil_ = now() + uniform(4.0, 25.0);
        return true;
    }
    if (h.walkIn) {
        // In a volume he keeps his pad; it goes only with a capture or the day's end.
        if (!hasControls) {
            hide_ = -1;
            return false;
        }
        return comeOutWhenDone(control, true);
    }
    // In it he has no pad; the pad back means he is out (a capture, the morning) or never got in.
    if (hasControls && now() - hideSince_ > 2.0) {
        hide_ = -1;
        return false;
    }
    return comeOutWhenDone(control, false);
}

bool Bot::comeOutWhenDone(const std::string& control, bool newPlace) {
    if (now() < hideUntil_) {
        until_ = now() + 0.5;
        return true;
    }
    hide_ = -1;
    if (newPlace) goal_ = -1;
    if (control.empty() || !shownNow(control)) return false;
    watch_.pressed(control);
    send("press \"" + control + "\"", 0.8);
    return true;
}

void Bot::newGoal() {
    const engine::Vec3 p = body();
    goal_ = std::uniform_int_distribution<int>(0, static_cast<int>(plan_.places.size()) - 1)(rng_);
    // Shut in the room he wakes in, he mostly works at what is in there.
    if (inStartRoom(p) && chance(0.7)) goal_ = std::uniform_int_distribution<int>(0, 2)(rng_);
    const Place& g = plan_.places[goal_];
    route_ = inStartRoom(p) && !inStartRoom({g.x, 0, g.z}) ? std::vector<int>{0} : std::vector<int>{};
    if (!inStartRoom({g.x, 0, g.z})) {
        auto r = plan_.route(p.x, p.z, g.x, g.z);
        route_.insert(route_.end(), r.begin(), r.end());
    }
    arrived_ = false;
    looks_ = 0;
    progressAt_ = now();
    bestLeft_ = 1e9f;
}

// One push of the pad toward (x, z) from where he stands and faces; true once he is there.
bool Bot::walkToward(float x, float z, float near) {
    auto player = at(watch_.rules().player);
    if (!player) return false;
    const engine::Vec3 p = player->transform().position();
    const engine::Vec3 way(x - p.x, 0.0f, z - p.z);
    const float left = engine::math::magnitude(way);
    if (left < near) return true;
    if (left < bestLeft_ - 0.3f) {
        bestLeft_ = left;
        progressAt_ = now();
    }
    const engine::Vec3 dir = way / left;
    const engine::Vec3 ahead =
        engine::math::normalized(engine::math::projectOnPlane(player->transform().forward(), {0, 1, 0}));
    const engine::Vec3 side =
        engine::math::normalized(engine::math::projectOnPlane(player->transform().right(), {0, 1, 0}));
    const float yaw = engine::math::signedAngle(ahead, dir, {0, 1, 0});
    // He looks where he walks, now and then, so that what he passes comes into his view.
    if (std::abs(yaw) > 35.0f && chance(0.5)) {
        char line[96];
        std::snprintf(line, sizeof line, "swipe SwipeArea %.1f 0 over 0.15",
                      std::clamp(yaw * 4.0f, -700.0f, 700.0f));
        send(line, 0.05);
        return false;
    }
    const double push = std::clamp(left / 6.0, 0.1, 0.5);
    char line[96];
    std::snprintf(line, sizeof line, "joystick Joystick %.3f %.3f for %.3f", glm::dot(dir, side),
                  glm::dot(dir, ahead), push);
    send(line, 0.02);
    return false;
}

// One swipe toward `target`; true once the view is on it.
bool Bot::lookAt(const engine::Vec3& target) {
    auto camera = at(watch_.rules().camera);
    if (!camera) return true;
    const engine::Vec3 want = engine::math::normalized(target - camera->transform().position());
    const engine::Vec3 nowDir = camera->transform().forward();
    const float yaw = engine::math::signedAngle(engine::math::projectOnPlane(nowDir, {0, 1, 0}),
                                                engine::math::projectOnPlane(want, {0, 1, 0}), {0, 1, 0});
    const float pitch = engine::math::kRad2Deg * (std::asin(std::clamp(want.y, -1.0f, 1.0f)) -
                                                  std::asin(std::clamp(nowDir.y, -1.0f, 1.0f)));
    if (std::abs(yaw) < 1.5f && std::abs(pitch) < 1.5f) return true;
    char line[96];
    std::snprintf(line, sizeof line, "swipe SwipeArea %.1f %.1f over 0.1",
                  std::clamp(yaw * 4.0f, -700.0f, 700.0f), std::clamp(pitch * 8.0f, -500.0f, 500.0f));
    send(line, 0.05);
    return false;
}

bool Bot::shownNow(const std::string& control) const {
    auto o = watch_.at(control);
    if (!o || !o->activeInHierarchy()) return false;
    const auto shown = shownControls();
    return std::any_of(shown.begin(), shown.end(), [&](const Control& c) { return c.object == o.get(); });
}

// Whether the world shows `done`: terms joined by '&', alternatives by '|'.
bool Bot::holds(const std::string& done) {
    auto term = [&](const std::string& t) {
        if (t == "never") return false;
        if (t == "out") return !inStartRoom(body());
        const size_t colon = t.find(':');
        const std::string kind = t.substr(0, colon), rest = t.substr(colon + 1);
        const size_t eq = rest.find('=');
        auto o = watch_.at(rest.substr(0, eq));
        if (kind == "gone") return !o || !o->activeInHierarchy();
        if (kind == "active") return o && o->activeInHierarchy();
        if (kind == "tag") return o && o->tag == rest.substr(eq + 1);
        if (kind == "untag") return o && o->tag != rest.substr(eq + 1);
        return false;
    };
    size_t from = 0;
    while (from <= done.size()) {
        size_t bar = done.find('|', from);
        if (bar == std::string::npos) bar = done.size();
        const std::string alt = done.substr(from, bar - from);
        bool all = true;
        size_t a = 0;
        while (all && a <= alt.size()) {
            size_t amp = alt.find('&', a);
            if (amp == std::string::npos) amp = alt.size();
            all = term(alt.substr(a, amp - a));
            a = amp + 1;
        }
        if (all) return true;
        from = bar + 1;
    }
    return false;
}

std::vector<engine::Vec3> Bot::stuckSpots() const {
    std::vector<engine::Vec3> out;
    for (const auto& s : stuckSpots_) out.push_back(s.spot);
    return out;
}

bool Bot::goTo(float x, float z, float near) {
    const engine::Vec3 p = body();
    if (std::hypot(x - p.x, z - p.z) < near) return true;
    std::erase_if(stuckSpots_, [&](const StuckSpot& s) { return now() - s.at > 90.0; });
    // Stalled (a corner the mesh cuts finer than his body, a door leaf, a hunter): the spot ahead
    // is remembered, and he backs off to a way round it, as a player turns and tries beside it.
    if (engine::math::distance(p, stuckFrom_) > 0.5f) {
        stuckFrom_ = p;
        stuckAt_ = now();
    } else if (now() - stuckAt_ > 3.0) {
        stuckAt_ = now();
        planAt_ = -1;
        const engine::Vec3 toward = corners_.empty() ? engine::Vec3(x, p.y, z) : corners_.front();
        engine::Vec3 ahead(toward.x - p.x, 0.0f, toward.z - p.z);
        const float length = engine::math::magnitude(ahead);
        const engine::Vec3 spot = length > 1e-3f ? p + ahead / length * std::min(length, 0.6f) : p;
        stuckSpots_.push_back({spot, now()});
        if (stuckSpots_.size() > 32) stuckSpots_.erase(stuckSpots_.begin());
        // A door shown before him is opened first (a door leaf, the wardrobe that shut him in).
        if (now() - doorAt_ > 6.0) {
            for (const auto& c : shownControls()) {
                const std::string path = c.object->path();
                if (c.kind == Control::Button && named(*c.object, "Door") && !named(*c.object, "Car")) {
                    doorAt_ = now();
                    watch_.pressed(path);
                    send("press " + inQuotes(path), 0.8);
                    return false;
                }
            }
        }
        roundBy_ = wayRound(p, {x, 0.0f, z}, stuckSpots());
        if (roundBy_.empty()) {
            char line[96];
            std::snprintf(line, sizeof line, "joystick Joystick %.2f %.2f for %.2f", uniform(-1, 1),
                          uniform(-1, 1), uniform(0.3, 0.9));
            send(line, 0.05);
            return false;
        }
    }
    while (!roundBy_.empty() && std::hypot(roundBy_.front().x - p.x, roundBy_.front().z - p.z) < 0.35f) {
        roundBy_.erase(roundBy_.begin());
        planAt_ = -1;
    }
    if (!roundBy_.empty()) {
        walkToward(roundBy_.front().x, roundBy_.front().z, 0.3f);
        return false;
    }
    if (planAt_ < 0 || now() - planAt_ > 2.0 || std::hypot(planX_ - x, planZ_ - z) > 0.1f) {
        corners_.clear();
        if (auto path = engine::calculatePath(p, {x, 0.0f, z}); path && path->corners.size() > 1)
            corners_.assign(path->corners.begin() + 1, path->corners.end());
        planAt_ = now();
        planX_ = x;
        planZ_ = z;
        // The mesh's way past a spot he stuck at lately: round it at once, not into it again.
        engine::Vec3 from = p;
        for (const auto& c : corners_) {
            if (passes(stuckSpots(), from, c)) {
                roundBy_ = wayRound(p, {x, 0.0f, z}, stuckSpots());
                break;
            }
            from = c;
        }
        if (!roundBy_.empty()) return false;
    }
    while (corners_.size() > 1 && std::hypot(corners_.front().x - p.x, corners_.front().z - p.z) < 0.4f)
        corners_.erase(corners_.begin());
    // The last corner is the mesh's nearest to the spot; the spot itself may lie off it (a zone).
    if (corners_.size() <= 1) return walkToward(x, z, near);
    walkToward(corners_.front().x, corners_.front().z, 0.3f);
    return false;
}

int Bot::firstErrand() {
    if (chain_ < 0) return -1;
    const Chain& chain = plan_.chains[static_cast<size_t>(chain_)];
    for (size_t i = 0; i < chain.errands.size(); ++i)
        if (!holds(chain.errands[i].done)) return static_cast<int>(i);
    return -1;
}

bool Bot::pursue() {
    const Chain& chain = plan_.chains[static_cast<size_t>(chain_)];
    const int first = firstErrand();
    if (first < 0) return false;
    if (first != errand_) {
        errand_ = first;
        errandSince_ = pressedAt_ = now();
        pressIndex_ = 0;
        looks_ = 0;
    }
    // An errand that will not come right is left for a while, as a player wanders off and comes back.
    if (now() - errandSince_ > 150.0) {
        errand_ = -1;
        restUntil_ = now() + uniform(20, 60);
        return false;
    }
    const Errand& er = chain.errands[static_cast<size_t>(first)];
    // A press the thing keeps answering with the same hint (the key he no longer has) is not
    // pressed on: he goes off a while and comes back.
    if (er.controls.size() == 1 && pressIndex_ >= 4) {
        errand_ = -1;
        restUntil_ = now() + uniform(15, 40);
        return false;
    }
    float x = er.x, z = er.z;
    std::optional<engine::Vec3> look = er.look;
    if (!er.seek.empty()) {
        auto thing = at(er.seek);
        if (!thing) return false;
        const engine::Vec3 p = thing->transform().position();
        x = p.x;
        z = p.z;
        look = p;
    }
    if (!goTo(x, z, er.near)) return true;
    // A step's push carries him up to 0.6 m on, so he may come to stand on a small thing he walked
    // to (the coin on the floor): no look reaches under his feet, so he steps off it first.
    if (look && look->y < body().y) {
        const engine::Vec3 me = body();
        engine::Vec3 off(me.x - look->x, 0.0f, me.z - look->z);
        const float under = engine::math::magnitude(off);
        if (under < 0.3f) {
            off = under > 1e-3f ? off / under : engine::Vec3(1, 0, 0);
            walkToward(look->x + off.x * 0.7f, look->z + off.z * 0.7f, 0.1f);
            return true;
        }
    }
    if (look && looks_++ < 30 && !lookAt(*look)) return true;
    if (er.controls.empty()) {
        until_ = now() + 0.2;
        return true;
    }
    const std::string& want = er.controls[pressIndex_ % er.controls.size()];
    if (shownNow(want)) {
        watch_.pressed(want);
        if (er.hold > 0)
            send("hold \"" + want + "\" for " + std::to_string(er.hold), 0.3);
        else
            send("press \"" + want + "\"", er.wait);
        ++pressIndex_;
        pressedAt_ = now();
        return true;
    }
    // One of a row of controls that does not show (the engine's start once it runs) is passed over.
    if (er.controls.size() > 1 && now() - pressedAt_ > er.wait + 2.0) {
        ++pressIndex_;
        pressedAt_ = now();
    }
    // Not on screen yet: a look round the thing again, as a thumb does.
    if (looks_ > 30) looks_ = 0;
    until_ = now() + 0.25;
    return true;
}

void Bot::playGame() {
    auto controls = at(watch_.rules().controls);
    // Looked for only when a choice needs them: the walk between places does not.
    std::optional<std::vector<Control>> found;
    auto shown = [&]() -> const std::vector<Control>& {
        if (!found) found = shownControls();
        return *found;
    };
    // Without his controls (the intro, a capture, a day's end, a hiding place) he waits, and now
    // and then presses whatever is shown all the same.
    const bool hasControls = controls && controls->activeInHierarchy();
    if (hideAway(hasControls)) return;
    if (!hasControls) {
        const int first = chain_ >= 0 && now() >= restUntil_ ? firstErrand() : -1;
        if (first >= 0 &&
            plan_.chains[static_cast<size_t>(chain_)].errands[static_cast<size_t>(first)].seated && pursue())
            return;
        if (!shown().empty() && chance(0.3))
            pressSome(shown());
        else
            until_ = now() + uniform(0.3, 1.5);
        return;
    }
    // What fell from his hand, found among the bodies that were not there before the drop.
    if (dropAt_ >= 0 && now() - dropAt_ > 0.3) {
        for (const auto& o : e_.objects()) {
            if (!o->activeInHierarchy() || !o->get<engine::Rigidbody>()) continue;
            const bool before = std::any_of(beforeDrop_.begin(), beforeDrop_.end(),
                                            [&](const auto& r) { return r.get() == o.get(); });
            if (!before) {
                watch_.dropped(engine::Ref<engine::GameObject>(o.get()));
                break;
            }
        }
        dropAt_ = -1;
    }
    const bool pursuing = chain_ >= 0 && now() >= restUntil_;
    // Random moments: away to the background and back, any control on screen.
    if (chance(pursuing ? 0.001 : 0.004)) {
        send("pause", uniform(0.2, 3.0));
        paused_ = true;
        return;
    }
    if (pursuing && pursue()) return;
    if (!shown().empty() && chance(0.04)) {
        // The option menu's way back to the menu ends the game: seldom.
        std::vector<Control> some;
        for (const auto& c : shown())
            if (!named(*c.object, "Option") || chance(0.1)) some.push_back(c);
        pressSome(some);
        return;
    }
    // A dropped thing at rest is walked to and looked at, to take it again.
    for (const auto& d : watch_.drops()) {
        if (!d.resting || !d.item || now() - d.since > 40.0) continue;
        const engine::Vec3 p = d.item->transform().position();
        const engine::Vec3 me = body();
        if (std::hypot(p.x - me.x, p.z - me.z) > 1.2f) {
            if (std::hypot(p.x - me.x, p.z - me.z) < 8.0f && now() - progressAt_ < 4.0) {
                walkToward(p.x, p.z);
                return;
            }
            continue;
        }
        if (!lookAt(p)) return;
        for (const auto& c : shown())
            if (named(*c.object, "PickUp") && chance(0.5)) {
                pressSome({c});
                return;
            }
        until_ = now() + 0.3;
        return;
    }
    if (goal_ < 0 || now() - progressAt_ > 5.0) newGoal();
    const Place& g = plan_.places[goal_];
    if (!arrived_) {
        while (!route_.empty()) {
            const Waypoint& w = plan_.waypoints[route_.front()];
            if (!walkToward(w.x, w.z)) return;
            route_.erase(route_.begin());
            bestLeft_ = 1e9f;
            progressAt_ = now();
        }
        // A step short of it, to look at it within reach.
        if (!walkToward(g.x, g.z, 1.1f)) return;
        arrived_ = true;
    }
    // There: look at the thing, press what it brings on screen, then on to the next.
    if (looks_++ < 12 && !lookAt({g.x, g.y, g.z})) return;
    // What the thing brings on screen first; the controls that are always there (crouch, spray,
    // options) now and then.
    std::vector<Control> near, thing;
    for (const auto& c : shown()) {
        if (named(*c.object, "Option")) continue;
        near.push_back(c);
        if (!named(*c.object, "Hukar") && !named(*c.object, "Spray")) thing.push_back(c);
    }
    if (!thing.empty() && chance(0.8)) near = thing;
    if (!near.empty() && chance(0.8)) pressSome(near);
    if (chance(0.3))
        goal_ = -1;
    else
        until_ = std::max(until_, now() + 0.3);
    if (goal_ >= 0 && looks_ > 16) goal_ = -1;
}

void Bot::think() {
    auto* in = e_.module<engine::InputModule>();
    if ((in && in->scriptRunning()) || now() < until_) return;
    if (paused_) {
        paused_ = false;
        send("resume", 0.2);
        return;
    }
    // Each game, by chance, goes after one ending's chain.
    if (e_.sceneName() != sceneSeen_) {
        sceneSeen_ = e_.sceneName();
        chain_ = -1;
        errand_ = -1;
        stuckSpots_.clear();
        roundBy_.clear();
        const bool game = sceneSeen_ == watch_.rules().gameScene;
        if (game && fixed_.ending) {
            for (size_t i = 0; i < plan_.chains.size(); ++i)
                if (plan_.chains[i].ending == *fixed_.ending) chain_ = static_cast<int>(i);
        } else if (game && !plan_.chains.empty() && chance(0.5)) {
            chain_ = std::uniform_int_distribution<int>(0, static_cast<int>(plan_.chains.size()) - 1)(rng_);
        }
    }
    if (e_.sceneName() == watch_.rules().gameScene)
        playGame();
    else
        playMenu();
}

}  // namespace bot
