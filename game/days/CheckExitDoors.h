#pragma once
// The escape manager on "GameController": prepares the house for the difficulty when the scene
// starts, holds the train's power and key, hides the two exit messages after 3 s, starts the gate
// and train escapes and fades the ghost in for their closing scenes.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class CheckExitDoors : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    // Switched on by difficulty when the scene starts; the scene keeps them off.
    Object KnarrGolv;  // the creaking floorboard
    Object ammo_1, ammo_2, ammo_3, ammo_4;
    Object extraCrowbarPlank;

    bool trainHasPower = false;
    bool trainKeyIsOK = false;
    bool trainEscapeIsOn = false;  // a hunter the train hits falls knocked out
    bool playerWon = false;        // an escape has started; never cleared within the scene
    Object trainControlLamp;       // its renderer turns green with both power and key
    Object electricSparkle, electricSound;

    bool textOn = false;  // an exit message shows and its timer runs
    float texttimer = 0.0f;
    Object doorIsLockedText, YouCantLeaveYetText;

    bool duskmaidAwake = false;           // the ghost fades in
    bool duskmaidGone = false;            // the ghost fades out
    Object duskmaidTexture, hairTexture;  // the renderers whose alpha fades

    // For trying the endings out: each plays its escape once.
    bool testGateEscapeEscape = false;
    bool testOK = false;
    bool testTrainEscapeEscape = false;
    bool testtrainOK = false;

    Object gameController;  // carries FetchAds
    Object blackScreen;
    engine::Ref<engine::Image> blackScreenFade;
    Object CongratulationsText;
    engine::Ref<engine::Image> CongratulationsTextFade;
    Object player, playerHead;  // playerHead: the view during the train ride
    Object hexina, hexinaBone, hexinaAnim;
    Object granpa, granpaBone, granpaAnim;
    Object duskmaid, duskmaidHair, duskmaidStartPos;
    Object hexinaStandPoint, granpaStandPoint, duskmaidStandPoint, GateEscapeScene;
    Object SubwayhexinaStandPoint, SubwaygranpaStandPoint, SubwayduskmaidStandPoint, TrainEscapeScene;
    Object Train, Accelerator, EndCam;
    // Hidden by both endings.
    Object joystick, swipe, pickUpButton, openDoorButton, optionButton, crouchButton, gunButton, stoneImages,
        handObjects, lockpickPic, bloodScreen, dropButton;
    Object MusicHolder, EscapeMusic, EscapeMusicSubway;
    Object HuntMusicHolder;  // carries fadeUpDownHexinaHunt
    // The scene sets these; nothing uses them.
    Object hexinaSkin, granpaSkin, FadeInBackyardSound, FadeInRoofSound, FadeOutSound;

    // Each starts its escape on this component unless an escape is already under way.
    virtual void CheckGateEscape();
    virtual void CheckTrainEscape();
    virtual void textTimer();
    virtual void ElectricTrainON();
    virtual engine::Routine setElectricON();
    virtual void TrainKeyOK();
    virtual engine::Routine trainKeyON();
    virtual engine::Routine playerEscapeGate();
    virtual engine::Routine playerEscapeTrain();

    static void describe(engine::Schema<CheckExitDoors>& s);

protected:
    void start() override;
    void update() override;

private:
    // Step 0 of either escape: everything taken from the player, the hunt silenced, the game won.
    void takeTheWorldAway(const Object& scene, const Object& music);
    // The hunters and the ghost at their stand points, shown by mode.
    void stageTableau(const Object& hexinaAt, const Object& granpaAt, const Object& duskmaidAt);
    engine::Routine closingScene();
    void leaveForTheMenu();
    void lampGreen();
    // Raises (or lowers) the alpha of `renderer`'s own material by `step` while `go` says so.
    void fadeAlpha(const Object& renderer, const char* where, float step, float bound, bool up);
};
