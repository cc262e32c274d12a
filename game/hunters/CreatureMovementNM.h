#pragma once
// A nav-mesh creature that walks between random points of its list and leans to the slope of
// the ground under it.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"

class CreatureMovementNM : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::NavMeshAgent> agent;
    // The identity, not all zeros: an interpolation has to start from a rotation.
    engine::Quat smoothTilt{1, 0, 0, 0};

    static void describe(engine::Schema<CreatureMovementNM>& s) {
        s.field("targets", &CreatureMovementNM::targets)
            .field("target", &CreatureMovementNM::target)
            .optional("chosen in play; read only when set")
            .field("agent", &CreatureMovementNM::agent)
            .optional("its own agent, found at start")
            .field("smoothTilt", &CreatureMovementNM::smoothTilt);
    }

protected:
    void start() override;
    void update() override;

private:
    bool reportedEmpty_ = false;
};
