#pragma once
// Where the walkers are, in the plan's words: "area <name>" when one comes into an area other than
// the last it was said to be in (the smallest area holding it wins; a step out of every area says
// nothing, so a doorway between two boxes does not say the same area twice), and, printed only
// when a filter asks for it, "position <walker> <x> <y> <z> heading <degrees>" once a second on
// the run's clock (the heading on the compass of the world: 0 along +z, 90 along +x). Worked out
// only while the trace wants the kind.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Area;
class AreaWalker;

class AreaTrace : public Module {
public:
    static constexpr const char* kAreaKind = "area";
    static constexpr const char* kPositionKind = "position";

    explicit AreaTrace(Engine& e);
    void presentationPhase(float dt) override;
    void sceneUnloading() override;

private:
    friend class Area;
    friend class AreaWalker;
    void add(Area& a);
    void add(AreaWalker& w);
    void switched() { stirred_ = true; }  // an area switched on or off
    const Area* areaAt(const Vec3& point) const;
    // Whether every area is as the last look found them (which this one becomes); drops the gone.
    bool areasAsSeen();

    struct Followed {
        Ref<AreaWalker> walker;
        std::string said;  // the area its last line named
        // Where it was last looked up, what held it, and the areas' version then.
        Vec3 at{0.0f};
        const Area* in = nullptr;
        uint64_t version = 0;
    };
    struct Seen {
        Ref<Area> area;
        uint64_t stamp = 0;
        Vec3 size{0.0f};
        bool on = false;
        // A world box round its turned box, a little wider: what lies outside needs no exact test.
        Vec3 low{0.0f};
        Vec3 high{0.0f};
    };
    Engine& engine_;
    std::vector<Ref<Area>> areas_;
    std::vector<Followed> walkers_;
    std::vector<Seen> seen_;
    std::vector<const Area*> live_;  // this frame's areas, resolved once
    uint64_t areasVersion_ = 1;      // rises whenever an area came, went, moved, resized or switched
    // While no area came or switched and no handle was freed, the last look's areas are still
    // there: only a move or a new size can have changed one.
    bool stirred_ = true;
    uint64_t lastReleases_ = 0;
    double lastSecond_ = -1.0;
};

// The area trace's module and component types.
void installAreaTrace(Engine& e);

}  // namespace engine
