/*
 * Ties the shared fade to this class's own fields: the base switches weapon off through held() and
 * takes its shader from shader1.
 */
#pragma once
// The old woman's knock-out ragdoll.
#include "game/hunters/RagdollFade.h"

class RagdollShotFade : public game::RagdollFade {
public:
    engine::Shader shader1;
    engine::Ref<engine::GameObject> weapon;

    static void describe(engine::Schema<RagdollShotFade>& s);

protected:
    engine::Ref<engine::GameObject>& held() override { return weapon; }
    // Returned by reference because start() writes the shader it finds through it.
    engine::Shader& fadeShader() override { return shader1; }
    engine::Ref<game::HunterRecovery> recovery() const override;
};
