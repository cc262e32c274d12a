#pragma once
// The engine instance: owns the scene, the clock, the routine scheduler, the registry, the
// services and the modules (physics, navigation, animation, ...), and runs the frame loop.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetCatalogue.h"
#include "engine/content/Content.h"
#include "engine/content/Json.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"

namespace engine {

// A platform service that takes part in the frame loop. The engine knows modules only through this.
class Module {
public:
    virtual ~Module() = default;
    virtual void inputPhase() {}                            // before the fixed steps: input and UI events
    virtual void physicsStep(float dt) {}                   // in each fixed step, after the fixed-step hooks
    virtual void presentationPhase(float dt) {}             // after late frame: animation, UI fades
    virtual void sceneUnloading() {}                        // before the old scene's objects go
    virtual void sceneStarting(const std::string& name) {}  // settings read, before the new objects wake
    virtual void sceneLoaded(const std::string& name) {}    // new objects active, before their start
};

struct ParsedFiles;  // the scene builder's, kept by the engine for the run

struct LoadError {
    std::string message;  // "file:line: object/path: Type.field: what"
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;

    static Engine* current();  // the one the free functions in Api.h use

    // --- content ---
    // With `buildListThere`, every scene of project.json's build list must be in the content.
    void setContent(std::unique_ptr<Content> content, bool buildListThere = false);
    Content& content() { return *content_; }
    const Json& project() const { return project_; }  // project.json: build list, layers, ...
    AssetCatalogue& assets() { return assets_; }
    Registry& registry() { return registry_; }
    std::vector<std::string> buildList() const;
    // What is wrong with project.json and assets.json, each "file:line:col: what", found by setContent.
    const std::vector<std::string>& contentErrors() const { return contentErrors_; }

    // --- modules ---
    template <class M>
    M* module() const {
        // Asked many times a frame; modules are never taken away, so a found one is kept.
        const uint32_t k = detail::typeKey<M>();
        if (k < foundModules_.size() && foundModules_[k]) return static_cast<M*>(foundModules_[k]);
        for (const auto& m : modules_)
            if (auto* p = dynamic_cast<M*>(m.get())) {
                if (k >= foundModules_.size()) foundModules_.resize(k + 1, nullptr);
                foundModules_[k] = p;
                return p;
            }
        return nullptr;
    }
    template <class M, class... Args>
    M& addModule(Args&&... args) {
        auto m = std::make_unique<M>(std::forward<Args>(args)...);
        M& ref = *m;
        modules_.push_back(std::move(m));
        return ref;
    }

    // --- frame loop ---
    void step(float realDeltaTime);  // one frame
    void runFrames(int frames, float frameTime = 1.0f / 60.0f);
    void runSeconds(double seconds, float frameTime = 1.0f / 60.0f);  // unscaled seconds
    Time& time() { return time_; }
    void setTimeScale(float s);
    bool quitRequested() const { return quit_; }
    void quit();  // the run ends after this frame
    void setApplicationPaused(bool paused);

    // --- scenes ---
    // Loads at the end of the current frame.
    void loadScene(const std::string& name);
    // Loads at once (start-up and tests). On an error the current scene stays as it was.
    std::optional<LoadError> loadSceneNow(const std::string& name);
    // A scene from JSON text, as if it were the file "scenes/<name>.json".
    std::optional<LoadError> loadSceneFromText(const std::string& name, const std::string& json);
    const std::string& sceneName() const { return sceneName_; }
    // The last load asked for by loadScene that could not be done (the old scene plays on);
    // cleared by the next load that succeeds.
    const std::optional<LoadError>& failedLoad() const { return failedLoad_; }
    void dontDestroyOnLoad(GameObject& root);
    GameObject* templateObject(const std::string& name, std::string* error = nullptr);

    // --- objects ---
    Ref<GameObject> createObject(const std::string& name, Transform* parent = nullptr);
    Ref<GameObject> instantiate(const GameObject& original);
    Ref<GameObject> instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                                Transform* parent = nullptr);
    Ref<GameObject> instantiate(const GameObject& original, Transform* parent);
    void destroy(GameObject& obj, float delay = 0.0f);
    void destroy(Component& c);

    Ref<GameObject> find(std::string_view nameOrPath) const;
    Ref<GameObject> findWithTag(std::string_view tag) const;
    std::vector<Ref<GameObject>> findAllWithTag(std::string_view tag) const;
    // Live objects in creation order, active or not.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;
    template <class T>
    Ref<T> findObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (!o->pendingDestroy_ && (includeInactive || o->activeInHierarchy()))
                if (auto r = o->get<T>()) return r;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> findObjectsOfType(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        for (const auto& o : objects_)
            if (!o->pendingDestroy_ && (includeInactive || o->activeInHierarchy()))
                for (auto& r : o->getAll<T>()) out.push_back(r);
        return out;
    }

    // --- invocation and callbacks ---
    // Calls a registered operation; false when the component's type has none of that name.
    bool invokeOperation(Component& c, std::string_view op, const Json* arg = nullptr);
    // Runs `fn` as the callback `where` of `b`, catching a missing reference (logged once per site).
    template <class Fn>
    void guarded(const Component* c, const char* where, Fn&& fn) {
        try {
            fn();
        } catch (const MissingReference& e) {
            reportMissing(c, where, e);
        } catch (const std::exception& e) {
            reportFailure(c, where, e);
        }
    }
    void reportMissing(const Component* c, const char* where, const MissingReference& e);
    void reportFailure(const Component* c, const char* where, const std::exception& e);
    // The first error line logged in this engine's life (a strict run ends on it).
    const std::optional<std::string>& firstError() const { return firstError_; }
    void noteError(const std::string& line);

    // Dispatches one hook to every live, active behaviour that wants it, in creation order.
    void broadcast(Hook h);

    Scheduler& scheduler() { return scheduler_; }
    Trace& trace() { return trace_; }
    const Trace& trace() const { return trace_; }
    SettingsStore& settings() { return settings_; }
    Random& random() { return random_; }

    // The transforms written since the last call that are, or hold below them, a watched one
    // (Transform::watch), in the order of their first write. For the one module that mirrors them.
    void takeMovedTransforms(std::vector<Transform*>& into);
    // Rises whenever components are freed: while it stands, every handle that resolved still does.
    uint64_t releases() const { return releases_; }
    // The behaviours a frame phase (fixed step, frame, late frame) walks: what the walk costs.
    size_t phaseListed(Hook h) const;
    // Of those, the ones its walk visits: the started, active and enabled, and any gone to sleep
    // since its last walk.
    size_t phaseWalked(Hook h) const;
    // Rises whenever objects come or go, are shown or hidden, change parents, or gain or lose
    // components: while it stands, a walk of the hierarchy meets what it met before.
    uint64_t structureVersion() const { return structureVersion_; }
    void structureChanged() { ++structureVersion_; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneBuilder;
    friend class Transform;

    template <class Fn>
    void guardedHook(Behaviour& b, Hook h, Fn&& fn) {
        if (b.wants(h)) guarded(&b, hookName(h), std::forward<Fn>(fn));
    }
    void componentAttached(Component& c);
    static Ref<GameObject> notFound(std::string_view lookup, std::string_view name);
    void objectActivated(GameObject& o);    // awake / enable its components
    void objectDeactivated(GameObject& o);  // disable them, drop its routines
    void behaviourEnabledChanged(Behaviour& b, bool on);
    void queueStart(Behaviour& b);
    void runStarts();
    void dispatchPhase(Hook h);
    void endOfFrame();
    void destroyNow(Component& c);                    // its disable and destroy hooks, then it is freed
    void teardown(GameObject& root, bool unloading);  // disable and destroy hooks; freed by purgeReleased
    void makeLive(GameObject& root);
    void makeLive(const std::vector<GameObject*>& roots);  // one batch: all findable before any hook
    void purgeReleased();
    // A copy of `original`'s tree outside the scene, its references into the tree turned onto the
    // copy; the new objects go to `made` depth first. What cannot be copied is left out and named.
    GameObject* copyTree(const GameObject& original, std::vector<std::unique_ptr<GameObject>>& made,
                         std::vector<std::string>* uncopyable);
    Ref<GameObject> cloneTree(const GameObject& original, Transform* parent, bool keepWorldPose);
    std::optional<LoadError> switchTo(const std::string& name, std::vector<std::unique_ptr<GameObject>> built,
                                      Json settings);

    Registry registry_;
    std::vector<Transform*> movedTransforms_;  // outlives the objects, which leave it as they go
    std::unique_ptr<Content> content_;
    std::shared_ptr<ParsedFiles> parsedFiles_;  // content files as last parsed, by file and kind
    Json project_ = Json::object();
    std::vector<std::string> contentErrors_;
    Json sceneSettings_ = Json::object();
    AssetCatalogue assets_;
    std::vector<std::unique_ptr<Module>> modules_;
    mutable std::vector<Module*> foundModules_;  // by type key
    Time time_;
    Trace trace_;
    SettingsStore settings_;
    Random random_;
    Scheduler scheduler_;

    std::vector<std::unique_ptr<GameObject>> objects_;    // live, creation order
    std::vector<std::unique_ptr<GameObject>> templates_;  // stored templates, every node
    std::vector<std::pair<std::string, GameObject*>> templateRoots_;
    std::vector<std::string> templatesBuilding_;  // by name, while they load: a template may name itself
    std::vector<Behaviour*> behaviours_;          // live, creation order; null when gone
    // Per frame phase, the behaviours of behaviours_ (in its order) that may still have its hook: a
    // class that does not override it leaves at its first call. Null when gone.
    struct PhaseList {
        std::vector<Behaviour*> items;
        bool stale = false;  // holds nulls or behaviours without the hook
        int walking = 0;
        // Of those, the ones that may run: every one started, active and enabled is on it, by its
        // place in `items`, so that a walk passes over none asleep. One gone to sleep stays until a
        // walk finds it so.
        struct Ready {
            Behaviour* b;  // null when gone
            uint64_t rank;
        };
        std::vector<Ready> ready;   // by rank
        bool readyStale = false;    // holds nulls or behaviours that cannot run
        uint64_t readyVersion = 0;  // rises with every insertion: a walk finds its place again
    };
    PhaseList phases_[3];
    uint64_t listRanks_ = 0;  // the last rank handed out
    static int phaseIndex(Hook h);
    void enlist(Behaviour* b);
    void delist(Behaviour* b);
    // Puts `b` on the ready list of each phase whose hook it may now run.
    void mayRun(Behaviour& b);
    std::vector<Ref<Behaviour>> startQueue_;
    struct PendingDestroy {
        Ref<GameObject> obj;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::set<std::string> missingSites_;
    std::optional<std::string> firstError_;
    std::string sceneName_;
    std::optional<LoadError> failedLoad_;
    std::optional<std::string> pendingScene_;
    uint64_t nextOrder_ = 0;
    uint64_t releases_ = 0;
    bool torndown_ = false;  // a teardown ran since the last purge: most frames destroy nothing
    uint64_t hooksVersions_ = 0;
    uint64_t structureVersion_ = 0;  // the last hook version handed to an object
    int dispatching_ = 0;
    bool quit_ = false;
    bool paused_ = false;

public:
    const Json& sceneSettings() const { return sceneSettings_; }
};

}  // namespace engine
