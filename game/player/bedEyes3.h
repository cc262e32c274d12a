/*
 * Supplies the shared BedView behaviour with the camera name BedCam3.
 */
#pragma once
// The view under bed 3.
#include "game/player/BedView.h"

class bedEyes3 : public game::BedView {
public:
    static void describe(engine::Schema<bedEyes3>& s) { describeShared(s); }

protected:
    const char* cameraName() const override { return "BedCam3"; }
};
