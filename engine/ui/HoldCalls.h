#pragma once
// Calls wired in the scene, made once every frame while a pointer holds this element down (a
// control that works for as long as a finger stays on it): {"whileHeld": [{"target": ..., "op":
// ...}]}. The element needs a graphic that takes touches. Hidden or disabled, it counts as let go.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class HoldCalls : public Behaviour, public PointerHandler {
public:
    std::vector<OperationCall> whileHeld;

    bool held() const { return held_; }

    static void describe(Schema<HoldCalls>& s) { s.field("whileHeld", &HoldCalls::whileHeld); }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

protected:
    void update() override;
    void onDisable() override;

private:
    bool held_ = false;
};

}  // namespace engine
