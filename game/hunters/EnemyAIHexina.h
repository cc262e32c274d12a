#pragma once
// The old woman's brain. Everything she knows is on her blackboard; the rest of the game writes
// her flags and her physics step decides, stage by stage, from them.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/hunters/HunterBlackboard.h"

class EnemyAIHexina : public game::HunterBlackboard {
public:
    engine::Ref<engine::GameObject> hexinaEye;  // the player distance is measured from here
    engine::Ref<engine::GameObject> granpa;     // the old man's hunter object
    bool granpaGetPlayer = false;               // the old man has the player
    engine::Ref<engine::GameObject> player;     // "Player"
    engine::Ref<engine::GameObject> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10, nav11, nav12,
        nav13, nav14, nav15, nav16;
    engine::Ref<engine::GameObject> bearTrap, bearTrapNightmare;  // templates
    engine::Ref<engine::GameObject> bearTrapSP;
    bool droppingBeartrap = false;
    std::vector<engine::Ref<engine::GameObject>> NPoints;
    bool hexinaIsStunned = false;
    engine::Ref<engine::GameObject> hexinaEyeColor;

    static constexpr int kWaypoints = 16;
    static constexpr char kWaypointPrefix[] = "hexinaNav";

    // Picks the waypoint of `number` and sets her walking there.
    void newNav();
    engine::Routine cleaning();
    engine::Routine resetLockedDoorSee();

    // Waypoint k (1 to 16), empty outside that range.
    engine::Ref<engine::GameObject> waypoint(int k) const;

    static void describe(engine::Schema<EnemyAIHexina>& s);

protected:
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;

private:
    // The stages of the physics step, in their order.
    void captureTurn();
    void standAside();
    void teddyRageEyes();
    void distanceUpdate();
    void targetFallback();
    bool mainGate() const;
    void safeRetarget();
    void gaitUpdate();
    void approachAndArrival();
    void waypointWait();
    void sightingAndTeddyChase();
    void followUpkeep();
    void search();
    void doorHandling();
    void groundSurface();
    void strikeCheck();
    void bedCheckAndDecisions();
    void touchTurn();
    void knockOut();
    void stun();

    void standStillRetarget();
    bool arrived() const;
    void arrival();
    void searchStartsAtMarker();
    bool caughtByOther() const { return granpaGetPlayer || monsterGetPlayer || duskmaidGetPlayer; }
    void crossFadeWalk(float clipSpeed);
};
