#include "app/bot/Promises.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/animation/Animation.h"
#include "engine/physics/Physics.h"

namespace bot {

namespace {

// The kinds that say something on screen changed: a control answering shows, hides or changes
// something, or moves the game on to a scene, a capture or an ending. A sound, a sight or a change
// of the time scale is an answer only when the press started it: the house hums and ticks all the
// time, and the option menu's close answers its own button, not a press under the menu.
const std::set<std::string>& answerKinds() {
    static const std::set<std::string> kinds = {"show",   "hide",    "text", "image", "scene",
                                                "ending", "capture", "ad",   "link"};
    return kinds;
}

std::string at3(const engine::Vec3& p) {
    char s[64];
    std::snprintf(s, sizeof s, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return s;
}

// Walls and floors: every layer the default rays see, but the player's own (8) and the hunters'
// and their volumes' (13).
constexpr int kSolid = engine::physics::kDefaultRaycastLayers & ~(1 << 8) & ~(1 << 13);

std::string seconds3(double t) {
    char s[32];
    std::snprintf(s, sizeof s, "%.3f", t);
    return s;
}

bool within(const engine::GameObject& o, const engine::GameObject& root) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// Whether `full` is `path`, or `path` under some parent (a platform that carries him makes him its
// child).
bool underAnyParent(const std::string& full, const std::string& path) {
    if (full.size() < path.size() || full.compare(full.size() - path.size(), path.size(), path) != 0)
        return false;
    return full.size() == path.size() || full[full.size() - path.size() - 1] == '/';
}

// Under a clip that is playing: a door leaf as it swings, a platform as it moves.
bool moving(const engine::GameObject& o) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (auto clip = t->gameObject().get<engine::Animation>(); clip && clip->isPlaying()) return true;
    return false;
}

// The first solid thing between `from` and `to` that the player's capsule would meet: a collider
// set to let him through (a curtain) is no wall for him.
std::optional<engine::RaycastHit> wallFor(const engine::GameObject& player, const engine::Vec3& from,
                                          const engine::Vec3& to) {
    auto* world = engine::physics::world();
    auto capsule = player.get<engine::CharacterController>();
    const engine::Vec3 way = to - from;
    const float length = engine::math::magnitude(way);
    if (!world || length <= 0) return std::nullopt;
    auto hits =
        engine::physics::raycastAll(from, way / length, length, kSolid, engine::QueryTriggers::Ignore);
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const auto& h : hits) {
        if (!h.gameObject || h.rigidbody || within(*h.gameObject, player) || !h.collider) continue;
        // A door leaf swinging over him is the leaf's move, not his.
        if (moving(*h.gameObject)) continue;
        if (capsule && (world->isCollisionIgnored(*h.collider, *capsule) ||
                        world->isLayerCollisionIgnored(h.gameObject->layer, player.layer)))
            continue;
        return h;
    }
    return std::nullopt;
}

}  // namespace

Rules bundledRules() {
    Rules r;
    r.plan = bundledHouse();
    r.hunters = {
        // Both strike from 3.5 m, from 4 m at a crouched or hidden player: the longer reach holds.
        {"hexinaTakePlayer",
         "HexinaParent/Hexina",
         "HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye",
         4.0f,
         {"Player"}},
        {"granpaTakePlayer",
         "GranpaParent/Granpa",
         "GranpaParent/Granpa/GranpaModel/GranpaEye",
         4.0f,
         {"Player", "Player/GranpaSeeRight/Player", "Player/GranpaSeeLeft/Player"}},
    };
    r.ghost = Rules::Ghost{"duskmaidTakePlayer",
                           "DuskmaidParent/Duskmaid",
                           "DuskmaidParent/Duskmaid/DuskmaidEyes",
                           {{"DuskmaidParent/Duskmaid/DuskmaidRight", "Player/DuskmaidSeeRight"},
                            {"DuskmaidParent/Duskmaid/DuskmaidLeft", "Player/DuskmaidSeeLeft"}},
                           0.8f,
                           25.0f};
    r.monster =
        Rules::Monster{"monsterTakePlayer", "MoatMonster", 7.0f, "vallgrav", "grus", {"MoatBankTrigger"}};
    r.shooter =
        Rules::Shooter{"playerIsShot", "GranpaParent/Granpa/GranpaModel/ShootPoint", "Player/PlayerSee"};
    r.fall = Rules::Fall{"playerFallDead", 0.35};
    r.otherCaptures = {"hexinaUnderBed", "granpaUnderBed"};
    // Each ending's steps as content/HOUSE.md gives its chain, by what the trace shows of each.
    r.chains = {
        {"gateEscape",
         {{"show", "ItemCanvas/Labels/shedkeyText"},
          {"show", "ItemCanvas/Labels/gencableText"},
          {"sound", "generatorStart"},
          {"show", "ItemCanvas/Labels/gatefuseText"},
          {"sound", "gateUnlock"},
          {"show", "ItemCanvas/Labels/bridgecrankText"},
          {"sound", "bridgeDown"},
          {"sound", "gateOpen"}}},
        {"trainEscape",
         {{"show", "ItemCanvas/Labels/electricswitchText"},
          {"show", "ItemCanvas/Labels/trainkeyText"},
          {"sound", "trainDoorOpen"},
          {"show", "ItemCanvas/Labels/acceleratorText"},
          {"sound", "trainDoorClose"}}},
        {"carEscape",
         {{"show", "CarPartsCanvas/SparkPlugText"},
          {"show", "CarPartsCanvas/ScrewText"},
          {"show", "CarPartsCanvas/FuelText"},
          {"show", "CarPartsCanvas/TopplockText"},
          {"show", "CarPartsCanvas/BatteryText"},
          {"show", "CarPartsCanvas/CarKeyText"}}},
    };
    return r;
}

Watch::Watch(engine::Engine& e, Rules rules) : e_(e), rules_(std::move(rules)) {
    e_.trace().addReader({"log", "show", "hide", "text", "image", "scene", "timescale", "ending", "capture",
                          "ad", "link", "sound", "sight"},
                         [this](const engine::TraceEvent& ev) { read(ev); });
}

engine::Ref<engine::GameObject> Watch::at(const std::string& path) {
    auto& kept = found_[path];
    if (kept && underAnyParent(kept->path(), path)) return kept;
    kept = {};
    // The object at that path, or else the one nearest the root that has it under another parent.
    size_t shortest = std::string::npos;
    for (const auto& o : e_.objects()) {
        const std::string full = o->path();
        if (full.size() < shortest && underAnyParent(full, path)) {
            kept = engine::Ref<engine::GameObject>(o.get());
            shortest = full.size();
            if (full.size() == path.size()) break;
        }
    }
    return kept;
}

engine::Ref<engine::GameObject> Watch::carried(const std::string& path) {
    if (auto o = at(path)) return o;
    const std::string tail = "/" + path;
    for (const auto& o : e_.objects()) {
        const std::string full = o->path();
        if (full.size() > tail.size() && full.compare(full.size() - tail.size(), tail.size(), tail) == 0)
            return engine::Ref<engine::GameObject>(o.get());
    }
    return {};
}

std::optional<Broken> Watch::broken(const std::string& promise, const std::string& what) const {
    return Broken{promise, e_.time().unscaledTime(), what};
}

void Watch::pressed(const std::string& control) {
    waiting_.push_back({e_.time().unscaledTime(), control, 0});
}

void Watch::dropped(engine::Ref<engine::GameObject> item) {
    if (!item ||
        std::any_of(drops_.begin(), drops_.end(), [&](const Drop& d) { return d.item.get() == item.get(); }))
        return;
    Drop d;
    d.item = item;
    d.name = item->name;
    d.since = d.still = e_.time().unscaledTime();
    d.last = item->transform().position();
    drops_.push_back(d);
}

void Watch::read(const engine::TraceEvent& ev) {
    if (fromTrace_) return;
    if (ev.kind == "log") {
        // The bot's own line that met a control gone with its scene is no fault of the game's.
        if (ev.detail.rfind("error: ", 0) == 0 && ev.detail.rfind("error: input script ", 0) != 0)
            fromTrace_ = broken("no-error", ev.detail);
        return;
    }
    if (answerKinds().count(ev.kind)) std::erase_if(waiting_, [&](const Press& w) { return w.at <= ev.t; });
    // In the world, the press's own frame starts the answer (a spray's cloud and hiss); a sound later
    // answers when its clip was not already sounding over and over before the press.
    if (ev.kind == "sound" || ev.kind == "sight" || ev.kind == "timescale")
        std::erase_if(waiting_,
                      [&](const Press& w) { return w.at <= ev.t && ev.t - w.at <= rules_.pressFrame; });
    if (ev.kind == "sound") {
        const auto last = heard_.find(ev.name);
        const double before = last == heard_.end() ? -1e9 : last->second;
        std::erase_if(waiting_, [&](const Press& w) { return w.at <= ev.t && before < w.at - 3.0; });
        heard_[ev.name] = ev.t;
    }
    if (ev.kind == "scene") {
        seen_.clear();
        captureAt_ = controlsGoneAt_ = -1;
        drops_.clear();
        handDropAt_ = -1;
        moatAlarm_ = false;
        hadPlayer_ = false;
        airborne_ = lastFall_ = 0;
        landedAt_ = -1;
        return;
    }
    if (ev.kind == "show" && ev.name == rules_.controls) captureAt_ = -1;
    if (ev.kind == "show" || ev.kind == "sound") {
        for (const auto& [ending, steps] : rules_.chains)
            for (const auto& s : steps)
                if (s.kind == ev.kind && ev.name.rfind(s.name, 0) == 0) seen_.insert(s.kind + " " + s.name);
        return;
    }
    if (ev.kind == "ending") {
        const auto chain = rules_.chains.find(ev.name);
        if (chain == rules_.chains.end()) return;
        for (const auto& s : chain->second)
            if (!seen_.count(s.kind + " " + s.name)) {
                fromTrace_ = broken("ending-chain", ev.name + " without its step \"" + s.kind + " " + s.name +
                                                        "\" before it");
                return;
            }
        return;
    }
    if (ev.kind != "capture") return;
    captureAt_ = ev.t;
    // What he held falls where he was caught; the things dropped before stay where they rest.
    if (auto drop = at(rules_.dropButton); drop && drop->activeInHierarchy() && handDropAt_ < 0) {
        handDropAt_ = ev.t;
        handDropBy_ = ev.name;
        bodiesBefore_.clear();
        for (auto* o : bodies()) bodiesBefore_.insert(o);
    }
    if (auto what = unfairCapture(ev.name)) fromTrace_ = broken("fair-catch", *what);
    moatAlarm_ = false;  // the day's end clears it
}

std::optional<std::string> Watch::unfairCapture(const std::string& name) {
    for (const auto& h : rules_.hunters)
        if (h.capture == name) return unfairCatch(h);
    // The tick that trips the request may come a step before the capture: her test then counts.
    if (rules_.ghost && rules_.ghost->capture == name) {
        const auto now = ghostPose();
        auto why = now ? unfairGaze(*rules_.ghost, *now) : std::optional<std::string>("she is not there");
        if (why && lastGhost_ && !unfairGaze(*rules_.ghost, *lastGhost_)) why.reset();
        if (why) return name + ": " + *why;
        return std::nullopt;
    }
    if (rules_.monster && rules_.monster->capture == name) {
        if (auto why = unfairSeizure(*rules_.monster)) return name + ": " + *why;
        return std::nullopt;
    }
    if (rules_.shooter && rules_.shooter->capture == name) {
        if (auto why = unfairShot(*rules_.shooter)) return name + ": " + *why;
        return std::nullopt;
    }
    if (rules_.fall && rules_.fall->capture == name) {
        // The landing may come in the capture's own frame, still uncounted.
        const double now = e_.time().unscaledTime();
        const double fell =
            std::max(airborne_ + e_.time().deltaTime(), now - landedAt_ < 1.0 ? lastFall_ : 0.0);
        if (fell > rules_.fall->hurt) return std::nullopt;
        char what[160];
        std::snprintf(what, sizeof what, "%s after %.2f s off the ground (a hard landing is after %.2f s)",
                      name.c_str(), fell, rules_.fall->hurt);
        return std::string(what);
    }
    if (rules_.otherCaptures.count(name)) return std::nullopt;
    return "a capture \"" + name + "\" that names no cause the game has";
}

// Where she and he stand for her test; none while she is away.
std::optional<Watch::GhostPose> Watch::ghostPose() {
    const auto& g = *rules_.ghost;
    auto body = at(g.body), eyes = at(g.eyes), player = at(rules_.player), camera = at(rules_.camera);
    if (!body || !eyes || !player || !camera || !body->activeInHierarchy()) return std::nullopt;
    GhostPose p{body->transform().position(),  eyes->transform().position(),   player->transform().position(),
                player->transform().forward(), camera->transform().position(), {}};
    for (const auto& [fromPath, toPath] : g.sightLines)
        if (auto from = at(fromPath), to = at(toPath); from && to)
            p.sightLines.emplace_back(from->transform().position(), to->transform().position());
    return p;
}

// Her gaze as her own decision tests it, from where she and he stood.
std::optional<std::string> Watch::unfairGaze(const Rules::Ghost& g, const GhostPose& p) {
    auto player = at(rules_.player);
    if (!player) return "he is not there";
    const engine::Vec3 toHer = p.eyes - p.camera;
    const float length = engine::math::magnitude(toHer);
    const float facing = length > 0 ? glm::dot(p.forward, toHer / length) : 1.0f;
    char what[160];
    if (!(facing > g.viewDot)) {
        std::snprintf(what, sizeof what, "she stood %.0f degrees off his view",
                      glm::degrees(std::acos(std::clamp(facing, -1.0f, 1.0f))));
        return std::string(what);
    }
    const float distance = engine::math::distance(p.player, p.body);
    if (!(distance < g.range)) {
        std::snprintf(what, sizeof what, "she stood %.2f m from him (sight %.0f m)", distance, g.range);
        return std::string(what);
    }
    std::string blocked;
    for (const auto& [from, to] : p.sightLines) {
        const auto hit = engine::physics::linecast(from, to);
        if (hit && hit->gameObject && within(*hit->gameObject, *player)) return std::nullopt;
        if (hit && hit->gameObject && blocked.empty()) blocked = hit->gameObject->path();
    }
    return blocked.empty() ? "her sight lines met nothing" : "her sight met " + blocked + " first";
}

std::optional<std::string> Watch::unfairSeizure(const Rules::Monster& m) {
    auto body = at(m.body), player = at(rules_.player);
    if (!body || !player) return "it is not there";
    float distance = engine::math::distance(player->transform().position(), body->transform().position());
    if (lastPlayer_)
        distance = std::min(distance, engine::math::distance(*lastPlayer_, body->transform().position()));
    char what[160];
    if (!(distance < m.reach)) {
        std::snprintf(what, sizeof what, "it seized him from %.2f m (reach %.0f m)", distance, m.reach);
        return std::string(what);
    }
    if (!moatAlarm_) return std::string("it seized him though he had not been in its water since the gravel");
    return std::nullopt;
}

std::optional<std::string> Watch::unfairShot(const Rules::Shooter& s) {
    // A platform that carries him takes him under it: he and his points keep their own paths below it.
    auto player = carried(rules_.player);
    if (!player) return "he is not there";
    auto muzzle = at(s.muzzle);
    if (!lastMuzzle_ && !muzzle) return "the muzzle is not there";
    const engine::Vec3 from = lastMuzzle_ ? *lastMuzzle_ : muzzle->transform().position();
    std::vector<engine::Vec3> targets;
    if (auto aim = carried(s.aim)) targets.push_back(aim->transform().position());
    if (auto camera = carried(rules_.camera)) targets.push_back(camera->transform().position());
    if (lastCamera_) targets.push_back(*lastCamera_);
    // His origin and his capsule's middle and ends, 0.1 m inside them: the camera may stand over
    // the capsule's top, and a shot over a zone round his body meets his head.
    std::vector<engine::Vec3> body = {engine::Vec3(0.0f)};
    if (auto cc = player->get<engine::CharacterController>()) {
        const engine::Vec3 middle = cc->center;
        const float end = std::max(0.0f, cc->height * 0.5f - 0.1f);
        body.insert(body.end(), {middle, middle + engine::Vec3(0, end, 0), middle - engine::Vec3(0, end, 0)});
    }
    for (const auto& b : body) {
        targets.push_back(player->transform().position() + b);
        if (lastPlayer_) targets.push_back(*lastPlayer_ + b);
    }
    float nearest = std::numeric_limits<float>::max();
    std::optional<engine::RaycastHit> blocked;
    for (const auto& to : targets) {
        const float length = engine::math::distance(from, to);
        nearest = std::min(nearest, length);
        if (length <= 0 || length > s.range) continue;
        const auto hit = engine::physics::raycast(from, (to - from) / length, s.range, s.mask);
        if (hit && hit->gameObject && within(*hit->gameObject, *player)) return std::nullopt;
        if (hit && hit->gameObject && !blocked) blocked = hit;
    }
    char what[200];
    if (!blocked) {
        std::snprintf(what, sizeof what, "shot from %.2f m (range %.0f m) from %s", nearest, s.range,
                      at3(from).c_str());
        return std::string(what);
    }
    return "shot through " + blocked->gameObject->path() + " at " + at3(blocked->point) + " from " +
           at3(from);
}

// The moat's alarm as his feet set it: up in its water or a waker's trigger, down on the gravel.
// A ray down from his middle, not an overlap test: Bullet's contact test reorders the contact
// manifolds it borrows, so that the next steps would report contacts in another order than a run
// nobody watches.
void Watch::keepMoatAlarm(const engine::GameObject& player) {
    if (!rules_.monster) return;
    engine::Vec3 body = player.transform().position();
    float down = 1.3f;
    if (auto cc = player.get<engine::CharacterController>()) {
        body += static_cast<engine::Vec3>(cc->center);
        down = cc->height * 0.5f + 0.3f;
    }
    bool wet = false, dry = false;
    for (const auto& h : engine::physics::raycastAll(body, {0, -1, 0}, down, engine::physics::kAllLayers,
                                                     engine::QueryTriggers::Collide)) {
        if (!h.gameObject || within(*h.gameObject, player)) continue;
        const auto& o = *h.gameObject;
        const auto& wakers = rules_.monster->wakers;
        if (o.compareTag(rules_.monster->wetTag) ||
            std::find(wakers.begin(), wakers.end(), o.name) != wakers.end())
            wet = true;
        else if (o.compareTag(rules_.monster->dryTag))
            dry = true;
    }
    if (wet)
        moatAlarm_ = true;
    else if (dry)
        moatAlarm_ = false;
}

void Watch::keepEyes() {
    for (const auto& h : rules_.hunters) {
        auto eye = at(h.eye);
        if (eye)
            lastEyes_[h.eye] = eye->transform().position();
        else
            lastEyes_.erase(h.eye);
    }
    auto camera = carried(rules_.camera);
    lastCamera_ = camera ? std::optional(camera->transform().position()) : std::nullopt;
    if (rules_.shooter) {
        auto muzzle = at(rules_.shooter->muzzle);
        lastMuzzle_ = muzzle ? std::optional(muzzle->transform().position()) : std::nullopt;
    }
    auto player = carried(rules_.player);
    lastPlayer_ = player ? std::optional(player->transform().position()) : std::nullopt;
    // Only poses here: a query between frames would change the run it watches.
    if (rules_.ghost) lastGhost_ = ghostPose();
}

std::optional<std::string> Watch::unfairCatch(const Rules::Hunter& h) {
    auto body = at(h.body), player = carried(rules_.player), camera = carried(rules_.camera);
    if (!body || !player || !camera) return std::nullopt;
    const auto kept = lastEyes_.find(h.eye);
    auto eyeNow = at(h.eye);
    const engine::Vec3 from = kept != lastEyes_.end() ? kept->second
                              : eyeNow                ? eyeNow->transform().position()
                                                      : body->transform().position();
    const engine::Vec3 to = camera->transform().position();
    // The strike reads a distance and a sight flag that may be a frame old: the nearer of the
    // camera's two places counts.
    float distance = engine::math::distance(from, to);
    if (lastCamera_) distance = std::min(distance, engine::math::distance(from, *lastCamera_));
    char what[200];
    if (!(distance < h.reach)) {
        std::snprintf(what, sizeof what, "%s from %.2f m (reach %.1f m) at %s", h.capture.c_str(), distance,
                      h.reach, at3(to).c_str());
        return std::string(what);
    }
    // As her sight casts: the first thing met is the point itself (by name), him, or her.
    std::optional<engine::RaycastHit> blocked;
    auto clear = [&](const engine::Vec3& at, const std::string& name) {
        const auto hit = engine::physics::linecast(from, at, rules_.sightMask);
        if (!hit || !hit->gameObject || hit->gameObject->name == name || within(*hit->gameObject, *player) ||
            within(*hit->gameObject, *body))
            return true;
        if (!blocked) blocked = hit;
        return false;
    };
    if (clear(to, camera->name)) return std::nullopt;
    for (const auto& path : h.sightPoints)
        if (auto point = carried(path); point && clear(point->transform().position(), point->name))
            return std::nullopt;
    // Her sight may have met him where he stood a frame ago, before his last step took him out of it.
    if (lastCamera_ && clear(*lastCamera_, camera->name)) return std::nullopt;
    if (lastPlayer_ && clear(*lastPlayer_, player->name)) return std::nullopt;
    return h.capture + " through " + blocked->gameObject->path() + " at " + at3(blocked->point) + " from " +
           at3(from);
}

std::optional<Broken> Watch::checkPlayer() {
    auto player = at(rules_.player);
    if (!player || !player->activeInHierarchy()) {
        hadPlayer_ = false;
        return std::nullopt;
    }
    engine::Vec3 body = player->transform().position();
    if (auto cc = player->get<engine::CharacterController>()) body += static_cast<engine::Vec3>(cc->center);
    if (!rules_.plan.inside(body, 1.0f))
        return broken("in-bounds", "the player at " + at3(body) + " is off the plan");
    if (hadPlayer_) {
        const float moved = engine::math::magnitude(body - lastBody_);
        // Every move is tried, however small: a creep of a few millimetres a frame adds up.
        if (moved > 0.0f && moved < rules_.teleport) {
            if (const auto hit = wallFor(*player, lastBody_, body))
                return broken("solid-walls", "the player went from " + at3(lastBody_) + " to " + at3(body) +
                                                 " through " + hit->gameObject->path());
            // What his feet stand in changes only as he walks, and then the world is queried anyway.
            keepMoatAlarm(*player);
        }
    }
    hadPlayer_ = true;
    lastBody_ = body;
    keepFall(*player);
    return std::nullopt;
}

void Watch::keepFall(const engine::GameObject& player) {
    auto cc = player.get<engine::CharacterController>();
    if (!cc) return;
    if (!cc->isGrounded()) {
        airborne_ += e_.time().deltaTime();
    } else if (airborne_ > 0) {
        lastFall_ = airborne_;
        landedAt_ = e_.time().unscaledTime();
        airborne_ = 0;
    }
}

// The things that fall: the root objects with a body of their own (a dropped thing is a copy of
// its template, placed at the root).
std::vector<engine::GameObject*> Watch::bodies() const {
    std::vector<engine::GameObject*> out;
    for (const auto& o : e_.objects())
        if (!o->transform().parent() && o->get<engine::Rigidbody>()) out.push_back(o.get());
    return out;
}

std::optional<Broken> Watch::findCaptureDrop() {
    if (handDropAt_ < 0) return std::nullopt;
    bool found = false;
    for (auto* o : bodies())
        if (!bodiesBefore_.count(o) && o->activeInHierarchy()) {
            dropped(engine::Ref<engine::GameObject>(o));
            found = true;
        }
    if (found) {
        handDropAt_ = -1;
        return std::nullopt;
    }
    if (e_.time().unscaledTime() - handDropAt_ <= rules_.captureDropWait) return std::nullopt;
    handDropAt_ = -1;
    return broken("item-kept", "the thing in hand at the " + handDropBy_ + " capture came down nowhere in " +
                                   std::to_string(static_cast<int>(rules_.captureDropWait)) + " s");
}

std::optional<Broken> Watch::checkDrops() {
    if (auto b = findCaptureDrop()) return b;
    const double now = e_.time().unscaledTime();
    auto camera = at(rules_.camera);
    auto take = at(rules_.takeButton);
    // Only a player with his controls can take a thing (not while caught, nor at the day's end).
    auto controls = at(rules_.controls);
    const bool playing = controls && controls->activeInHierarchy();
    for (auto& d : drops_) {
        if (!d.item || !d.item->activeInHierarchy()) continue;
        const engine::Vec3 p = d.item->transform().position();
        if (engine::math::magnitude(p - d.last) > 0.01f) {
            d.last = p;
            d.still = now;
            d.resting = false;
            continue;
        }
        if (!d.resting && now - d.still > 1.0) {
            d.resting = true;
            // Lost under the map, or somewhere no plan's ground is.
            if (!rules_.plan.inside(p, 0.5f) || p.y < rules_.itemFloorY)
                return broken("item-kept",
                              d.name + " came to rest at " + at3(p) + ", off every floor of the plan");
        }
        if (!d.resting || !camera || !playing) {
            d.lookedAt = 0;
            continue;
        }
        // Looked at: the view's ray meets it, as the game's own look does (it leaves out the
        // player's layer).
        const engine::Vec3 eye = camera->transform().position();
        const auto seen =
            engine::physics::raycast(eye, camera->transform().forward(), rules_.takeReach, ~(1 << 8));
        const bool looking = seen && seen->gameObject && within(*seen->gameObject, *d.item);
        const bool offered = take && take->activeInHierarchy();
        if (!looking || offered) {
            d.lookedAt = 0;
            continue;
        }
        d.lookedAt += e_.time().unscaledDeltaTime();
        if (d.lookedAt > 1.0)
            return broken("item-kept", "looked at " + d.name + " where it rests at " + at3(p) + " from " +
                                           at3(eye) + " for 1 s, and it was not offered again");
    }
    std::erase_if(drops_, [](const Drop& d) { return !d.item || !d.item->activeInHierarchy(); });
    return std::nullopt;
}

std::optional<Broken> Watch::frame() {
    if (fromTrace_) return fromTrace_;
    keepEyes();
    const double now = e_.time().unscaledTime();
    if (e_.time().timeScale() > 0)
        for (auto& w : waiting_) w.waited += e_.time().unscaledDeltaTime();
    if (!waiting_.empty() && waiting_.front().waited > rules_.answerWait)
        return broken("never-stuck", "pressed " + waiting_.front().control + " at " +
                                         seconds3(waiting_.front().at) + " and nothing answered in " +
                                         std::to_string(static_cast<int>(rules_.answerWait)) +
                                         " s of game time");
    if (captureAt_ >= 0 && now - captureAt_ > rules_.morningWait)
        return broken("never-stuck", "no controls came back " +
                                         std::to_string(static_cast<int>(rules_.morningWait)) +
                                         " s after the capture");
    if (e_.sceneName() != rules_.gameScene) return std::nullopt;
    auto controls = at(rules_.controls);
    if (controls && controls->activeInHierarchy()) {
        controlsGoneAt_ = -1;
    } else if (captureAt_ < 0) {
        if (controlsGoneAt_ < 0) controlsGoneAt_ = now;
        if (now - controlsGoneAt_ > rules_.controlsWait)
            return broken("never-stuck", "no controls for " +
                                             std::to_string(static_cast<int>(rules_.controlsWait)) +
                                             " s in the game");
    }
    if (auto b = checkPlayer()) return b;
    return checkDrops();
}

}  // namespace bot
