#pragma once
// A bear trap the old woman has dropped: it snaps on the player and holds him, on an item that
// falls into it, or empty when a hiding player touches it; every snap calls her to it. A trap
// holding nobody goes after its lifetime.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class BearTrap : public engine::Behaviour {
public:
    bool beartrapOn = false;    // snapped: every further snap is refused
    bool beartrapShot = false;  // a hiding player's touch: snap empty next frame
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the old woman's marker template
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> crouchButton;  // carries playerCrawl
    engine::AudioClip ObjectLjud;                  // the snap
    engine::AudioClip BeartrapOnFloor;             // the landing
    engine::Ref<engine::GameObject> footstepScriptHolder;
    engine::Ref<engine::GameObject> player;
    float timer = 120.0f;
    bool timerStart = false;
    bool playerStuck = false;  // holds the player: no countdown
    engine::Ref<engine::GameObject> gameController;
    bool beartrapSounded = false;

    void beartrapDestroyed();
    engine::Routine enableKinematic();

    static void describe(engine::Schema<BearTrap>& s);

protected:
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void touchedByPlayer();
    void catchPlayer();
    void snap();
    void alert();
    void handOverMarker();
    void settle();
};
