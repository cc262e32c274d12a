#pragma once
// The navigation module: the scene's nav mesh (tiled, behind a tile cache so that obstacles can
// carve at run time), the agents walking on it and the nearest-point query.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuild.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace engine {

struct NavMeshHit {
    Vec3 position{0.0f};
    float distance = 0.0f;
};

// A way over the mesh as a walker follows it: the corners where it turns, its start and its end
// included. A partial path ends at the mesh point nearest the goal that can be reached.
struct NavMeshPath {
    std::vector<Vec3> corners;
    bool complete = false;
};

class NavigationWorld : public Module {
public:
    explicit NavigationWorld(Engine& e);
    ~NavigationWorld() override;

    // Agents move in the fixed step, after the hooks that steer them: one plan, one move a step,
    // and the time scale stops them as it stops physics.
    void physicsStep(float dt) override;
    void sceneUnloading() override;
    void sceneLoaded(const std::string& name) override;

    // Builds the mesh again from the objects there are now, with the current scene's settings.
    void rebuild();
    bool hasMesh() const { return mesh_ != nullptr; }

    // The layers of a geometry built before in this run, or baked with the content as
    // "navigation/<scene>.nav" for the geometry it was built from, are used rather than built
    // again; a stale bake costs a build, nothing else. Builds from geometry and bakes used so far:
    uint64_t layerBuilds() const { return layerBuilds_; }
    uint64_t bakesUsed() const { return bakesUsed_; }
    // The current mesh's layers as a bake file's bytes; none without a mesh.
    std::optional<std::string> bake() const;
    static std::string bakePath(const std::string& scene) { return "navigation/" + scene + ".nav"; }
    // Forgets the layers kept in this run; with `readBakes` off as well, the next build starts from
    // the geometry (benchmarks).
    void forgetKept() { kept_.clear(); }
    bool readBakes = true;
    const NavBuildSettings& buildSettings() const { return settings_; }
    int polygonCount() const;
    // Rises whenever the mesh changes (a build, a carve), so a plan made before it is stale.
    uint64_t meshVersion() const { return version_; }

    // Path searches made so far: a goal that moves a little costs none. For tests and profiling.
    uint64_t pathSearches() const { return searches_; }
    // Corner searches made so far: measuring a corridor unchanged since its last search costs none.
    uint64_t cornerSearches() const { return cornerSearches_; }
    // Those that went on from a turn the agent's last search found, rather than walk its corridor.
    uint64_t cornerResumes() const { return cornerResumes_; }
    // Tests: every corner search is made by Detour as well, and those whose corners differ by a bit
    // are counted.
    bool checkCorners = false;
    uint64_t cornerMismatches() const { return cornerMismatches_; }
    // Goals snapped onto the mesh so far: a goal another agent had snapped on the same mesh costs none.
    uint64_t goalSnaps() const { return goalSnaps_; }
    // Obstacle shapes worked out so far: an obstacle that neither moved nor changed costs none.
    uint64_t obstacleReshapes() const { return reshapes_; }

    // The nearest mesh point within `radius` of `point`, over all areas.
    std::optional<NavMeshHit> samplePosition(const Vec3& point, float radius) const;
    // The way from `from` to `to` over the mesh as it stands, both ends snapped onto it as an
    // agent's are; none without a mesh or with an end off it.
    std::optional<NavMeshPath> calculatePath(const Vec3& from, const Vec3& to);

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    struct Mesh;
    struct Blocker;

    void add(NavMeshAgent& a);
    void remove(NavMeshAgent& a);
    void add(NavMeshObstacle& o);
    void remove(NavMeshObstacle& o);
    bool plan(NavMeshAgent& a, const Vec3& goal);
    bool warp(NavMeshAgent& a, const Vec3& position);
    void resetPath(NavMeshAgent& a);

    void build(const std::string& scene);
    std::shared_ptr<NavBake> layersFor(const NavGeometry& g, const std::string& scene, NavTileGrid& built,
                                       dtTileCacheCompressor& comp);
    void sync(NavMeshAgent& a);
    bool place(NavMeshAgent& a, const Vec3& near);
    bool snapGoal(const Vec3& goal, unsigned int& ref, Vec3& at);
    void refresh(NavMeshAgent& a);
    bool fullPlan(NavMeshAgent& a, unsigned int goalRef, const Vec3& goalPoint);
    bool follow(NavMeshAgent& a, unsigned int goalRef, const Vec3& goalPoint);
    void findCorners(NavAgentState& s);
    float measure(NavMeshAgent& a, Vec3* steer);
    void stepAgent(NavMeshAgent& a, float dt);
    Vec3 avoid(NavMeshAgent& a, const Vec3& desired, float maxSpeed);
    void gatherNear(const GameObject& self, const Vec3& at);
    bool local(const Vec3& p) const;
    Vec3 holdOutside(const GameObject& self, const Vec3& from, const Vec3& to) const;
    Vec3 holdOutsideOf(const Blocker& k, const GameObject& self, const Vec3& from, Vec3 p) const;
    bool insideBlocker(const GameObject& self, const Vec3& p) const;
    bool insideOf(const Blocker& k, const GameObject& self, const Vec3& p) const;
    void writeTransform(NavMeshAgent& a, const Vec3& facing, float dt);
    void clearPath(NavMeshAgent& a);
    void complain(NavMeshAgent& a, const std::string& what);

    // The obstacle's world shape; `worked` is set when it had to be worked out afresh.
    const NavMeshObstacle::Placed& placedShape(NavMeshObstacle& o, bool* worked);
    const NavMeshObstacle::Placed& reshape(NavMeshObstacle& o, uint64_t stamp);
    // Carves and uncarves what changed and gathers the step's blockers.
    void syncObstacles();
    void sortBlockers();
    void carve(NavMeshObstacle& o);
    void uncarve(NavMeshObstacle& o);
    void beforeRequest();
    void flush();

    Engine& engine_;
    NavBuildSettings settings_;
    std::unique_ptr<Mesh> mesh_;
    std::vector<Ref<NavMeshAgent>> agents_;        // active and enabled, in the order they came
    std::vector<Ref<NavMeshObstacle>> obstacles_;  // likewise
    std::vector<Blocker> blockers_;                // the non-carving obstacles of this step
    // The blockers whose bounds reach near the agent stepping, and where it stood: a bounds test
    // before the exact ones, so an obstacle across the house costs that test alone.
    std::vector<uint32_t> near_;
    Vec3 nearAt_{0.0f};
    // The blockers by their centres' x (those a window on x cannot find apart) and the largest reach.
    std::vector<uint32_t> byX_;
    std::vector<uint32_t> odd_;
    float maxCull_ = 0.0f;
    float blockersRadius_ = -1.0f;                // the agent radius the blockers were made for
    std::vector<std::shared_ptr<NavBake>> kept_;  // the most recently used last
    std::shared_ptr<const NavBake> current_;      // the layers of the mesh in use
    uint64_t layerBuilds_ = 0;
    uint64_t bakesUsed_ = 0;
    uint64_t version_ = 0;
    uint64_t searches_ = 0;
    uint64_t cornerSearches_ = 0;
    uint64_t cornerMismatches_ = 0;
    uint64_t cornerResumes_ = 0;
    uint64_t reshapes_ = 0;
    uint64_t goalSnaps_ = 0;
};

}  // namespace engine
