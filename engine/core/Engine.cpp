/*
 * Runs the game's objects through their whole life: content is read, scenes and copies are built,
 * hooks are called frame by frame, and what is destroyed is freed. step sets the order of a frame
 * and leaves destruction and scene changes to its end. Behaviours enter the lists through enlist,
 * and mayRun puts the started and enabled ones on a ready list per phase, sorted by rank, which
 * dispatchPhase walks. Hooks can change these lists during a walk, so delist blanks entries and
 * marks the list stale for a later walk to compact. teardown calls the last hooks and marks a
 * tree; purgeReleased frees it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <unordered_map>

#include "engine/content/SceneBuilder.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The engine the free functions act on. The constructor, step and both immediate scene loads set
// it, so with two engines alive the one that last did any of these is current.
Engine* g_current = nullptr;

// %g keeps six significant digits and drops trailing zeros, so 1.0f reads "1" and 0.25f reads
// "0.25" in the log and the trace.
std::string formatFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

Engine* Engine::current() {
    return g_current;
}

// For callers that cannot go on without an engine: it throws where Engine::current returns null.
Engine& current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine::Engine() : content_(std::make_unique<MemoryContent>()), scheduler_(*this) {
    g_current = this;
    // Unscaled time, so the trace clock still advances while the time scale is 0.
    trace_.setClock([this] { return time_.unscaledTime(); });
    settings_.onWrite = [this](const std::string& key, int value) {
        trace_.emit("setting", key + "=" + std::to_string(value));
    };
}

Engine::~Engine() {
    // Hooks of what is left still see this engine as current.
    g_current = this;
    // Kept roots go too. Objects are torn down and freed before the modules are cleared, so
    // destroy hooks still run with every module in place.
    for (GameObject* r : roots()) teardown(*r, true);
    purgeReleased();
    settings_.flush();
    scheduler_.dropAll();
    scheduler_.sweep();
    // The roots are plain pointers into templates_, so they go before the objects they point to.
    templateRoots_.clear();
    templates_.clear();
    foundModules_.clear();
    modules_.clear();
    g_current = nullptr;
}

// Everything derived from the old content is dropped first, then the two files are read
// independently: a fault in project.json does not keep assets.json from loading. Each error is
// both logged and kept in contentErrors_. Objects already in the scene are left as they are.
void Engine::setContent(std::unique_ptr<Content> content, bool buildListThere) {
    content_ = std::move(content);
    parsedFiles_.reset();
    project_ = Json::object();
    assets_.clear();
    templateRoots_.clear();
    templates_.clear();
    contentErrors_.clear();
    auto failed = [&](std::string message) {
        logError(message);
        contentErrors_.push_back(std::move(message));
    };
    // Both files are optional; one that is there but cannot be read is an error, not an absence.
    auto read = [&](const char* path) -> std::optional<std::string> {
        TextFileError why;
        auto text = content_->read(path, &why);
        if (!text && why.kind != TextFileError::Missing)
            failed(content_->describe(path) + ": " + why.message);
        return text;
    };
    if (auto text = read("project.json")) {
        if (auto err = SceneBuilder::loadProject(*content_, *text, project_, buildListThere)) failed(*err);
    }
    if (auto text = read("assets.json")) {
        const std::string file = content_->describe("assets.json");
        Json assets;
        SceneBuilder::Positions positions;
        std::string err;
        if (!SceneBuilder::parse(file, *text, assets, err, &positions)) {
            failed(err);
        } else if (auto bad = assets_.load(assets)) {
            // The line of the section at fault, or of the file's first value.
            size_t offset = positions.find("").value_or(0);
            // Looks for the first section whose value is not an object. If there is none, the
            // fault lies elsewhere and the offset stays at the file's first value.
            if (assets.is_object())
                for (auto it = assets.begin(); it != assets.end(); ++it)
                    if (auto at = positions.find("/" + it.key()); !it->is_object() && at) {
                        offset = *at;
                        break;
                    }
            size_t line = 1;
            for (size_t i = 0; i < offset && i < text->size(); ++i) line += (*text)[i] == '\n';
            failed(file + ":" + std::to_string(line) + ": " + *bad);
        } else {
            const auto problems = assets_.check();
            for (size_t i = 0; i < problems.size(); ++i) {
                const auto& p = problems[i];
                // As a scene's errors are: the first few, enough to see what is wrong.
                if (i == SceneBuilder::kMaxErrors) {
                    // If the limit were 10 and 12 problems came back, ten are reported in full and
                    // this line counts the other 2.
                    failed(file + ": " + std::to_string(problems.size() - SceneBuilder::kMaxErrors) +
                           " further errors not shown");
                    break;
                }
                // At the field the reader's message names after the entry (sound "x".length: or
                // material "m": "shader":), or else at the entry.
                const std::string entry = "/" + p.section + "/" + p.name;
                auto pos = positions.find(entry);
                const std::string quoted = "\"" + p.name + "\"";
                // Finds the field name that follows the quoted entry name. In 'sound "x".length:
                // ...' f lands on the dot, moves one on, and the text up to the colon gives
                // "length". In 'material "m": "shader": ...' three characters are skipped and the
                // closing quote ends "shader". Any other form leaves pos at the entry.
                if (size_t q = p.message.find(quoted); q != std::string::npos) {
                    size_t f = q + quoted.size();
                    if (p.message.compare(f, 3, ": \"") == 0)
                        f += 3;
                    else if (p.message.compare(f, 1, ".") == 0)
                        f += 1;
                    else
                        f = std::string::npos;
                    if (f != std::string::npos) {
                        // When no end mark follows, end is npos and substr takes the rest of the
                        // message.
                        const size_t end = p.message.find_first_of("\".:[ ", f);
                        if (auto field = positions.find(entry + "/" + p.message.substr(f, end - f)))
                            pos = field;
                    }
                }
                // An entry without a known position is reported with the file name alone.
                const std::string where = pos ? SceneBuilder::position(file, *text, *pos) : file;
                failed(where + ": " + p.section + "/" + p.name + ": " + p.message);
            }
        }
    }
}

// A project without a "scenes" array gives an empty list, and entries that are not strings are
// passed over without an error.
std::vector<std::string> Engine::buildList() const {
    std::vector<std::string> out;
    if (auto it = project_.find("scenes"); it != project_.end() && it->is_array())
        for (const auto& s : *it)
            if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

// Zero is allowed and stops scaled time; negative, infinite and NaN values are logged and leave
// the old scale. Setting the same value again emits no trace line.
void Engine::setTimeScale(float s) {
    if (!std::isfinite(s) || s < 0) {
        logError("time scale " + formatFloat(s) + " refused");
        return;
    }
    if (s == time_.timeScale_) return;
    time_.timeScale_ = s;
    trace_.emit("timescale", formatFloat(s));
}

// Goes through the engine when this is the current engine's clock, so that the change is traced
// and a bad value logged. Any other Time just stores a valid value and ignores a bad one.
void Time::setTimeScale(float s) {
    if (Engine* e = Engine::current(); e && &e->time() == this)
        e->setTimeScale(s);
    else if (std::isfinite(s) && s >= 0)
        timeScale_ = s;
}

// --- objects and lifecycle -------------------------------------------------------------------------

void Engine::componentAttached(Component& c) {
    // Stays null for a class the registry does not find. Such a component gets no labels here,
    // copyTree leaves it out and invokeOperation returns false for it.
    c.type_ = registry_.find(typeid(c));
    if (c.type_) c.type_->labelRefs(c);
    GameObject& o = c.gameObject();
    auto* b = c.as<Behaviour>();
    if (!b) return;
    b->order_ = ++nextOrder_;
    // Objects still being built stop here; makeLive enlists and wakes their behaviours later, when
    // the whole batch is in place.
    if (!o.live_) return;
    enlist(b);
    if (o.activeInHierarchy()) {
        guardedHook(*b, Hook::Awake, [&] { b->awake(); });
        b->awoken_ = true;
        // Checked after the create hook, since that hook may have disabled the behaviour or put
        // its object to sleep.
        if (b->enabled_ && o.activeInHierarchy()) {
            guardedHook(*b, Hook::OnEnable, [&] { b->onEnable(); });
            queueStart(*b);
        }
    }
}

// Wakes an object's behaviours: the create hook once in a lifetime, the enable hook at each
// activation. Starts are only queued here and run from the next runStarts.
void Engine::objectActivated(GameObject& o) {
    const auto& comps = o.components_;
    // Behaviours that started before the object was put to sleep return to the ready lists before
    // any hook runs; mayRun passes over those not started.
    for (const auto& c : comps)
        if (auto* b = c->as<Behaviour>()) mayRun(*b);
    // By index, as a hook that attaches a component may move the vector's storage. The walk ends
    // as soon as a hook puts the object to sleep again.
    for (size_t i = 0; i < comps.size() && o.activeInHierarchy_; ++i) {
        auto* b = comps[i]->as<Behaviour>();
        if (!b || b->destroyed_) continue;
        if (!b->awoken_) {
            // Set before the call, so that an activation from inside the create hook does not run
            // it a second time.
            b->awoken_ = true;
            guardedHook(*b, Hook::Awake, [&] { b->awake(); });
        }
        if (b->enabled_ && o.activeInHierarchy_) {
            guardedHook(*b, Hook::OnEnable, [&] { b->onEnable(); });
            queueStart(*b);
        }
    }
}

// Routines are dropped before any disable hook runs. A behaviour that never woke had no enable
// hook, so it gets no disable hook either.
void Engine::objectDeactivated(GameObject& o) {
    scheduler_.dropHost(o);
    const auto& comps = o.components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        auto* b = comps[i]->as<Behaviour>();
        if (b && b->enabled_ && b->awoken_ && !b->destroyed_)
            guardedHook(*b, Hook::OnDisable, [&] { b->onDisable(); });
    }
}

// Does nothing while the object is asleep: objectActivated reads enabled_ when it wakes and calls
// the hooks then. On the way off, the ready lists are left alone; dispatchPhase skips the
// behaviour and has it removed later.
void Engine::behaviourEnabledChanged(Behaviour& b, bool on) {
    GameObject& o = b.gameObject();
    if (!o.activeInHierarchy() || b.destroyed_) return;
    if (on) {
        mayRun(b);
        if (!b.awoken_) {
            b.awoken_ = true;
            guardedHook(b, Hook::Awake, [&] { b.awake(); });
        }
        guardedHook(b, Hook::OnEnable, [&] { b.onEnable(); });
        queueStart(b);
    } else {
        guardedHook(b, Hook::OnDisable, [&] { b.onDisable(); });
    }
}

// startQueued_ keeps a behaviour from being queued twice when it is switched off and on before its
// start, and started_ keeps it from starting twice in its life.
void Engine::queueStart(Behaviour& b) {
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    startQueue_.emplace_back(&b);
}

void Engine::runStarts() {
    // Starts may enable further behaviours; those start in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i].get();
        if (!b) continue;
        // Cleared before the activity test, so a behaviour that is disabled now loses its place
        // but can be queued again by its next enabling.
        b->startQueued_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) continue;
        // Marked as started and put on the ready lists before the hook runs, so mayRun accepts it
        // and its updates do not depend on how the start hook ends.
        b->started_ = true;
        mayRun(*b);
        guardedHook(*b, Hook::Start, [&] { b->start(); });
    }
    startQueue_.clear();
}

// Gives the place in phases_, which is also the bit number in readyIn_: 0, 1 or 2, and -1 for
// hooks that have no phase. Callers that take any hook must test for -1 before using it.
int Engine::phaseIndex(Hook h) {
    switch (h) {
        case Hook::FixedUpdate:
            return 0;
        case Hook::Update:
            return 1;
        case Hook::LateUpdate:
            return 2;
        default:
            return -1;
    }
}

// Ranks count up from 1, so a listRank_ of 0 means never listed, and a new behaviour runs after
// all those listed before it. The rank must be set before mayRun, which sorts by it.
void Engine::enlist(Behaviour* b) {
    behaviours_.push_back(b);
    b->listRank_ = ++listRanks_;
    for (const Hook h : {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate})
        if (b->listedFor(h)) phases_[phaseIndex(h)].items.push_back(b);
    mayRun(*b);
}

// Blanks the entries instead of erasing them, because a walk further up the stack may hold an
// index into the same lists. The stale flags ask a later dispatchPhase to close the gaps.
void Engine::delist(Behaviour* b) {
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
    for (int k = 0; k < 3; ++k) {
        PhaseList& p = phases_[k];
        std::replace(p.items.begin(), p.items.end(), b, static_cast<Behaviour*>(nullptr));
        p.stale = true;
        // The bit tells whether the behaviour is on this ready list at all, which spares a search
        // through the others.
        if (b->readyIn_ & (1u << k)) {
            for (PhaseList::Ready& r : p.ready)
                if (r.b == b) r.b = nullptr;
            p.readyStale = true;
        }
    }
    b->readyIn_ = 0;
}

// Puts a behaviour on the ready list of each phase it listens to, once it is listed, started,
// active and enabled. Calling it again is harmless, since the bit in readyIn_ shows it is already
// there. It never takes anything off; dispatchPhase does that.
void Engine::mayRun(Behaviour& b) {
    if (!b.listRank_ || !b.started_ || !b.isActiveAndEnabled()) return;
    for (const Hook h : {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate}) {
        const int k = phaseIndex(h);
        if ((b.readyIn_ & (1u << k)) || !b.listedFor(h)) continue;
        PhaseList& p = phases_[k];
        // Keeps the list sorted by rank: with ranks 2, 5 and 9 present, rank 7 goes in before 9. A
        // behaviour enabled again so returns to its old turn and not to the end.
        const auto at =
            std::upper_bound(p.ready.begin(), p.ready.end(), b.listRank_,
                             [](uint64_t rank, const PhaseList::Ready& r) { return rank < r.rank; });
        p.ready.insert(at, PhaseList::Ready{&b, b.listRank_});
        b.readyIn_ |= 1u << k;
        // Tells a walk in progress that positions have shifted and it must find its place again.
        ++p.readyVersion;
    }
}

// Counts slots, blanked and outdated ones included until the list is compacted; a hook without a
// phase counts 0.
size_t Engine::phaseListed(Hook h) const {
    const int i = phaseIndex(h);
    return i < 0 ? 0 : phases_[i].items.size();
}

size_t Engine::phaseWalked(Hook h) const {
    const int i = phaseIndex(h);
    return i < 0 ? 0 : phases_[i].ready.size();
}

// Calls one phase's hook on the ready behaviours in rank order. Entries that can no longer run are
// skipped and flagged during the walk, and erased at the start of a later one.
void Engine::dispatchPhase(Hook h) {
    // One walk a phase, its hook known when compiled: the loop asks nothing of it per behaviour.
    const auto walk = [this]<Hook H>() {
        PhaseList& list = phases_[phaseIndex(H)];
        const uint32_t bit = 1u << phaseIndex(H);
        const auto canRun = [](const Behaviour* b) {
            return b->listedFor(H) && b->started_ && b->isActiveAndEnabled();
        };
        // Only the outermost walk may compact: a nested one would shift entries under the index
        // its caller holds.
        if (list.walking == 0) {
            if (list.stale) {
                std::erase_if(list.items, [](const Behaviour* b) { return !b || !b->listedFor(H); });
                list.stale = false;
            }
            if (list.readyStale) {
                std::erase_if(list.ready, [&](const PhaseList::Ready& r) {
                    if (r.b && canRun(r.b)) return false;
                    // Without this mayRun would think the behaviour still listed and never put it
                    // back. Blanked entries need nothing, as there is no behaviour left to update.
                    if (r.b) r.b->readyIn_ &= ~bit;
                    return true;
                });
                list.readyStale = false;
            }
        }
        ++dispatching_;
        ++list.walking;
        const char* name = hookName(H);
        // The walk goes by rank, so that what its calls put on the list or take off it moves no one
        // out of turn. Behaviours listed during the walk come after the others and wait for the next.
        const uint64_t lastRank = listRanks_;
        // Returns how many entries have a rank up to the one given. With ranks 2, 5 and 9,
        // after(5) is 2, so rank 5 itself sits at index 1.
        const auto after = [&list](uint64_t rank) {
            return static_cast<size_t>(
                std::upper_bound(list.ready.begin(), list.ready.end(), rank,
                                 [](uint64_t v, const PhaseList::Ready& r) { return v < r.rank; }) -
                list.ready.begin());
        };
        // Taken before the first call; a difference after a hook means that the list or the set of
        // wanted hooks has changed.
        uint64_t version = list.readyVersion;
        uint64_t hooks = hooksVersions_;
        for (size_t i = 0, n = list.ready.size(); i < n; ++i) {
            Behaviour* b = list.ready[i].b;
            if (!b) continue;
            if (!b->listedFor(H)) {
                list.stale = true;
                list.readyStale = true;
                continue;
            }
            // Disabled or asleep since it was listed. It stays in place for now, so the walk's
            // positions hold.
            if (!b->started_ || !b->isActiveAndEnabled()) {
                list.readyStale = true;
                continue;
            }
            // Copied before the call, because the hook may move the list's storage or blank this
            // entry.
            const uint64_t rank = list.ready[i].rank;
            // Listed for it just now, so it wants it: the guard needs no second look.
            guarded(b, name, [b] {
                if constexpr (H == Hook::FixedUpdate)
                    b->fixedUpdate();
                else if constexpr (H == Hook::Update)
                    b->update();
                else
                    b->lateUpdate();
            });
            // Most calls put no one on the list and find every hook they were listed for.
            if (list.readyVersion == version && hooksVersions_ == hooks) [[likely]]
                continue;
            version = list.readyVersion;
            hooks = hooksVersions_;
            // Finds both bounds again after a change. With ranks 2, 5 and 9 and rank 5 just
            // called, an added 3 moves 5 to index 2, so 9 comes next and 3 waits for the next
            // walk; an added 7 still gets its turn in this one. Ranks above lastRank stay outside
            // n.
            n = after(lastRank);
            i = after(rank) - 1;  // its own place, or just before the next when it is gone
            // Read again: a load in the hook may have let go of it.
            if (i < list.ready.size() && list.ready[i].rank == rank)
                if (const Behaviour* again = list.ready[i].b; again && !again->listedFor(H)) {
                    list.stale = true;
                    list.readyStale = true;
                }
        }
        --list.walking;
        --dispatching_;
    };
    switch (h) {
        case Hook::FixedUpdate:
            return walk.template operator()<Hook::FixedUpdate>();
        case Hook::Update:
            return walk.template operator()<Hook::Update>();
        case Hook::LateUpdate:
            return walk.template operator()<Hook::LateUpdate>();
        default:
            return;
    }
}

// Reaches active, enabled behaviours that want the hook, in the order they were listed, and passes
// over slots blanked by delist. Only the two hooks in the switch are sent; for any other nothing
// is called.
void Engine::broadcast(Hook h) {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->isActiveAndEnabled() || !b->wants(h)) continue;
        switch (h) {
            case Hook::ApplicationPause:
                guardedHook(*b, h, [&] { b->onApplicationPause(paused_); });
                break;
            case Hook::SceneLoaded:
                guardedHook(*b, h, [&] { b->onSceneLoaded(sceneName_); });
                break;
            default:
                break;
        }
    }
}

void Engine::setApplicationPaused(bool paused) {
    // Set first, since the hooks are handed this value.
    paused_ = paused;
    broadcast(Hook::ApplicationPause);
    settings_.flush();  // a paused phone app may be killed without another frame
}

// Only raises a flag: the frame under way runs to its end, and runFrames and runSeconds take no
// further step.
void Engine::quit() {
    quit_ = true;
    settings_.flush();
}

void Engine::reportMissing(const Component* c, const char* where, const MissingReference& e) {
    const std::string type = c ? c->typeName() : std::string("(engine)");
    const std::string field = e.field() ? e.field() : "a lookup result";
    // Once for each component and field, so that a second object with the same fault speaks too.
    const std::string owner =
        c ? std::to_string(c->handle().index) + "." + std::to_string(c->handle().generation) : "-";
    // The place is not part of the key: a field found empty in the start hook is not reported
    // again for the same component when its update hook finds it empty too.
    if (!missingSites_.insert(owner + "|" + field + "|" + e.type()).second) return;
    std::string line = "missing reference: " + type;
    if (c) {
        const GameObject& o = c->gameObject();
        line += " on '" + o.path() + "'";
        if (!o.loadedFrom.empty()) line += " (" + o.loadedFrom + ")";
    }
    line += ", " + std::string(where) + ": " + field + " (" + e.type() + ") is empty";
    logError(line);
}

// Later errors do not replace the first, which is often the cause of those that follow.
void Engine::noteError(const std::string& line) {
    if (!firstError_) firstError_ = line;
}

// Has no filter like that of reportMissing: a hook that fails in every frame is passed to the log
// every time.
void Engine::reportFailure(const Component* c, const char* where, const std::exception& e) {
    std::string line;
    if (c) line = c->typeName() + " on '" + c->gameObject().path() + "', ";
    logError(line + where + ": " + e.what());
}

// True means that the operation was found and called, not that it succeeded: what goes wrong
// inside is handled by guarded. False means an unregistered class or an unknown operation name.
bool Engine::invokeOperation(Component& c, std::string_view op, const Json* arg) {
    if (!c.type_) return false;
    const OpInfo* info = c.type_->op(op);
    if (!info) return false;
    guarded(&c, info->name.c_str(), [&] { info->call(c, arg); });
    return true;
}

// --- the frame -------------------------------------------------------------------------------------

void Engine::step(float realDeltaTime) {
    // One frame, in fixed order: clocks, module input, fixed steps, starts and updates, scheduled
    // routines, late updates, presentation, destruction, then a requested scene change.
    g_current = this;
    // A bad frame time counts as 0, so the frame still runs and the clocks stay finite.
    if (!std::isfinite(realDeltaTime) || realDeltaTime < 0) realDeltaTime = 0;
    time_.unscaledDeltaTime_ = realDeltaTime;
    time_.unscaledTime_ += realDeltaTime;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a real frame of
    // 0.5 gives a delta of 0.2, while unscaled time moves on by the full 0.5.
    time_.deltaTime_ = std::min(realDeltaTime, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    for (auto& m : modules_) m->inputPhase();

    time_.fixedAccumulator_ += time_.deltaTime_;
    const double fixedDt = time_.fixedDeltaTime_;
    // Spends scaled time in whole fixed steps and carries the rest over: with a step of 0.02, a
    // delta of 0.05 gives two steps and leaves 0.01. The small tolerance lets a step run when
    // rounding left the sum just short of it.
    while (time_.fixedAccumulator_ + 1e-9 >= fixedDt) {
        time_.fixedAccumulator_ -= fixedDt;
        time_.fixedTime_ += fixedDt;
        time_.inFixedStep_ = true;
        // Before each fixed step, so that what the previous step created has started before its
        // first fixed update.
        runStarts();
        dispatchPhase(Hook::FixedUpdate);
        for (auto& m : modules_) m->physicsStep(time_.fixedDeltaTime_);
        time_.inFixedStep_ = false;
        ++time_.fixedStepCount_;
    }
    // Keep fixed time from drifting ahead of frame time by rounding.
    if (time_.fixedAccumulator_ < 0) time_.fixedAccumulator_ = 0;

    runStarts();
    dispatchPhase(Hook::Update);
    scheduler_.resumePhase();
    // Behaviours that the updates or the resumed routines brought in start here, in time for this
    // frame's late update.
    runStarts();
    dispatchPhase(Hook::LateUpdate);
    for (auto& m : modules_) m->presentationPhase(time_.deltaTime_);
    endOfFrame();
    // Done after all phases and destroys, so a scene asked for in a hook is not swapped under the
    // running phase. The request is copied and cleared first; one made by the new scene's own
    // hooks thus survives for the next frame. A scene that cannot be built leaves the old one
    // running.
    if (pendingScene_) {
        const std::string name = *pendingScene_;
        pendingScene_.reset();
        if (auto err = loadSceneNow(name)) {
            logError(err->message);
            failedLoad_ = LoadError{"scene \"" + name + "\" could not load: " + err->message};
        }
    }
    // One write a frame, however many settings changed in it.
    settings_.flush();
}

void Engine::runFrames(int frames, float frameTime) {
    for (int i = 0; i < frames && !quit_; ++i) step(frameTime);
}

void Engine::runSeconds(double seconds, float frameTime) {
    // Measured in unscaled time, so a paused time scale does not prolong it; frameTime must be
    // above 0 for the end to be reached. The small allowance avoids one frame too many when the
    // sum falls short by rounding.
    const double end = time_.unscaledTime_ + seconds - 1e-9;
    while (time_.unscaledTime_ < end && !quit_) step(frameTime);
}

void Engine::endOfFrame() {
    // Destroy hooks may ask for more destroys; whatever is due goes in the same pass.
    do {
        // By index and by value: a hook appends to the queue while it is being walked.
        for (size_t i = 0; i < componentDestroyQueue_.size(); ++i)
            if (Component* c = componentDestroyQueue_[i].get()) destroyNow(*c);
        componentDestroyQueue_.clear();
        for (size_t i = 0; i < destroyQueue_.size(); ++i) {
            // Compared with scaled time, which stands still by now, so a destroy without delay is
            // due in the frame that asked for it.
            if (destroyQueue_[i].at > time_.time_) continue;
            GameObject* o = destroyQueue_[i].obj.get();
            // Emptied before the teardown, which marks the entry as done for the clean-up below.
            // Objects queued by the hooks are appended, and this loop still reaches them because
            // it reads the size anew.
            destroyQueue_[i].obj = nullptr;
            if (o) teardown(*o, false);
        }
    } while (!componentDestroyQueue_.empty());
    destroyQueue_.erase(
        std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), [](const auto& d) { return !d.obj; }),
        destroyQueue_.end());
    purgeReleased();
    scheduler_.sweep();
}

// Removes one component while its object lives on. Hooks run first, with the behaviour still in
// place: disable if it was running, then destroy if it ever woke. A behaviour already torn down
// with its object gets neither again.
void Engine::destroyNow(Component& c) {
    GameObject& o = c.gameObject();
    auto* b = c.as<Behaviour>();
    if (b && !b->destroyed_) {
        if (b->enabled_ && b->awoken_ && o.activeInHierarchy())
            guardedHook(*b, Hook::OnDisable, [&] { b->onDisable(); });
        if (b->awoken_) guardedHook(*b, Hook::Destroy, [&] { b->onDestroy(); });
        b->destroyed_ = true;
        scheduler_.cancelInvoke(*b, {});
    }
    if (b) delist(b);
    auto& comps = o.components_;
    // This frees the component, so c must not be used after it; o was taken beforehand for that
    // reason.
    comps.erase(std::remove_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; }),
                comps.end());
    o.hooksChanged();
    ++releases_;
}

// Calls the last hooks of a whole tree and marks it, but frees nothing: the memory stays valid
// until purgeReleased. unloading is passed as true for roots alone, which have no parent to be
// detached from.
void Engine::teardown(GameObject& root, bool unloading) {
    structureChanged();
    torndown_ = true;
    // Deactivation first, so the whole tree sees its disable hooks and loses its routines.
    root.pendingDestroy_ = true;
    root.refreshActive();
    root.visit(true, [&](GameObject& o) {
        o.pendingDestroy_ = true;
        scheduler_.dropHost(o);
        for (size_t i = 0; i < o.components_.size(); ++i) {
            auto* b = o.components_[i]->as<Behaviour>();
            if (!b || b->destroyed_) continue;
            if (b->awoken_) guardedHook(*b, Hook::Destroy, [&] { b->onDestroy(); });
            // Keeps the destroy hook from running twice and makes Dispatch::wants refuse further
            // reports.
            b->destroyed_ = true;
            o.hooksChanged();
            scheduler_.cancelInvoke(*b, {});
        }
        return true;
    });
    // A destroyed child must leave its parent's list of children, or the surviving parent would
    // point at freed memory.
    if (!unloading) root.transform().setParent(nullptr, false);
    root.live_ = false;
}

void Engine::purgeReleased() {
    // Most frames destroy nothing; the flag spares them the pass over all objects.
    if (!torndown_) return;
    torndown_ = false;
    // Objects whose teardown ran are freed together with their whole tree, so unlinking is enough.
    std::vector<std::unique_ptr<GameObject>> gone;
    // Stable, so the survivors keep their order, which decides the object that find returns when
    // several share a name.
    auto it = std::stable_partition(objects_.begin(), objects_.end(),
                                    [](const auto& o) { return !o->pendingDestroy_; });
    for (auto d = it; d != objects_.end(); ++d) gone.push_back(std::move(*d));
    objects_.erase(it, objects_.end());
    if (gone.empty()) return;
    ++releases_;
    structureChanged();
    for (auto& o : gone)
        for (auto& c : o->components_)
            if (auto* b = c->as<Behaviour>())
                std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    // The test reads the behaviour's object, so these lists must be cleaned before gone is
    // cleared.
    for (PhaseList& p : phases_) {
        // What goes is freed below, so even a list being walked lets go of it now.
        for (Behaviour*& b : p.items)
            if (b && b->gameObject().pendingDestroy_) b = nullptr;
        p.stale = true;
        for (PhaseList::Ready& r : p.ready)
            if (r.b && r.b->gameObject().pendingDestroy_) r.b = nullptr;
        p.readyStale = true;
    }
    // All links within the batch are cut before the first object is freed, so none is left
    // pointing at one that has already gone.
    for (auto& o : gone) {
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    gone.clear();
}

// --- creating, copying and destroying -------------------------------------------------------------

Ref<GameObject> Engine::createObject(const std::string& name, Transform* parent) {
    auto o = std::make_unique<GameObject>(*this, name);
    GameObject* raw = o.get();
    raw->order_ = ++nextOrder_;
    // Live from the start, unlike objects that are built or copied: a component attached to it
    // afterwards wakes at once in componentAttached if the object is active.
    raw->live_ = true;
    objects_.push_back(std::move(o));
    structureChanged();
    if (parent) raw->transform().setParent(parent, false);
    raw->refreshActive();
    return Ref<GameObject>(raw);
}

void Engine::makeLive(GameObject& root) {
    makeLive(std::vector<GameObject*>{&root});
}

void Engine::makeLive(const std::vector<GameObject*>& roots) {
    // The whole batch is in the scene, and findable, before the first create hook runs: those hooks
    // look up their partners by name, and a partner later in the file must already be there.
    std::vector<GameObject*> batch;
    structureChanged();
    for (GameObject* r : roots)
        r->visit(true, [&](GameObject& o) {
            o.live_ = true;
            o.template_ = false;
            const Transform* p = o.transform_.parent_;
            // Worked out from the parent's flag, so parents must be visited before their children.
            o.activeInHierarchy_ =
                !o.pendingDestroy_ && o.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
            for (auto& c : o.components_)
                if (auto* b = c->as<Behaviour>()) enlist(b);
            batch.push_back(&o);
            return true;
        });
    // Then the hooks, in creation order. What a hook already woke (by activating it) is passed over,
    // and what a hook put to sleep waits for its own activation.
    for (GameObject* o : batch) {
        const auto& comps = o->components_;
        for (size_t i = 0; i < comps.size() && o->activeInHierarchy_; ++i) {
            auto* b = comps[i]->as<Behaviour>();
            if (!b || b->destroyed_ || b->awoken_) continue;
            b->awoken_ = true;
            guardedHook(*b, Hook::Awake, [&] { b->awake(); });
            if (b->enabled_ && o->activeInHierarchy_) {
                guardedHook(*b, Hook::OnEnable, [&] { b->onEnable(); });
                queueStart(*b);
            }
        }
    }
}

// Copies a tree in two passes: first objects and components, noting old and new in remap, then the
// reference fields. The second pass has to wait because a field may point to something copied
// later. The copies are not live, and made receives each parent before its children.
GameObject* Engine::copyTree(const GameObject& original, std::vector<std::unique_ptr<GameObject>>& made,
                             std::vector<std::string>* uncopyable) {
    Remap remap;
    std::vector<Component*> newComponents;
    std::function<GameObject*(const GameObject&, GameObject*)> copy = [&](const GameObject& src,
                                                                          GameObject* dstParent) {
        auto o = std::make_unique<GameObject>(*this, src.name);
        GameObject* dst = o.get();
        dst->tag = src.tag;
        dst->layer = src.layer;
        dst->isStatic = src.isStatic;
        dst->loadedFrom = src.loadedFrom;
        dst->activeSelf_ = src.activeSelf_;
        dst->transform_.localPosition_ = src.transform_.localPosition_;
        dst->transform_.localRotation_ = src.transform_.localRotation_;
        dst->transform_.localScale_ = src.transform_.localScale_;
        dst->transform_.touch();
        if (dstParent) {
            dst->transform_.parent_ = &dstParent->transform_;
            dstParent->transform_.children_.push_back(&dst->transform_);
        }
        remap.map[&src] = dst;
        made.push_back(std::move(o));
        for (const auto& c : src.components_) {
            // A component that cannot be cloned is left out and noted; the rest of the object is
            // still copied.
            if (!c->type_ || !c->type_->clone) {
                if (uncopyable) uncopyable->push_back("'" + src.path() + "': component " + typeNameOf(*c));
                continue;
            }
            auto nc = c->type_->clone(*c);
            // Owner and type are set by hand, without componentAttached, so nothing wakes or is
            // enlisted before makeLive.
            nc->owner_ = dst;
            nc->type_ = c->type_;
            remap.map[c.get()] = nc.get();
            newComponents.push_back(nc.get());
            dst->components_.push_back(std::move(nc));
        }
        for (const Transform* ch : src.transform_.children_) copy(ch->gameObject(), dst);
        return dst;
    };
    GameObject* root = copy(original, nullptr);
    for (Component* c : newComponents)
        for (const auto& f : c->type_->fields)
            if (f.remap) f.remap(*c, remap);
    return root;
}

Ref<GameObject> Engine::cloneTree(const GameObject& original, Transform* parent, bool keepWorldPose) {
    std::vector<std::unique_ptr<GameObject>> made;
    std::vector<std::string> uncopyable;
    GameObject* root = copyTree(original, made, &uncopyable);
    for (const auto& what : uncopyable) logError("copy of " + what + " cannot be copied");
    // Objects are numbered first and behaviours after them, both in the order in which they were
    // copied.
    for (auto& o : made) o->order_ = ++nextOrder_;
    for (auto& o : made)
        for (auto& c : o->components_)
            if (auto* b = c->as<Behaviour>()) b->order_ = ++nextOrder_;
    root->name = original.name + "(Clone)";
    // The original's pose in the world, not relative to its parent, since the copy may hang
    // elsewhere or nowhere.
    const Vec3 worldPos = original.transform().position();
    const Quat worldRot = original.transform().rotation();
    for (auto& o : made) objects_.push_back(std::move(o));
    structureChanged();
    if (parent) {
        root->transform_.parent_ = parent;
        parent->children_.push_back(&root->transform_);
        root->treeChanged();
    }
    if (keepWorldPose) {
        root->transform_.setPosition(worldPos);
        root->transform_.setRotation(worldRot);
    }
    // Last, so that the hooks find the copy already named, placed and attached to its parent.
    makeLive(*root);
    return Ref<GameObject>(root);
}

Ref<GameObject> Engine::instantiate(const GameObject& original) {
    return cloneTree(original, nullptr, true);
}

Ref<GameObject> Engine::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                                    Transform* parent) {
    // The pose is set before the copy wakes, so its create and enable hooks see it.
    Ref<GameObject> r;
    const bool wasActive = original.activeSelf();
    // Only the flag changes, without refreshActive, so the original itself is not put to sleep.
    // The copy takes the flag over, and makeLive therefore wakes nothing in it. The original's
    // value is put back right after and given to the copy once its pose is set.
    const_cast<GameObject&>(original).activeSelf_ = false;
    r = cloneTree(original, parent, false);
    const_cast<GameObject&>(original).activeSelf_ = wasActive;
    if (GameObject* o = r.get()) {
        o->transform_.setPosition(position);
        o->transform_.setRotation(rotation);
        o->activeSelf_ = wasActive;
        o->refreshActive();
    }
    return r;
}

Ref<GameObject> Engine::instantiate(const GameObject& original, Transform* parent) {
    return cloneTree(original, parent, false);
}

// Queues the tree for endOfFrame. A negative delay counts as 0, and the wait runs in scaled time.
// Asked at time 10 with a delay of 5 it is due at 15; asked again at 11 with a delay of 2 it is
// due at 13. Templates and trees already torn down are ignored.
void Engine::destroy(GameObject& obj, float delay) {
    if (obj.pendingDestroy_ || obj.template_) return;
    // Asked again, the sooner time holds.
    const double at = time_.time_ + std::max(0.0f, delay);
    for (auto& d : destroyQueue_)
        if (d.obj.get() == &obj) {
            d.at = std::min(d.at, at);
            return;
        }
    destroyQueue_.push_back({Ref<GameObject>(&obj), at});
}

// Only queued, so a component may ask for its own end from inside a hook. endOfFrame passes over
// references that have become empty.
void Engine::destroy(Component& c) {
    if (c.gameObject().template_) return;
    componentDestroyQueue_.emplace_back(&c);
}

void Engine::dontDestroyOnLoad(GameObject& root) {
    // The mark goes to the top of the tree, because switchTo looks at roots alone; passing a child
    // keeps its whole tree.
    root.transform().root().gameObject().keep_ = true;
}

// --- lookups ---------------------------------------------------------------------------------------

Ref<GameObject> Engine::find(std::string_view nameOrPath) const {
    // A slash makes it a path from a root: "/Level/Door/Handle" looks for a root "Level" and then
    // "Door/Handle" below it. If several roots share the name, they are tried in turn until one
    // holds the rest.
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view p = nameOrPath;
        if (!p.empty() && p.front() == '/') p.remove_prefix(1);
        const auto slash = p.find('/');
        const std::string_view first = p.substr(0, slash);
        // "/Name" is a root alone.
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
        for (const auto& o : objects_)
            if (!o->transform_.parent_ && o->name == first && !o->pendingDestroy_)
                if (Transform* t = o->transform_.findActive(rest)) return Ref<GameObject>(&t->gameObject());
        return notFound("find", nameOrPath);
    }
    // A plain name matches at any depth, and the first active object in list order wins.
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->pendingDestroy_ && o->name == nameOrPath)
            return Ref<GameObject>(o.get());
    return notFound("find", nameOrPath);
}

Ref<GameObject> Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->pendingDestroy_ && o->tag == tag) return Ref<GameObject>(o.get());
    return notFound("findWithTag", tag);
}

// An empty result that says what was looked for, should the caller go through it.
Ref<GameObject> Engine::notFound(std::string_view lookup, std::string_view name) {
    Ref<GameObject> none;
    // Looking up Door with find gives the label find("Door"), which the report of a missing
    // reference can then name.
    none.setLabel(detail::internLabel(std::string(lookup) + "(\"" + std::string(name) + "\")"));
    return none;
}

std::vector<Ref<GameObject>> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Ref<GameObject>> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->pendingDestroy_ && o->tag == tag) out.emplace_back(o.get());
    return out;
}

// Hands over the list of moved transforms and starts an empty one that reuses the caller's
// storage. The marks are cleared so that a transform can be listed again.
void Engine::takeMovedTransforms(std::vector<Transform*>& into) {
    into.clear();
    into.swap(movedTransforms_);
    for (Transform* t : into) t->moved_ = false;
}

// Returns a separate list, so callers can tear roots down while they go through it.
std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform_.parent_ && !o->pendingDestroy_) out.push_back(o.get());
    return out;
}

// --- scenes ----------------------------------------------------------------------------------------

void Engine::loadScene(const std::string& name) {
    // Only noted here and carried out at the end of step; if it is asked for several times in one
    // frame, the last name wins.
    pendingScene_ = name;
}

// Builds a template on first use and returns the same root afterwards. A failed build is not
// remembered, so the next request tries again.
GameObject* Engine::templateObject(const std::string& name, std::string* error) {
    for (auto& [n, root] : templateRoots_)
        if (n == name) return root;
    // A template that names itself, or names one that names it back, would copy itself without end.
    for (const auto& n : templatesBuilding_)
        if (n == name) {
            std::string chain;
            // Starts the chain at the first mention of the repeated name: while A, B and C are
            // being built, C naming B gives "$B -> $C -> $B" and leaves A out.
            for (const auto& m : templatesBuilding_)
                if (!chain.empty() || m == name) chain += "$" + m + " -> ";
            if (error) *error = "names itself (" + chain + "$" + name + "); a template cannot hold itself";
            return nullptr;
        }
    if (templatesBuilding_.size() >= SceneBuilder::kMaxTemplateDepth) {
        if (error)
            *error = "templates name templates more than " + std::to_string(SceneBuilder::kMaxTemplateDepth) +
                     " deep";
        return nullptr;
    }
    SceneBuilder builder(*this);
    auto built = builder.buildTemplate(name);
    if (!built) {
        if (error) *error = builder.error();
        return nullptr;
    }
    // Relies on the builder putting the root first. templates_ owns the objects, and
    // templateRoots_ finds them by name.
    GameObject* root = built->front().get();
    for (auto& o : *built) templates_.push_back(std::move(o));
    templateRoots_.emplace_back(name, root);
    return root;
}

// Builds the new scene completely before switchTo touches the old one, so an error leaves the
// running scene as it was.
std::optional<LoadError> Engine::loadSceneNow(const std::string& name) {
    g_current = this;
    SceneBuilder builder(*this);
    auto built = builder.buildScene(name);
    if (!built) return LoadError{builder.error()};
    return switchTo(name, std::move(built->objects), std::move(built->settings));
}

std::optional<LoadError> Engine::loadSceneFromText(const std::string& name, const std::string& json) {
    g_current = this;
    SceneBuilder builder(*this);
    auto built = builder.buildSceneFromText(name, "scenes/" + name + ".json", json);
    if (!built) return LoadError{builder.error()};
    return switchTo(name, std::move(built->objects), std::move(built->settings));
}

std::optional<LoadError> Engine::switchTo(const std::string& name,
                                          std::vector<std::unique_ptr<GameObject>> built, Json settings) {
    // Modules hear of the change while the old objects still exist.
    for (auto& m : modules_) m->sceneUnloading();
    // Kept roots stay in place with their behaviours and need no second wake.
    for (GameObject* r : roots())
        if (!r->keep_) teardown(*r, true);
    purgeReleased();
    // Delayed destroys of kept objects stay queued; those whose object has just been freed are
    // dropped.
    destroyQueue_.erase(
        std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), [](const auto& d) { return !d.obj; }),
        destroyQueue_.end());
    scheduler_.sweep();

    sceneName_ = name;
    time_.levelLoadTime_ = time_.time();
    sceneSettings_ = settings.is_object() ? std::move(settings) : Json::object();
    std::vector<GameObject*> newRoots;
    for (auto& o : built) {
        o->order_ = ++nextOrder_;
        if (!o->transform_.parent_) newRoots.push_back(o.get());
        objects_.push_back(std::move(o));
    }
    structureChanged();
    // Reached only once a scene has been built, so an earlier failure stays readable until a load
    // succeeds.
    failedLoad_.reset();
    trace_.emit("scene", name);
    // Modules are told before any create hook runs and again when those hooks are done;
    // behaviours, kept ones included, hear of the scene last. Start hooks wait for the next
    // runStarts.
    for (auto& m : modules_) m->sceneStarting(name);
    makeLive(newRoots);
    for (auto& m : modules_) m->sceneLoaded(name);
    broadcast(Hook::SceneLoaded);
    settings_.flush();
    return std::nullopt;
}

// --- free functions --------------------------------------------------------------------------------

Ref<GameObject> instantiate(const Ref<GameObject>& original) {
    // An empty original is logged and gives an empty reference; with a valid one, current throws
    // if no engine is running.
    if (!original) {
        logError("instantiate: the original is missing");
        return {};
    }
    return current().instantiate(*original);
}

Ref<GameObject> instantiate(const Ref<GameObject>& original, const Vec3& position, const Quat& rotation) {
    if (!original) {
        logError("instantiate: the original is missing");
        return {};
    }
    return current().instantiate(*original, position, rotation);
}

Ref<GameObject> instantiate(const Ref<GameObject>& original, Transform& parent) {
    if (!original) {
        logError("instantiate: the original is missing");
        return {};
    }
    return current().instantiate(*original, &parent);
}

void destroy(const Ref<GameObject>& obj, float delay) {
    // An empty reference is passed over in silence, so the same object may be destroyed twice
    // without harm.
    if (GameObject* o = obj.get()) current().destroy(*o, delay);
}

void destroy(Component& c) {
    current().destroy(c);
}

}  // namespace engine
