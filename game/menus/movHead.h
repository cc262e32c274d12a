#pragma once
// A picture of a head that looks right and left in turn, every 10 s.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class movHead : public engine::Behaviour {
public:
    engine::Sprite headR, headL;
    engine::Ref<engine::Image> head;
    bool headMove = false;

    static void describe(engine::Schema<movHead>& s) {
        s.field("headR", &movHead::headR)
            .field("headL", &movHead::headL)
            .field("head", &movHead::head)
            .field("headMove", &movHead::headMove);
    }

protected:
    void start() override;
    void update() override;

private:
    engine::Routine firstLooks();
    engine::Routine looks();
};
