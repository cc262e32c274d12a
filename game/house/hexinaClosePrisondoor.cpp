/*
 * Reacts to two visitors at its trigger, told apart by tag. The player's entry clears playerHiding
 * and sets playerEscaped, after which Hexina's entries are ignored. Before that, her first entry
 * made without seeing the player sets her search timer to 4, switches hexinaEyes off and silences
 * the camera lamp's sound; firstTime keeps this from happening twice.
 */
#include "game/house/hexinaClosePrisondoor.h"

#include "engine/physics/Collider.h"
#include "game/house/camLampBlink.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
constexpr float kSearchFor = 4.0f;
}

void hexinaClosePrisondoor::describe(engine::Schema<hexinaClosePrisondoor>& s) {
    s.field("hexina", &hexinaClosePrisondoor::hexina)
        .field("hexinaEyes", &hexinaClosePrisondoor::hexinaEyes)
        .field("doorClosed", &hexinaClosePrisondoor::doorClosed)
        .field("camSound", &hexinaClosePrisondoor::camSound)
        .field("firstTime", &hexinaClosePrisondoor::firstTime)
        .field("playerEscaped", &hexinaClosePrisondoor::playerEscaped);
}

void hexinaClosePrisondoor::onTriggerEnter(engine::Collider& other) {
    const auto& who = other.gameObject();
    if (who.compareTag(game::tags::kHexina)) {
        if (playerEscaped) return;
        auto her = hexina->get<EnemyAIHexina>();
        // An entry made while she sees the player returns before firstTime is set, so a later one
        // can still take the steps below.
        if (her->seePlayer || firstTime) return;
        firstTime = true;
        her->hexinaHearObject = false;
        her->startTimerSearch = true;
        her->timerSearch = kSearchFor;
        // The guarded steps come last, so her search is already set up whatever becomes of them.
        game::switchGuarded(*this, "onTriggerEnter: hexinaEyes", hexinaEyes, false);
        game::guardedStep(*this, "onTriggerEnter: camSound",
                          [this] { camSound->get<camLampBlink>()->soundOff = true; });
    } else if (who.compareTag(game::tags::kPlayer)) {
        game::guardedStep(*this, "onTriggerEnter: hexina",
                          [this] { hexina->get<EnemyAIHexina>()->playerHiding = false; });
        // Stands outside the guarded step, so the escape is recorded even if hexina could not be
        // reached.
        playerEscaped = true;
    }
}

// Nothing reads doorClosed; it is kept as the scene sets it.
void hexinaClosePrisondoor::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kHexina)) return;
    if (hexina->get<EnemyAIHexina>()->seePlayer && doorClosed) doorClosed = false;
}

ENGINE_REGISTER(hexinaClosePrisondoor);
