#pragma once
// What the hiding volumes share: while the player is inside, the hunters' hiding flags are raised
// and leaving clears them. A member says whether it re-asserts them every physics step or writes
// them once on entry, whom it tells and what else it hides.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

struct HideVolumeMember {
    bool everyStep;    // else once, on entry
    bool tellsGranpa;  // else only the old woman
    bool notTouch;     // safe: no strike reaches him here
    bool clearsNear;   // the hunters forget he stood near
    bool clearsSight;  // her current sighting ends
    bool hidesEye;     // her eye goes off until he leaves
    bool hidesCrouch;  // the crouch button goes while he is inside
};

class HideVolume : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexina, granpa;
    engine::Ref<engine::GameObject> crouchButton;
    engine::Ref<engine::GameObject> hexinaEyes;

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    virtual const HideVolumeMember& member() const = 0;

private:
    void inside();
    void leaves();
};

}  // namespace game
