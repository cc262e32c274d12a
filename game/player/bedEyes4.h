/*
 * Supplies BedView with the camera name BedCam3_2, which does not follow the bed's number.
 */
#pragma once
// The view under bed 4.
#include "game/player/BedView.h"

class bedEyes4 : public game::BedView {
public:
    static void describe(engine::Schema<bedEyes4>& s) { describeShared(s); }

protected:
    const char* cameraName() const override { return "BedCam3_2"; }
};
