#pragma once
// The crouch toggle on the crouch button, and its forced forms (caught, killed, out of a bed).
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class playerCrawl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerHead;
    engine::Ref<engine::GameObject> soundHolder;
    bool PlayerHukarSig = false;  // crouched: read by the hunters and the door system
    bool playerIsStuck = false;   // a bear trap holds the player: posture changes, speeds do not
    engine::Sprite standTexture;
    engine::Sprite crouchTexture;
    engine::Ref<engine::Image> button;  // shows the icon
    engine::Ref<engine::Button> btn1;   // its click toggles

    void TaskOnClick();
    void standUp();
    void getDown();
    void standUpFromBed();

    static void describe(engine::Schema<playerCrawl>& s);

protected:
    void start() override;
    // Shown by any of its writers while a capture or the day's end has the player, it goes again.
    void onEnable() override;

private:
    void setSpeeds(float forward, float backward, float sideways);
    void showIcon(bool crouched);
};
