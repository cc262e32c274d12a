#pragma once
// A wooden board that falls when a hunter walks into it; a shot that brings it down switches
// this off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class HexinaOrGranpaBreakWood : public engine::Behaviour {
public:
    static void describe(engine::Schema<HexinaOrGranpaBreakWood>&) {}
};
