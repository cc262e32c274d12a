#pragma once
// A face that flashes up for a tenth of a second, once, when the scene makes it ready.
#include "engine/content/Registry.h"
#include "engine/core/Api.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class MomHead : public engine::Behaviour {
public:
    bool faceReady = false;
    bool faceNot = false;
    engine::Ref<engine::GameObject> momFaceScare;

    static void describe(engine::Schema<MomHead>& s) {
        s.field("faceReady", &MomHead::faceReady)
            .field("faceNot", &MomHead::faceNot)
            .field("momFaceScare", &MomHead::momFaceScare);
    }

protected:
    void update() override {
        if (!faceReady || faceNot) return;
        faceReady = false;
        momFaceScare->setActive(true);
        startRoutine(flash());
    }

private:
    engine::Routine flash() {
        co_await engine::seconds(0.1f);
        momFaceScare->setActive(false);
        faceNot = true;
    }
};
