#pragma once
// The menu's music toggle: applies the stored option when it starts and stores each change,
// switching the menu music of the current look.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

class stopMusicMenu : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> musicHolder;
    engine::Ref<engine::GameObject> musicHolderNightmare;

    static void describe(engine::Schema<stopMusicMenu>& s);
    void ToggleValueChanged(bool on);

protected:
    void start() override;
};
