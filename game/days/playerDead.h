#pragma once
// The game over after the fifth day, on "GameController": picks the game-over scene from the
// stored cycle (the car, the roof, the subway; practice games have their own) and plays it, each
// scene ending in the menu.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class playerDead : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    bool testGameOverScene = false;  // plays the subway scene once, for trying it out
    bool testOK = false;
    bool endSceneRunning = false;  // the scene's; read by the hunters' shot handling

    Object gameController;  // carries FetchAds
    Object blackScreen;
    engine::Ref<engine::Image> blackScreenFade;
    Object player;
    Object hexina, granpa;
    Object hexinaBone, granpaBone;
    Object hexinaSkin, granpaSkin;  // their renderers
    Object hexinaAnim, granpaAnim;  // their clips
    Object duskmaid;
    Object hexinaRagdoll, granpaRagdoll;  // templates
    Object monster, monsterBody, monsterAnim, monsterSound;
    Object GameOverText;
    engine::Ref<engine::Image> GameOverTextFade;
    // Hidden by every scene.
    Object joystick, swipe, pickUpButton, openDoorButton, optionButton, crouchButton, gunButton, stoneImages,
        lockpickPic, handObjects, objectPlaces;
    Object bloodscreen;
    Object backgroundSoundInside, backgroundSoundOutside;  // ambience faders
    Object MusicHolder;                                    // the in-game music
    Object GameOverMusic, GameOverMusic2, GameOverMusic3;
    // The car scene.
    Object GameOverSceneCarScene, playerEyeCam, CamOutsideCar, hexinaStandPoint, granpaStandPoint, Explosion,
        dynamite;
    // The roof scene.
    Object GameOverSceneRoofScene, hexinaStandPointRoof, granpaStandPointRoof, monsterStandPointRoof,
        monsterBodyStandPointRoof, playerEyeCamRoof;
    // The subway scene.
    Object GameOverSceneSubwayScene, Train, hexinaStandPointTrain, granpaStandPointTrain, navCarve,
        playerEyeCamSubway;

    // Starts the next scene of the cycle, or the practice scene, on this component.
    void randomGameOverScene();
    engine::Routine startGameOverScene1();  // the car
    engine::Routine startGameOverScene2();  // the roof
    engine::Routine startGameOverScene3();  // the subway
    engine::Routine gameOverPractice();

    static void describe(engine::Schema<playerDead>& s);

protected:
    void update() override;

private:
    void setAmbience(bool insideUp);
    void hideControls();
    // The first step of the car, roof and subway scenes.
    void openScene(const Object& set, const Object& music, bool insideUp, bool monsterToo);
    void placeHunters(const Object& hexinaAt, const Object& granpaAt);
    void showHunters();
    // The end of the posing step: the shot hunters' bodies go and the set fades in.
    void revealSet();
    // The last steps: to black, the game-over text in and out, then the menu.
    engine::Routine closing(float blackFade, float afterTextFadesOut, bool backToNormalSpeed);
};
