#pragma once
// A music toggle whose change handler the scene connects; it applies the option when it starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

class ClickOnOffMusic : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> musicHolder;

    static void describe(engine::Schema<ClickOnOffMusic>& s);
    void ToggleValueChanged(bool on);

protected:
    void start() override;
};
