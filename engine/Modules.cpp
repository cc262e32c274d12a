#include "engine/Modules.h"

#include "engine/animation/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AreaTrace.h"
#include "engine/render/CameraList.h"
#include "engine/render/SightTrace.h"
#include "engine/ui/UiModule.h"

namespace engine {

void installModules(Engine& e) {
    // Each module adds itself here, physics first: navigation builds from its colliders.
    installPhysics(e);
    installNavigation(e);
    installAnimationAndAudio(e);
    installUi(e);
    e.addModule<CameraList>();
    // Last: it reads the poses the frame's animation left.
    e.addModule<SightTrace>(e);
    installAreaTrace(e);
    (void)e;
}

}  // namespace engine
