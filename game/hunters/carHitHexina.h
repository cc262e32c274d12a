#pragma once
// The car's bumper: it keeps the old woman's root at hand and does nothing with it (what it did
// with a touch of hers had no effect on the game).
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class carHitHexina : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Hexina;

    static void describe(engine::Schema<carHitHexina>& s) {
        s.field("Hexina", &carHitHexina::Hexina)
            .optional("found by name whenever it is not the active root of that name");
    }

protected:
    void update() override;
};
