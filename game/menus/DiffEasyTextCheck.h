/*
 * Polls the stored difficulty in update() and switches one label object per value, so a change
 * made elsewhere shows without any notification.
 */
#pragma once
// The difficulty label: each frame exactly the stored difficulty's label shows.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DiffEasyTextCheck : public engine::Behaviour {
public:
    // Values 0 to 4 mean easy, normal, hard, extreme and practise; update() dereferences all five
    // for a valid value.
    engine::Ref<engine::GameObject> diffEasyText, diffNormalText, diffHardText, diffExtremeText,
        diffPractiseText;

    static void describe(engine::Schema<DiffEasyTextCheck>& s) {
        s.field("diffEasyText", &DiffEasyTextCheck::diffEasyText)
            .field("diffNormalText", &DiffEasyTextCheck::diffNormalText)
            .field("diffHardText", &DiffEasyTextCheck::diffHardText)
            .field("diffExtremeText", &DiffEasyTextCheck::diffExtremeText)
            .field("diffPractiseText", &DiffEasyTextCheck::diffPractiseText);
    }

protected:
    void update() override;
};
