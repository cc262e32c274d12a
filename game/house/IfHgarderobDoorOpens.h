#pragma once
// The wardrobe's right leaf; it opens the left one without a sound of its own.
#include "game/house/DoorVocabulary.h"
#include "game/house/WardrobeDoor.h"

class IfHgarderobDoorOpens : public game::WardrobeDoor {
public:
    Object gardeDoorV;  // the left leaf

    static void describe(engine::Schema<IfHgarderobDoorOpens>& s) {
        describeShared(s);
        s.field("gardeDoorV", &IfHgarderobDoorOpens::gardeDoorV);
    }

protected:
    const char* ownOpenClip() const override { return game::doors::wardrobe::kHOpen; }
    const Object& otherDoor() const override { return gardeDoorV; }
    const char* otherOpenClip() const override { return game::doors::wardrobe::kVOpen; }
};
