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
    const Area* areaAt(const Vec3& point) const;

    struct Followed {
        Ref<AreaWalker> walker;
        std::string said;  // the area its last line named
    };
    Engine& engine_;
    std::vector<Ref<Area>> areas_;
    std::vector<Followed> walkers_;
    double lastSecond_ = -1.0;
};

// The area trace's module and component types.
void installAreaTrace(Engine& e);

}  // namespace engine
