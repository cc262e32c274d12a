/*
 * Tells the shared wardrobe code which clip opens this leaf, which object is the other leaf and
 * which clip opens that one.
 */
#pragma once
// The wardrobe's left leaf; its opening is heard.
#include "game/house/DoorVocabulary.h"
#include "game/house/WardrobeDoor.h"

class IfgarderobDoorOpens : public game::WardrobeDoor {
public:
    Object gardeDoorH;  // the right leaf
    engine::AudioClip gardeDoorsOpen;

    static void describe(engine::Schema<IfgarderobDoorOpens>& s) {
        describeShared(s);
        s.field("gardeDoorH", &IfgarderobDoorOpens::gardeDoorH)
            .field("gardeDoorsOpen", &IfgarderobDoorOpens::gardeDoorsOpen);
    }

protected:
    // The clip pair is the right leaf's pair swapped: V is this leaf's own here and H the other's,
    // so a renamed clip has to change for both.
    const char* ownOpenClip() const override { return game::doors::wardrobe::kVOpen; }
    const Object& otherDoor() const override { return gardeDoorH; }
    const char* otherOpenClip() const override { return game::doors::wardrobe::kHOpen; }
    void opened() override;
};
