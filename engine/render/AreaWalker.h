#pragma once
// The object whose whereabouts the trace follows: the area it comes into ("area <name>") and, for
// a filter that asks for them, its position and heading once a second (see AreaTrace).
#include "engine/core/Component.h"

namespace engine {

class AreaWalker : public Behaviour {
public:
    static void describe(Schema<AreaWalker>&) {}

protected:
    void awake() override;  // joins the walkers the trace follows
};

}  // namespace engine
