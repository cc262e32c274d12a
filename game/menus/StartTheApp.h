#pragma once
// Until the advert consent has been answered the menu opens on the consent dialog.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class StartTheApp : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> GDPRmenu, menuButtons;

    static void describe(engine::Schema<StartTheApp>& s) {
        s.field("GDPRmenu", &StartTheApp::GDPRmenu).field("menuButtons", &StartTheApp::menuButtons);
    }

protected:
    void start() override;
};
