/*
 * Supplies the shared BedView behaviour with the camera name BedCam1.
 */
#pragma once
// The view under bed 1.
#include "game/player/BedView.h"

class bedEyes : public game::BedView {
public:
    static void describe(engine::Schema<bedEyes>& s) { describeShared(s); }

protected:
    const char* cameraName() const override { return "BedCam1"; }
};
