#pragma once
// The blood overlays on "GameController": stuck in a trap, hit, bitten. Each is shown by its
// routine, held for a while, then faded out by the frames.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class playerInBeartrap : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bloodScreen, bloodScreenHit, bloodScreenBiten;
    engine::Ref<engine::GameObject> bloodScreenTexture, bloodScreenHitTexture, bloodScreenBitenTexture;
    engine::Ref<engine::GameObject> lockpickButtonHolder;
    bool bloodON = false;  // each: the overlay fades out now
    bool bloodHitON = false;
    bool bloodBitenON = false;

    void playerStuck();
    void playerHit();
    void playerGranpaHit();
    engine::Routine stuckTimer();
    engine::Routine hitTimer();
    engine::Routine hitGranpaTimer();

    static void describe(engine::Schema<playerInBeartrap>& s);

protected:
    void start() override;
    void update() override;
};
