#pragma once
// Stands in for an outline highlight: its enabled flag is whether the object is outlined.
#include "engine/core/Component.h"

namespace engine {

class OutlineEffect : public Behaviour {};

}  // namespace engine
