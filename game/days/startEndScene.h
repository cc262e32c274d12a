#pragma once
// The end cut-scene: when its object starts it plays one of two variants by the stored
// "teddyInPlace", and pulls the fog in and fades the ghost out while they run.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class startEndScene : public engine::Behaviour {
public:
    engine::Ref<engine::Image> blackScreen;
    bool fog = false;                                 // the fog is being pulled in
    engine::Ref<engine::GameObject> duskmaidTexture;  // carries the ghost's renderer
    float fadeSpeed = 0.0f;
    bool duskmaidFade = false;  // the ghost is fading out
    engine::Ref<engine::GameObject> hexina1, hexina1Anim, hexina2, hexina2Gone, hexina3Home, HexinaGoneTeddy,
        teddy, cam1, cam2, hexinaAnim, soundEffects, theEndText1, theEndText2;
    float fadeBlackSpeed = 0.0f;  // written by the variants, read by nothing
    float fogEndDistance = 0.0f;  // the scene's; not used

    engine::Routine startTheEnd1();
    engine::Routine startTheEnd2();
    // For a control or a clip event of the scene: the menu at normal speed.
    void readyToMainMenu();

    static void describe(engine::Schema<startEndScene>& s);

protected:
    void start() override;
    void update() override;

private:
    void backToMenuIfAdsOn();
};
