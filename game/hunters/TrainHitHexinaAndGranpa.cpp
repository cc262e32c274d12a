/*
 * Marks the hunter the train touches through its hitByGun flag. The name is tested first, so
 * gameController is asked only when a hunter's body is involved.
 */
#include "game/hunters/TrainHitHexinaAndGranpa.h"

#include "game/days/CheckExitDoors.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/HuntersideVocabulary.h"

void TrainHitHexinaAndGranpa::onTriggerEnter(engine::Collider& other) {
    // By the body's name: the hunters' other colliders carry the same tags.
    namespace names = game::hunterside::names;
    const std::string& name = other.gameObject().name;
    if (name != names::kHexinaBody && name != names::kGranpaBody) return;
    // Outside the train escape the contact changes nothing, even for a hunter's body.
    if (!gameController->get<CheckExitDoors>()->trainEscapeIsOn) return;
    if (name == names::kHexinaBody) hexina->get<EnemyAIHexina>()->hitByGun = true;
    if (name == names::kGranpaBody) granpa->get<EnemyAIGrandpa>()->hitByGun = true;
}

ENGINE_REGISTER(TrainHitHexinaAndGranpa);
