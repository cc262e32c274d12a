#pragma once
// The nest spider behind its hatch: it hunts a player who comes near, backs off and goes home when
// he leaves, eats at a plate of food, and bites. Moved through its transform, without the nav mesh;
// its triggers are the spiderNest* family.
#include "engine/animation/Animator.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class spiderControll : public engine::Behaviour {
public:
    bool spiderDead = false;
    bool spiderInNest = true;
    bool huntPlayer = false;
    bool playerCaught = false;  // the old woman has the player: no hunt
    bool foodTime = false;
    bool spiderStartEat = false;
    bool spiderResetNow = false;
    bool spiderBackoff = false;
    bool spiderRunToNest = false;
    bool SpiderBitePlayer = false;  // a bite is in progress: no new hunts
    bool soundSeePlayed = false;
    bool soundAttackPlayed = false;
    float spiderDeadTimer = 8.0f;
    float spiderEatTimer = 0.0f;  // never reset: a second meal ends at once
    float beforeBackToNestTimer = 0.0f;
    float spiderSpeed = 0.0f;
    float damping = 0.0f;
    engine::Ref<engine::Animator> spider2AnimHolder;  // "idle", "Walk", "attack", "die"
    engine::Ref<engine::GameObject> spiderParent;
    engine::Ref<engine::GameObject> spiderStartPosition;
    engine::Ref<engine::GameObject> spiderPlayerPosition;
    engine::Ref<engine::GameObject> spiderNestPosition;
    engine::Ref<engine::GameObject> spiderNotHuntPosition;
    engine::Ref<engine::GameObject> PlayerPos;
    engine::Ref<engine::GameObject> FoodPlate;
    engine::Ref<engine::GameObject> Hexina;  // EnemyAIHexina at or below it
    engine::Ref<engine::GameObject> foodCollider;
    engine::Ref<engine::GameObject> playerCollider;
    engine::Ref<engine::GameObject> spiderTrigger2;
    engine::Ref<engine::GameObject> inactivateSpider;
    engine::Ref<engine::GameObject> inactivateSpiderTrigger;
    engine::Ref<engine::GameObject> leavetrigger;
    engine::Ref<engine::GameObject> meatOnPlate;
    engine::Ref<engine::GameObject> soundEffectHolder;  // spiderSoundEffects
    engine::Ref<engine::GameObject> playerHukaKnapp;    // playerCrawl
    engine::Ref<engine::GameObject> playerHukaKnappParent;

    void running();
    void idle();
    void attack();
    void playerDead();  // the bite
    engine::Routine spiderToStartPos();
    void hexinaCaughtPlayer();
    void hexinaCaughtPlayerReset();
    void spiderIsDead();

    static void describe(engine::Schema<spiderControll>& s);

protected:
    void start() override;
    void update() override;

private:
    void walkToward(const engine::Ref<engine::GameObject>& point);
    void backInNest();
    void colliders(bool food, bool player);
    // The bite's hold ends with its sequence or the spider's death: what it set goes, unless a
    // capture has taken the player over meanwhile.
    void releaseBite();

    bool biteHoldsHer_ = false;   // the bite, not a catch of hers, set her caught flag
    bool biteHidCrouch_ = false;  // the bite took the crouch button away
};
