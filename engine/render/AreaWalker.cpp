/*
 * Signs each walker up with the AreaTrace module on awaking, if there is one.
 */
#include "engine/render/AreaWalker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/AreaTrace.h"

namespace engine {

void AreaWalker::awake() {
    if (auto* trace = gameObject().engine().module<AreaTrace>()) trace->add(*this);
}

}  // namespace engine
