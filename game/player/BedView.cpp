/*
 * Turns the view under a bed toward the hunter who has caught the player. Every frame update
 * checks the catch flags, and if this bed belongs to that hunter it turns the view a step and
 * switches off the camera's own look, which would otherwise keep steering.
 */
#include "game/player/BedView.h"

#include "engine/core/Api.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace game {

void BedView::start() {
    transform().setLocalRotation(engine::math::euler(engine::Vec3(0.0f, 90.0f, 0.0f)));
    playerStop = engine::find(cameraName());
    guardedStep(*this, "start: playerStop", [&] {
        playerStopscript = playerStop->get(types::kCameraFollowExample).as<engine::Behaviour>();
    });
}

void BedView::update() {
    // Her catch comes first: while she has him, only her bed's view moves.
    if (granpa->get<EnemyAIGrandpa>()->hexinaGetPlayer) {
        // The flags sit crosswise: the old man's component says that she has the player, and hers
        // says that he has.
        if (lookAtHexina) {
            faceHexinaBed();
            stopLook();
        }
        return;
    }
    if (hexina->get<EnemyAIHexina>()->granpaGetPlayer && lookAtGranpa) {
        faceGranpaBed();
        stopLook();
    }
}

void BedView::faceHexinaBed() {
    faceBed(hexina);
}

void BedView::faceGranpaBed() {
    faceBed(granpa);
}

void BedView::faceBed(const engine::Ref<engine::GameObject>& hunter) {
    auto& self = transform();
    const engine::Vec3 toHunter = hunter->transform().position() - self.position();
    // Turns by at most speed times the frame time: at speed 2 and a 0.02 s frame, 0.04 radians.
    const engine::Vec3 turned =
        engine::math::rotateTowards(self.forward(), toHunter, speed * engine::time().deltaTime(), 0.0f);
    self.setRotation(engine::math::lookRotation(turned));
}

void BedView::stopLook() {
    playerStopscript->setEnabled(false);
}

}  // namespace game
