/*
 * Drives three target boards from one table, so hits, starts and stops share the same code for
 * each board. The three tavla methods pass their row number to hit, which marks the board dead,
 * drops it and lights its lamp. When the last flag is set, hit goes on to unlockDoor, which ends
 * by calling plattorAnimStop. The dead flags are the shared state: they block a second hit and
 * keep plattorAnimStart from moving a fallen board again.
 */
#include "game/items/PricktavlorVind.h"

#include <array>

#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

using Obj = engine::Ref<engine::GameObject> PricktavlorVind::*;

// The members are pointers to fields, not to objects, so one constant table serves any instance of
// the component.
struct Board {
    Obj board, lamp, hitSound;
    bool PricktavlorVind::*dead;
    const char* moving;
    const char* falling;
};

namespace clips = game::clips;
// Row order is the index hit takes: row 0 belongs to tavla1, row 2 to tavla3.
constexpr std::array<Board, 3> kBoards{{
    {&PricktavlorVind::Pricktavla1, &PricktavlorVind::lamp1, &PricktavlorVind::hitSound1,
     &PricktavlorVind::skjutplatta1Dead, clips::kSkjutplatta1, clips::kSkjutplatta1Dead},
    {&PricktavlorVind::Pricktavla2, &PricktavlorVind::lamp2, &PricktavlorVind::hitSound2,
     &PricktavlorVind::skjutplatta2Dead, clips::kSkjutplatta2, clips::kSkjutplatta2Dead},
    {&PricktavlorVind::Pricktavla3, &PricktavlorVind::lamp3, &PricktavlorVind::hitSound3,
     &PricktavlorVind::skjutplatta3Dead, clips::kSkjutplatta3, clips::kSkjutplatta3Dead},
}};

constexpr engine::Color kPricktavlorVindGreen{0, 1, 0, 1};

}  // namespace

void PricktavlorVind::tavla1() {
    hit(0);
}
void PricktavlorVind::tavla2() {
    hit(1);
}
void PricktavlorVind::tavla3() {
    hit(2);
}

// A stone that strikes a board already down would replay its fall and count again; it is let
// through without effect, so only three different boards open the door.
void PricktavlorVind::hit(int n) {
    const Board& b = kBoards[n];
    if (this->*b.dead) return;
    // Set before the guarded steps, so the board counts as down even if its lamp or animation is
    // missing.
    this->*b.dead = true;
    // The door test reads the flags, not this count. Hits on boards 1, 1 and 3 give a count of 2,
    // and the door stays locked.
    skjutCounter += 1.0f;
    const engine::Ref<engine::GameObject>& board = this->*b.board;
    // Lamp, fall, sound and tag are separate steps, so a failure in one does not hold back the
    // others.
    game::guardedStep(*this, "tavla: lamp", [&] {
        (this->*b.lamp)->get<engine::Renderer>()->material.setColor(kPricktavlorVindGreen);
    });
    game::guardedStep(*this, "tavla: board", [&] {
        auto anim = board->get<engine::Animation>();
        anim->stop(b.moving);
        anim->play(b.falling);
    });
    game::switchGuarded(*this, "tavla: hit sound", this->*b.hitSound, true);
    game::guardedStep(*this, "tavla: board", [&] { board->tag = game::tags::kUntagged; });
    // Each hit that gets this far has just set a flag that was false, so the test first holds on
    // the hit that downs the last board.
    if (skjutplatta1Dead && skjutplatta2Dead && skjutplatta3Dead) unlockDoor();
}

void PricktavlorVind::unlockDoor() {
    // The door itself is not moved here; it only gets a new tag, and the animation played is the
    // lock's.
    game::guardedStep(*this, "tavla: door", [&] { door->tag = game::tags::kInnerDoorClosedC; });
    game::guardedStep(*this, "tavla: door lock",
                      [&] { doorLock->get<engine::Animation>()->play(game::clips::kTavelLockOpen); });
    game::switchGuarded(*this, "tavla: door unlock sound", doorUnlockSound, true);
    game::guardedStep(*this, "tavla: ammo button", [&] { spawnAmmoButton->tag = game::tags::kUntagged; });
    // Each board's moving clip was already stopped by its hit; this call matters for the shared
    // running sound, which would otherwise stay on.
    plattorAnimStop();
}

void PricktavlorVind::plattorAnimStart() {
    for (const Board& b : kBoards) {
        if (this->*b.dead) continue;
        game::guardedStep(*this, "plattorAnimStart: board",
                          [&] { (this->*b.board)->get<engine::Animation>()->play(b.moving); });
        // Inside the loop and after the dead test, so the sound comes on only if at least one
        // board is still up.
        game::switchGuarded(*this, "plattorAnimStart: sound", skjutplattorSound, true);
    }
}

// Dead boards need no test here: only the moving clip is stopped by name, not the falling one.
void PricktavlorVind::plattorAnimStop() {
    for (const Board& b : kBoards)
        game::guardedStep(*this, "plattorAnimStop: board",
                          [&] { (this->*b.board)->get<engine::Animation>()->stop(b.moving); });
    game::switchGuarded(*this, "plattorAnimStop: sound", skjutplattorSound, false);
}

void PricktavlorVind::describe(engine::Schema<PricktavlorVind>& s) {
    s.field("Pricktavla1", &PricktavlorVind::Pricktavla1)
        .field("Pricktavla2", &PricktavlorVind::Pricktavla2)
        .field("Pricktavla3", &PricktavlorVind::Pricktavla3)
        .field("lamp1", &PricktavlorVind::lamp1)
        .field("lamp2", &PricktavlorVind::lamp2)
        .field("lamp3", &PricktavlorVind::lamp3)
        .field("hitSound1", &PricktavlorVind::hitSound1)
        .field("hitSound2", &PricktavlorVind::hitSound2)
        .field("hitSound3", &PricktavlorVind::hitSound3)
        .field("skjutplatta1Dead", &PricktavlorVind::skjutplatta1Dead)
        .field("skjutplatta2Dead", &PricktavlorVind::skjutplatta2Dead)
        .field("skjutplatta3Dead", &PricktavlorVind::skjutplatta3Dead)
        .field("skjutCounter", &PricktavlorVind::skjutCounter)
        .field("door", &PricktavlorVind::door)
        .field("doorLock", &PricktavlorVind::doorLock)
        .field("doorUnlockSound", &PricktavlorVind::doorUnlockSound)
        .field("skjutplattorSound", &PricktavlorVind::skjutplattorSound)
        .field("spawnAmmoButton", &PricktavlorVind::spawnAmmoButton)
        .op("tavla1", &PricktavlorVind::tavla1)
        .op("tavla2", &PricktavlorVind::tavla2)
        .op("tavla3", &PricktavlorVind::tavla3)
        .op("plattorAnimStart", &PricktavlorVind::plattorAnimStart)
        .op("plattorAnimStop", &PricktavlorVind::plattorAnimStop);
}

ENGINE_REGISTER(PricktavlorVind);
