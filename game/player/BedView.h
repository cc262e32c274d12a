#pragma once
// What the views under the beds share: while the hunter who looks under this bed holds the player,
// the view is taken from him and turns toward that hunter. Each bed's view is its own class, so
// that a hunter fetches the one of the bed it looks under; a member names its bed's camera.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class BedView : public engine::Behaviour {
public:
    bool lookAtHexina = false;  // the old woman looks under this bed
    bool lookAtGranpa = false;  // the old man does
    engine::Ref<engine::GameObject> hexina, granpa;
    float speed = 0.0f;                               // turn rate, radians per second
    engine::Ref<engine::GameObject> playerStop;       // the bed camera
    engine::Ref<engine::Behaviour> playerStopscript;  // its look component

    void faceHexinaBed();
    void faceGranpaBed();

    template <class T>
    static void describeShared(engine::Schema<T>& s) {
        s.field("lookAtHexina", &BedView::lookAtHexina)
            .field("lookAtGranpa", &BedView::lookAtGranpa)
            .field("hexina", &BedView::hexina)
            .field("granpa", &BedView::granpa)
            .field("speed", &BedView::speed)
            .field("playerStop", &BedView::playerStop)
            .optional("the bed camera and its look, found at start")
            .field("playerStopscript", &BedView::playerStopscript)
            .optional("the bed camera and its look, found at start");
        s.op("faceHexinaBed", &BedView::faceHexinaBed).op("faceGranpaBed", &BedView::faceGranpaBed);
    }

protected:
    void start() override;
    void update() override;
    virtual const char* cameraName() const = 0;

private:
    void faceBed(const engine::Ref<engine::GameObject>& hunter);
    void stopLook();
};

}  // namespace game
