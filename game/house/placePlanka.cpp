/*
 * Offers the place button while the player stands in the zone with the plank in hand, and lays the
 * plank when placingPlanka is called. Enter and stay events both refresh the offer, exit withdraws
 * it, and readyToPlace carries the result to the placing step. Once plankaIsInPlace is set, no new
 * offer is made.
 */
#include "game/house/placePlanka.h"

#include "engine/physics/Collider.h"
#include "game/items/InventorySystem.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kPlacePlankaHintAfter = 3.0f;
constexpr float kPlacePlankaHintFor = 3.0f;
}  // namespace

void placePlanka::describe(engine::Schema<placePlanka>& s) {
    using P = placePlanka;
    s.field("gameController", &P::gameController)
        .field("plankaInPlace", &P::plankaInPlace)
        .field("highlightPlanka", &P::highlightPlanka)
        .field("PlaceButton", &P::PlaceButton)
        .field("DropButton", &P::DropButton)
        .field("plankaHand", &P::plankaHand)
        .field("text", &P::text)
        .field("readyToPlace", &P::readyToPlace)
        .field("plankaIsInPlace", &P::plankaIsInPlace);
    s.op("placingPlanka", &P::placingPlanka).op("textTimer", &P::textTimer);
}

void placePlanka::offer(bool on) {
    highlightPlanka->setActive(on);
    PlaceButton->setActive(on);
    readyToPlace = on;
}

void placePlanka::playerThere(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || plankaIsInPlace) return;
    // The inventory flag is itself the offer, so losing the plank while standing here withdraws
    // the button on the next stay event.
    offer(gameController->get<InventorySystem>()->handplanka);
}

void placePlanka::onTriggerEnter(engine::Collider& other) {
    playerThere(other);
}

void placePlanka::onTriggerStay(engine::Collider& other) {
    playerThere(other);
}

void placePlanka::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) offer(false);
}

void placePlanka::placingPlanka() {
    // As an op this can be called with no offer standing, so both flags are checked before
    // anything changes.
    if (!readyToPlace || plankaIsInPlace) return;
    plankaInPlace->setActive(true);
    gameController->get<InventorySystem>()->handplanka = false;
    plankaHand->setActive(false);
    highlightPlanka->setActive(false);
    PlaceButton->setActive(false);
    DropButton->setActive(false);
    readyToPlace = false;
    plankaIsInPlace = true;
}

void placePlanka::textTimer() {
    startRoutine(hint());
}

engine::Routine placePlanka::hint() {
    co_await engine::seconds(kPlacePlankaHintAfter);
    // A plank laid within the first 3 seconds suppresses the text; one laid later leaves it up
    // until the 6-second mark.
    if (!plankaIsInPlace) text->setActive(true);
    co_await engine::seconds(kPlacePlankaHintFor);
    text->setActive(false);
}

ENGINE_REGISTER(placePlanka);
