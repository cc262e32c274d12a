#pragma once
// The old man's knock-out ragdoll: it also drops his shotgun, when he carried it.
#include "game/hunters/RagdollFade.h"

class GranpaRagdollShotFade : public game::RagdollFade {
public:
    engine::Shader shader2;
    engine::Ref<engine::GameObject> Bat;
    engine::Ref<engine::GameObject> newShotgun;  // template
    engine::Ref<engine::GameObject> dropShotgunPoint;

    static void describe(engine::Schema<GranpaRagdollShotFade>& s);

protected:
    engine::Ref<engine::GameObject>& held() override { return Bat; }
    engine::Shader& fadeShader() override { return shader2; }
    engine::Ref<game::HunterRecovery> recovery() const override;
    void beforeDelay() override;
};
