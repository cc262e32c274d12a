/*
 * Each frame this places the two found-item pictures from the two found flags, then closes the
 * plank door once both plank flags are set. Nothing here sets those four flags; update only polls
 * them. plankaDoorTag remembers that the door has been dealt with.
 */
#include "game/items/haveObjects.h"

#include "game/shared/Vocabulary.h"

namespace {

// Reads the whole position, changes x and writes it back, so y and z stay as they were.
void setWorldX(engine::GameObject& o, float x) {
    engine::Vec3 p = o.transform().position();
    p.x = x;
    o.transform().setPosition(p);
}

}  // namespace

void haveObjects::update() {
    const bool both = handleOK && ironKlumpOK;
    // With one part or none found, both pictures sit at 0.5; with both found they part by 0.06
    // each way, to 0.44 and 0.56.
    setWorldX(*ironKlumpBild, both ? 0.44f : 0.5f);
    setWorldX(*handleBild, both ? 0.56f : 0.5f);
    if (brakedPlanka1 && brakedPlanka2) doorTag();
}

void haveObjects::doorTag() {
    // update gets here every frame while both planks are broken, so the flag lets only the first
    // call through.
    if (plankaDoorTag) return;
    plankaDoorTag = true;
    plankaDoorHolder->tag = game::tags::kDoorClosed;
    crowbarBild->setActive(false);
}

void haveObjects::describe(engine::Schema<haveObjects>& s) {
    s.field("handleOK", &haveObjects::handleOK)
        .field("ironKlumpOK", &haveObjects::ironKlumpOK)
        .field("playerStandOnPlatta", &haveObjects::playerStandOnPlatta)
        .field("handleBild", &haveObjects::handleBild)
        .field("ironKlumpBild", &haveObjects::ironKlumpBild)
        .field("brakedPlanka1", &haveObjects::brakedPlanka1)
        .field("brakedPlanka2", &haveObjects::brakedPlanka2)
        .field("plankaDoorTag", &haveObjects::plankaDoorTag)
        .field("plankaDoorHolder", &haveObjects::plankaDoorHolder)
        .optional("read only once both planks are broken, which nothing in play reports")
        .field("crowbarBild", &haveObjects::crowbarBild)
        .optional("read only once both planks are broken, which nothing in play reports");
    s.op("doorTag", &haveObjects::doorTag);
}

ENGINE_REGISTER(haveObjects);
