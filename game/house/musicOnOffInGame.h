#pragma once
// The in-game option menu's music toggle: as the menu's, but switching off silences both holders.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

class musicOnOffInGame : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> musicHolder;
    engine::Ref<engine::GameObject> NightmareMusicHolder;

    static void describe(engine::Schema<musicOnOffInGame>& s);
    void ToggleValueChanged(bool on);

protected:
    void start() override;
};
