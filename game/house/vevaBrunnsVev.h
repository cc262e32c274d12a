/*
 * Receives pointer events on the button and passes them to two linked objects: the winch logic
 * hears of both press and release, the sound of the release only.
 */
#pragma once
// The well winch's hold button.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

class vevaBrunnsVev : public engine::Behaviour, public engine::PointerHandler {
public:
    // Used on press and release without a check here, so it has to be linked.
    engine::Ref<engine::GameObject> brunnsVevScriptHolder;  // playerVevar
    engine::Ref<engine::GameObject> brunnsLjud;             // vevarBrunnLjud
    bool isDown = false;

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    static void describe(engine::Schema<vevaBrunnsVev>& s) {
        s.field("brunnsVevScriptHolder", &vevaBrunnsVev::brunnsVevScriptHolder)
            .field("brunnsLjud", &vevaBrunnsVev::brunnsLjud)
            .field("isDown", &vevaBrunnsVev::isDown);
    }
};
