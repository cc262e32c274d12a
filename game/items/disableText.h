#pragma once
// The message hub on "GameController": the item-name labels and the short hints that others switch
// on, taken down again here. Every hint goes 3 s after the newest request, whoever made it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class disableText : public engine::Behaviour {
public:
    bool textPickUpOn = false;  // the hint window runs
    float texttimer1 = 0.0f;    // scaled seconds since the newest request
    bool textOpenDoorOn = false;
    float texttimer2 = 0.0f;
    bool toDangerousTextOK = false;  // the moat-water message has played in this scene
    engine::Ref<engine::GameObject> monsterSound;

    // Item-name labels.
    engine::Ref<engine::GameObject> FuseText, ShotgunText, TeddyText, MatchesText;
    engine::Ref<engine::GameObject> firewoodText, bridgecrankText, plankaText, safekeyText;
    engine::Ref<engine::GameObject> slingshotText, stoneText, ammoText, vasText;
    engine::Ref<engine::GameObject> shedkeyText, padlockkeyText, gencableText, coconutText;
    engine::Ref<engine::GameObject> weaponkeyText, coinText, electricswitchText, trainKeyText;
    engine::Ref<engine::GameObject> acceleratorText, doorActivatorText, crowbarText;
    // Hints, in the order the hide step takes them down.
    engine::Ref<engine::GameObject> nothingToUnlockText, NeedBridgeCrankText, ItNotWorkText, NeedFuseText;
    engine::Ref<engine::GameObject> NeedFirewoodText, NeedMatchesText, NeedSafekeyText, CantCarryMoreText;
    engine::Ref<engine::GameObject> shotgunLoadedText, needShotgunText, needShedKeyText, needPadlockKeyText;
    engine::Ref<engine::GameObject> someKindOfPedestal, needsToBeHeavier, somethingMissingHere,
        gencableInPlaceGlow;
    engine::Ref<engine::GameObject> cantStartGenYet, YouCanCutThingsText, barrelFullWaterText,
        VaseFullWaterText;
    engine::Ref<engine::GameObject> NoElectricityText, DisgustingWaterText, OldCribText, NeedWeaponKeyText;
    engine::Ref<engine::GameObject> firewoodInPlaceGlow, someKindOfSensorText, NeedAcoinText,
        needTrainKeyText;
    engine::Ref<engine::GameObject> needAcceleratorText, TrainNoPowerText, NeedCloseDoorsText,
        MaybeBrakeGlassText;
    engine::Ref<engine::GameObject> somethingBlockinDoorText, NeedCrowbarText;
    // Messages of the timed sequences.
    engine::Ref<engine::GameObject> somethingInsideCoconut, DuskmaidGoneText, itsTooDangerous;

    void newText();     // a hint was just switched on: restart the window
    void newText2();    // a second window that hides nothing
    void textTimer1();  // the hide step
    void closeAllObjectsTexts();
    void startCoconutText();
    void startDuskmaidGoneText();
    void waterFromVallgrav();  // once per scene
    engine::Routine CoconutInHand();
    engine::Routine duskmaidGone();
    engine::Routine tooDangerous();

    static void describe(engine::Schema<disableText>& s);

protected:
    void update() override;
};
