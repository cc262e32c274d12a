#pragma once
// The ghost's brain. She never walks: a repeating teleport puts her on the ground ahead of the
// player while he looks elsewhere, his gaze at her feeds the capture watcher's gaze timer, and
// looking away, a blocked view or a touch sends her to her hide point for at least 40 s. The
// teddy in the cradle brings her farewell, after which she is gone for the scene.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

class EnemyAIDuskmaid : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;
    enum class NPC { Idle, FreeRoam, Chasing, RunningAway };

    // Scene references; transforms are the objects that carry them.
    Object target;  // the player; "Player" replaces it before the first frame when there is one
    Object targetSeePoint, duskmaidEyes;
    Object duskmaidRight, duskmaidLeft, playerRight, playerLeft;  // the two side sight lines
    Object playerCheckPos;  // its local height / 6 lifts her above the ground she lands on
    Object playerCam;
    Object Player;          // playerCaught
    Object PlayerAnim;      // plays "LookAtDuskmaid"
    Object gameController;  // EndDay, disableText
    Object SeeSound;        // soundEffects
    Object DuskmaidParent;  // her outer object: what hiding and the teleport move
    Object duskmaidHidePos, duskmaidVaggaPos;
    Object duskmaidTexture, hairTexture;
    Object keyDropPosition;
    Object myTransform;

    float offScreenDot = 0.8f;  // cosine of the player's view cone
    bool isDuskmaid = true;
    // Plain distances despite the names; the minimum also scales the teleport distance.
    float minimumRangeSqr = 0.0f;
    float middleRangeSqr = 0.0f;
    float maximumRangeSqr = 0.0f;
    float DuskmaidTeleportPos = 0.0f;
    float teleportStart = 0.0f;
    float teleportRepeating = 0.0f;  // the period is 1.3 times this

    float sqrDist = 0.0f;
    bool isVisible = false;
    bool duskmaidSeePlayer = false;  // a gaze was fed since she last left his view
    bool duskmaidActive = false;     // she stands in the world
    bool waitToTeleport = false;     // the pause after leaving
    float timeWaitTeleport = 0.0f;
    bool hasPlayedSeenSound = false;
    bool hasPlayedSeenSoundFar = false;
    bool goHide = false;  // she has hidden for the capture
    bool duskmaidVagga = false;
    float timerCount = 0.0f;
    bool duskmaidIsGone = false;
    NPC myState = NPC::Idle;  // recorded, read by nobody

    bool NotInGame = false;        // she plays no part in this game
    bool playerIsDead = false;     // a capture runs: she hides and keeps away
    bool duskmaidPassive = false;  // the player lies under a bed: she keeps away
    bool teddyInVagga = false;     // the teddy lies in the cradle: her farewell

    void Teleportaway();
    void TeleportEnemy();
    void waitForTeleport() { waitToTeleport = true; }
    // Back in the game 20 s after the end of a day starts it; a later day end's start takes over.
    engine::Routine startDuskmaid();

    static void describe(engine::Schema<EnemyAIDuskmaid>& s);

protected:
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void visibilityTest();
    void DuskmaidDecisions();
    void gazeFromInRange();
    void leaveAfterSighting();
    void hideForCapture();
    void farewell();
    void straightenView();
    void stopLookClip();
    void clearSoundFlags();

    // Counts the starts of startDuskmaid: only the latest one's wait brings her back.
    unsigned releases_ = 0;
};
