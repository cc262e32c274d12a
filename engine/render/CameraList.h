#pragma once
// The cameras that ever woke, so that the main one is picked from a handful rather than from a walk
// over every object of the scene, which the sight trace would pay once a frame.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Camera;

class CameraList : public Module {
public:
    void add(Camera& c);
    // As a walk of the scene's objects would find it: the first enabled camera on a shown object
    // tagged "MainCamera".
    Ref<Camera> main();

private:
    std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
