/*
 * Supplies the shared BedView behaviour with the camera name BedCam2.
 */
#pragma once
// The view under bed 2.
#include "game/player/BedView.h"

class bedEyes2 : public game::BedView {
public:
    static void describe(engine::Schema<bedEyes2>& s) { describeShared(s); }

protected:
    const char* cameraName() const override { return "BedCam2"; }
};
