#pragma once
// The intro cut-scene's marks: "IntroAnimation" calls these at its moments. Lives on the object that
// plays the cut-scene.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class IntroScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Grind, GrindLock, Brygga;  // gate, its lock, the drawbridge
    engine::Ref<engine::GameObject> granpa;                    // the old man's figure in the cut-scene
    engine::Ref<engine::GameObject> granpaAnim;
    engine::Ref<engine::GameObject> granpaPos;  // where he stands behind the player
    engine::Ref<engine::GameObject> playerCamEye;
    engine::Ref<engine::GameObject> playerRagdoll;  // template
    engine::Ref<engine::GameObject> playerRagdollPos;
    engine::AudioClip granpaJumpscareSound;
    // Sound holders: they sound while active.
    engine::Ref<engine::GameObject> playerWalkSound, introMusic, gateOpenSound, gateCloseSound,
        BryggaUppSound;

    void startWalkSound();
    void openGrind();
    void closeGrind();
    void bryggaUp();
    void granpaJumpScare();
    void granpaStandBehind();
    void granpaShoot();
    void playerGetShot();

    static void describe(engine::Schema<IntroScript>& s);

protected:
    void start() override;
};
