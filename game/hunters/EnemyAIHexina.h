#pragma once
// The old woman's brain. Everything she knows is on her blackboard; the rest of the game writes
// her flags and her physics step decides, stage by stage, from them.
#include <vector>

#include "engine/core/Routine.h"
#include "game/hunters/HunterBlackboard.h"

class EnemyAIHexina : public game::HunterBlackboard {
public:
    engine::Ref<engine::GameObject> hexinaEye;  // the player distance is measured from here
    engine::Ref<engine::GameObject> granpa;     // the old man's hunter object
    bool granpaGetPlayer = false;               // the old man has the player
    engine::Ref<engine::GameObject> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10, nav11, nav12,
        nav13, nav14, nav15, nav16;
    engine::Ref<engine::GameObject> bearTrap, bearTrapNightmare;  // templates
    engine::Ref<engine::GameObject> bearTrapSP;
    bool droppingBeartrap = false;
    std::vector<engine::Ref<engine::GameObject>> NPoints;
    bool hexinaIsStunned = false;
    engine::Ref<engine::GameObject> hexinaEyeColor;

    static constexpr int kWaypoints = 16;

    engine::Routine dropBearTrap();
    engine::Routine cleaning();

    static void describe(engine::Schema<EnemyAIHexina>& s);

protected:
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;

    const game::HunterProfile& profile() const override;
    game::HunterRecovery& recovery() const override;
    bool speedHeld() const override { return droppingBeartrap; }
    void afterNewNav() override;
    void searchStartedAtMarker() override;
    void searchEnded() override;
    void showRage(bool on) override;
    void caughtUnderBed() override;
};
