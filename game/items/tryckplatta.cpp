/*
 * Passes the plate's state on to the door and to haveObjects. The player's enter and exit both go
 * through press; once ironKlumpOnPlace is set the handlers ignore him and update alone holds the
 * door.
 */
#include "game/items/tryckplatta.h"

#include "engine/audio/AudioModule.h"
#include "game/items/doorSlide.h"
#include "game/items/haveObjects.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void tryckplatta::update() {
    // Written again every frame, so a false set elsewhere lasts only until the next update.
    if (ironKlumpOnPlace) slideDoor->get<doorSlide>()->plattaTryck = true;
}

void tryckplatta::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer) && !ironKlumpOnPlace) press(true);
}

void tryckplatta::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer) && !ironKlumpOnPlace) press(false);
}

// Takes the new state for both directions: true when the player steps on, false when he steps off.
void tryckplatta::press(bool on) {
    game::guardedStep(*this, "plate: door", [&] { slideDoor->get<doorSlide>()->plattaTryck = on; });
    game::guardedStep(*this, "plate: standOnPlatta",
                      [&] { standOnPlatta->get<haveObjects>()->playerStandOnPlatta = on; });
    // The plate's own clip belongs to stepping on only; StartSound below runs both ways.
    if (on) engine::playClipAtPoint(tryckplattaLjud, transform().position());
    // The door goes back with the same sound.
    game::guardedStep(*this, "plate: sound", [&] { soundHolder->get<doorSlide>()->StartSound(); });
}

void tryckplatta::describe(engine::Schema<tryckplatta>& s) {
    s.field("slideDoor", &tryckplatta::slideDoor)
        .field("ironKlumpOnPlace", &tryckplatta::ironKlumpOnPlace)
        .field("standOnPlatta", &tryckplatta::standOnPlatta)
        .field("tryckplattaLjud", &tryckplatta::tryckplattaLjud)
        .field("soundHolder", &tryckplatta::soundHolder);
}

ENGINE_REGISTER(tryckplatta);
