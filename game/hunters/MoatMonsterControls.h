#pragma once
// The moat monster's brain: asleep until the player walks in the moat, then it rises, wades after
// him on the nav mesh and seizes him within 7 m; a shotgun hit stuns it, gravel underfoot makes it
// give up and sink.
#include "engine/animation/Animation.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavMeshAgent.h"

class MoatMonsterControls : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    float huntingSpeed = 0.0f;
    float speed = 0.0f;  // radians per second while it holds the player
    engine::Ref<engine::NavMeshAgent> navComponent;
    Object target;  // what it measures to: the player once it hunts
    Object nav1;
    Object playerPos;
    Object player;  // FPSControllerNEW, playerCaught
    float distanceTarget = 0.0f;
    Object animationHolder;       // "idle", "walk", "hit", "attack"
    Object StartanimationHolder;  // "startAnim", "endAnim"
    Object playerHukaKnapp;       // playerCrawl
    Object playerHukaKnappParent;
    Object HexinaHuntMusicHolder;  // fadeUpDownHexinaHunt
    Object hexina, granpa;
    Object wakeUpSound, walkingSound, getHitSound;

    bool huntPlayer = false;  // the moat alarm: the player is on the moat's ground
    bool huntingPlayer = false;
    bool playerDead = false;  // it has seized the player
    bool isDead = false;
    bool GameOverScenePlay = false;
    bool havePlayedWakeupSound = false;
    bool hitByGun = false;
    float hitByGunTimer = 0.0f;
    bool animPlayed = false;

    engine::Routine Playercaught();
    engine::Routine faceMonster();
    engine::Routine monsterHide();

    static void describe(engine::Schema<MoatMonsterControls>& s);

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void giveUp();
    void hunt();
    void stun();
    void walk();
    engine::Animation& clips() const;
};
