#pragma once
// Blood on the screen when a hunter's body falls: the image at full alpha at once, the overlay
// 0.8 s later, and 3 s after that a fade that switches the overlay off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class BloodFaceRagdoll : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bloodScreenHit;
    engine::Ref<engine::GameObject> bloodScreenHitTexture;
    bool bloodHitON = false;

    void playerHit();
    engine::Routine hitTimer();

    static void describe(engine::Schema<BloodFaceRagdoll>& s);

protected:
    void start() override;
    void update() override;
};
