#pragma once
// What the player's view meets in the world, for the trace: "sight <path> <material> <#rrggbb>" when
// an active object with an enabled renderer comes into the main camera's view (its first material's
// name, when it has one, and its colour, when not white), again when either changes while it stays
// in view; nothing on leaving. In view is its position inside the camera's frustum, no farther than
// kSightDistance, with a clear line to it: no solid collider between but the object's own, its
// parts' and its parents'. Looked for once a frame after the screen's trace, and only while the
// trace wants the kind, since it casts rays.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;
struct CameraView;
class Renderer;

class SightTrace : public Module {
public:
    // Far enough to make out a small thing on a wall across a room, near enough that a walk through
    // the house names what is about him rather than everything down a corridor.
    static constexpr float kSightDistance = 5.0f;
    // Once in view a thing stays so until it is this much past the frustum's edge (a share of the
    // screen) or the distance: the head's bob and a slow turn do not say it again and again.
    static constexpr float kLeaveMargin = 0.05f;
    static constexpr float kLeaveDistance = 0.5f;

    explicit SightTrace(Engine& e) : engine_(e) {}
    void presentationPhase(float dt) override;
    void sceneUnloading() override;
    // The rays cast for the trace so far: what it costs, which is nothing while the kind is unwanted.
    uint64_t raysCast() const { return raysCast_; }

private:
    friend class Renderer;
    void add(Renderer& r);

    struct Watched {
        Ref<Renderer> renderer;
        bool inView = false;
        std::string look;  // what its line said of its material when last said
        // Its world position as of its transform's stamp: most of the house never moves.
        uint64_t stamp = ~uint64_t{0};
        Vec3 position{0.0f};
        // Found out of reach, it stays so while the reach and every handle stand (the epoch), it
        // does not move and the camera (whichever is main) has not walked `farUntil` yet.
        uint64_t epoch = 0;
        double farUntil = 0.0;
        const Transform* transform = nullptr;
        // Its top transform and that one's subtree stamp when its own stamp was last found standing:
        // while that stands too, nothing of its parents moved and its stamp needs no walk.
        const Transform* root = nullptr;
        uint64_t rootStamp = 0;
    };
    static float reachOf(const Camera& camera, bool wasInView);
    // The cheap tests that most renderers fail (gone, switched off, far), kept out of a call.
    bool mayBeSeen(const Camera& camera, const CameraView& view, const Renderer& r, Watched& w);
    // Whether a far one's transform is where it was found far (its handle is not needed for it).
    static bool stands(Watched& w);
    bool sees(const Camera& camera, const CameraView& view, const Renderer& r, Watched& w);
    void forget();
    void walkCamera(const Camera* camera, const CameraView& view);

    Engine& engine_;
    std::vector<Watched> watched_;
    // How far the camera has walked in this epoch, summed frame by frame: no farther from where it
    // was than that.
    uint64_t epoch_ = 1;
    double travelled_ = 0.0;
    Vec3 lastFrom_{0.0f};
    uint64_t lastReleases_ = 0;
    float lastReach_ = 0.0f;
    uint64_t raysCast_ = 0;
};

}  // namespace engine
