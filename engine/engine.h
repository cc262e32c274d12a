#pragma once
// Everything game code may use of the engine core.
#include "engine/content/Registry.h"
#include "engine/core/Api.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/math/Math.h"
