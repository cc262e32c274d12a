#pragma once
// The scene vocabulary: object names, tags, clip and animation-state names that the scene content
// must provide and the code tests. Tags are exact, case-sensitive strings. Append what you need,
// grouped by kind; keep one constant per string so a rename is one edit.
namespace game {

namespace names {
inline constexpr char kPlayer[] = "Player";
inline constexpr char kPlayerSpawn[] = "PlayerSpawn";
inline constexpr char kGameController[] = "GameController";
inline constexpr char kMainCamera[] = "Main Camera";
// Water surfaces that the head-room ray does not count as a ceiling.
inline constexpr char kVallgravWater[] = "VallgravWater";
inline constexpr char kWaterTrigger[] = "WaterTrigger";
// The old woman's own noise marker.
inline constexpr char kHexinaNoiseMarker[] = "TempNavObjects(Clone)";
// Items the pick-up ray knows by name rather than by tag.
inline constexpr char kShotgunBed[] = "ShotgunBed";
inline constexpr char kLockpick[] = "Lockpick";
inline constexpr char kVas1InPlace[] = "Vas1_InPlace";  // a vase standing on its pedestal
inline constexpr char kVas2InPlace[] = "Vas2_InPlace";
inline constexpr char kTrainTicket[] = "Subway_TrainTicket";
inline constexpr char kCrowbarInPlace[] = "CrowbarInPlace";  // bars the ticket-room door from inside
// Where the teddy comes back when it falls out of the map.
inline constexpr char kObjectResetPoint[] = "ObjectResetPoint";
inline constexpr char kSafedoorUnlocked[] = "SafedoorUnlocked";
// The player's body that the intro's shot leaves; the placement at the first morning removes it.
inline constexpr char kPlayerRagdollCopy[] = "PlayerRagdoll(Clone)";
// The hunters' root objects, which the noise makers look up.
inline constexpr char kHexinaParent[] = "HexinaParent";
inline constexpr char kGranpaParent[] = "GranpaParent";
// The old man's own noise marker, and the one both hunters walk to.
inline constexpr char kGranpaNoiseMarker[] = "TempNavObjectsGranpa(Clone)";
inline constexpr char kSharedNoiseMarker[] = "HexinaGranpaHearObj(Clone)";
// What the old man walks to while he follows the player.
inline constexpr char kPlayerSee[] = "PlayerSee";
// A marker being replaced carries its name with this appended.
inline constexpr char kOldMarkerSuffix[] = "Old";
// Where a dropped item that fell off the house or into the moat is put back.
inline constexpr char kObjectSpawnpointVallgrav[] = "ObjectSpawnpointVallgrav";
// Water that silences a dropped item for good.
inline constexpr char kWater[] = "Water";
// A prop that has settled carries its name with this appended.
inline constexpr char kCloneSuffix[] = "(Clone)";
// The use targets of the pick-up ray, the surfaces beside them, and the names they are given once used.
inline constexpr char kBridgeCrankColl[] = "BridgeCrankColl";
inline constexpr char kStolpe[] = "Stolpe";  // the crank's post
inline constexpr char kBridgeCrankInPlace[] = "BridgeCrankInPlace";
inline constexpr char kFusePlaceColl[] = "FusePlaceColl";
inline constexpr char kCamMonitorButton[] = "CamMonitorButton";
inline constexpr char kCamMonitor[] = "CamMonitor";
inline constexpr char kFirewoodPlaceColl[] = "FirewoodPlaceColl";
inline constexpr char kFireplace[] = "PL2_Fireplace.002";
inline constexpr char kFirewoodInPlace[] = "FirewoodInPlace";
inline constexpr char kSafedoor[] = "Safedoor";
inline constexpr char kSafe[] = "Safe";
inline constexpr char kShedLock[] = "ShedLock";
inline constexpr char kShedLockOpen[] = "ShedLockOpen";
inline constexpr char kPedistalLock[] = "PedistalLock";
inline constexpr char kPedistalLockOpen[] = "PedistalLockOpen";
inline constexpr char kPedistalObjectHolder[] = "PedistalObjectHolder";
inline constexpr char kPedColl1[] = "PedColl1";  // the first pedestal's placing spot
inline constexpr char kPedColl2[] = "PedColl2";
inline constexpr char kPedistal1[] = "Pedistal1";
inline constexpr char kGeneratorCablePlace[] = "GeneratorCable_InPlaceCollider";
inline constexpr char kGenerator[] = "Generator";
inline constexpr char kGiljotin[] = "Giljotin";
inline constexpr char kTunna[] = "Tunna";  // the water barrel
inline constexpr char kVagga[] = "Vagga";  // the crib
inline constexpr char kWeaponDoor[] = "WeaponDoor";
inline constexpr char kWeaponLocker[] = "WeaponLocker";
inline constexpr char kActivateDoors[] = "ActivateDoors";  // the train doors' activator socket
inline constexpr char kActivateDoorsOK[] = "ActivateDoorsOK";
inline constexpr char kSubwayTrain[] = "Subway_Train";
inline constexpr char kCoinInput[] = "CoinInput";
inline constexpr char kCoinInputOK[] = "CoinInputOK";
inline constexpr char kTicketAutomat[] = "Subway_TicketAutomat";
inline constexpr char kTicketAutomatButton[] = "Subway_TicketAutomatButton";
inline constexpr char kTicketAutomatButtonOK[] = "Subway_TicketAutomatButtonOK";
inline constexpr char kElectricSwitchPlace[] = "ElectricSwitchPlace";
inline constexpr char kElectricityBox[] = "Subway_ElectricityBox";
inline constexpr char kTrainKeyPlace[] = "TrainKeyPlace";
inline constexpr char kAcceleratorPlace[] = "AcceleratorPlace";
inline constexpr char kAcceleratorInPlace[] = "Accelerator_InPlace";
inline constexpr char kAcceleratorForward[] = "Accelerator_Forward";
inline constexpr char kBlockSkiva[] = "BlockSkiva";  // a wooden block, broken by the crowbar or a shot
inline constexpr char kBlockSkivaOK[] = "BlockSkivaOK";
inline constexpr char kBreakBoxLock[] = "BreakBoxLock";  // a wooden box lock
inline constexpr char kBreakBoxLockOK[] = "BreakBoxLockOK";
// Surfaces that count as looking at nothing.
inline constexpr char kMathiss[] = "Mathiss";
inline constexpr char kMathissPlatform[] = "MathissPlatform";
inline constexpr char kPedistalLockSnurrskiva[] = "PedistalLockSnurrskiva";
inline constexpr char kHouseWallsPL2[] = "HouseWallsPL2";
inline constexpr char kInnerwallPL2[] = "PL2_InnerwallPL2";
inline constexpr char kSubwayPassage[] = "Subway_Passage";
// What the weapons' hits know by name.
inline constexpr char kTicketRoomWindow[] = "Subway_TicketRoomWindow";
inline constexpr char kHexinaHead[] = "Bip01 Head";  // the old woman's head collider
inline constexpr char kGranpaHead[] = "granpaHead";
inline constexpr char kGranpaHeadSleep[] = "granpaHeadSleep";  // his head while he sleeps on the sofa
inline constexpr char kCrowParent[] = "CrowParent";
inline constexpr char kSubwayRobotParent[] = "SubwayRobotParent";
// The controls a bear trap takes from the player, looked up by name.
inline constexpr char kJoystickParent[] = "JoystickParent";
inline constexpr char kCrouchButton[] = "PlayerHukarSigButton";
// A fired slingshot stone, which a bear trap snaps on.
inline constexpr char kStoneShootCopy[] = "StoneShoot(Clone)";
}  // namespace names

namespace tags {
inline constexpr char kUntagged[] = "Untagged";
inline constexpr char kPlayer[] = "Player";
inline constexpr char kFloor[] = "floor";
inline constexpr char kGrus[] = "grus";                        // gravel
inline constexpr char kTak[] = "tak";                          // roof
inline constexpr char kVallgrav[] = "vallgrav";                // the moat's ground
inline constexpr char kMathiss[] = "mathiss";                  // the food lift
inline constexpr char kNoiseObject[] = "noiseobject";          // the shared noise markers
inline constexpr char kInnerDoorLocked[] = "innerdoorlocked";  // a locked inner door (the cellar's)
inline constexpr char kInnerDoorClosed[] = "innerdoorclosed";
inline constexpr char kDoorClosed[] = "doorClosed";  // an old door, closed
inline constexpr char kResetFloor[] = "resetfloor";  // the catch volume under the map
inline constexpr char kGranpa[] = "granpa";          // the old man, and the shotgun in his hands
// Items in the world, by the pick-up tag their kind carries.
inline constexpr char kGatefuse[] = "gatefuse";
inline constexpr char kShotgun[] = "shotgun";
inline constexpr char kShotgunGranpa[] = "shotgungranpa";  // the old man's own, dropped by a stun
inline constexpr char kTeddy[] = "teddy";
inline constexpr char kMatches[] = "matches";
inline constexpr char kFirewood[] = "firewood";
inline constexpr char kBridgecrank[] = "bridgecrank";
inline constexpr char kPlanka[] = "planka";
inline constexpr char kSafekey[] = "safekey";
inline constexpr char kSlingshot[] = "slingshot";
inline constexpr char kStone[] = "stone";
inline constexpr char kAmmo[] = "ammo";
inline constexpr char kVas[] = "vas";
inline constexpr char kVas2[] = "vas2";
inline constexpr char kShedkey[] = "shedkey";
inline constexpr char kPadlockkey[] = "padlockkey";
inline constexpr char kGeneratorCable[] = "generatorcable";
inline constexpr char kCoconut[] = "coconut";
inline constexpr char kWeaponkey[] = "weaponkey";
inline constexpr char kCoin[] = "coin";
inline constexpr char kElectricSwitch[] = "electricswitch";
inline constexpr char kTrainkey[] = "trainkey";
inline constexpr char kAccelerator[] = "accelerator";
inline constexpr char kDoorActivator[] = "dooractivator";
inline constexpr char kCrowbar[] = "crowbar";
// Landing surfaces of the noise makers.
inline constexpr char kGolv[] = "golv";                    // floor
inline constexpr char kGolvVind[] = "golvVind";            // the attic floor: a box sounds, alerts nobody
inline constexpr char kBalkong[] = "balkong";              // balcony
inline constexpr char kMatta[] = "matta";                  // a rug: a dropped item goes silent
inline constexpr char kSoundNoHexina[] = "soundNoHexina";  // sounds without an alert
inline constexpr char kLadder[] = "ladder";                // the rungs the ladder ray climbs by
inline constexpr char kNoLadder[] = "noLadder";            // ends the climb where the rungs go on
inline constexpr char kTiltwall[] = "tiltwall";            // a low wall a standing player steps up onto
// Use targets of the pick-up ray known by tag, and a surface that counts as looking at nothing.
inline constexpr char kGiljoCutArea[] = "giljocutarea";  // the guillotine's cutting spot
inline constexpr char kWaterBarrel[] = "water";
inline constexpr char kDrawerOut[] = "drawerout";
inline constexpr char kPlatta[] = "platta";  // a tile of the sliding-tile board
// What the weapons' hits know by tag.
inline constexpr char kHexina[] = "hexina";            // the old woman's colliders
inline constexpr char kGranpaSoffa[] = "granpasoffa";  // the old man asleep on his sofa
inline constexpr char kGascan[] = "gascan";
inline constexpr char kCrowNest[] = "crownest";
inline constexpr char kMonster[] = "monster";  // the moat monster
inline constexpr char kRobot[] = "robot";      // the ticket robot
inline constexpr char kBob[] = "bob";          // the scene's other characters, which set off a laser
inline constexpr char kBuck[] = "buck";
inline constexpr char kTaserArrow[] = "taserarrow";
inline constexpr char kArrow[] = "arrow";  // what unlocks the steel door's target
// Door states the puzzles hand over to the door watchers; not "innerdoorclosed".
inline constexpr char kInnerDoorClosedC[] = "innerdoorClosed";
inline constexpr char kSmallDoorClosed[] = "smalldoorClosed";
inline constexpr char kGiljotinKlinga[] = "giljotinklinga";  // the guillotine's falling blade
// A freeze trap that has fired and let off its steam; what a freeze trap fires at besides the
// player and the old woman.
inline constexpr char kFreezeTrap[] = "freezetrap";
inline constexpr char kSpider[] = "Spider";
inline constexpr char kWeapon[] = "weapon";  // a thrown weapon, which calls the moat monster
inline constexpr char kManiac[] = "Maniac";  // the figure the ghost's trigger moves away
}  // namespace tags

namespace clips {
inline constexpr char kPlayerIdle[] = "playerIdle";
inline constexpr char kPlayerLand[] = "playerLand";
inline constexpr char kPlayerRise[] = "PlayerRise";
inline constexpr char kHeadBob1[] = "HeadBobAnimation";
inline constexpr char kHeadBob2[] = "HeadBobAnimation2";
inline constexpr char kHeadBob3[] = "HeadBobAnimation3";
inline constexpr char kPlayerHurt[] = "playerHurt";      // the head-bob holder's hurt flinch
inline constexpr char kCrouchDown[] = "PlayerHukarSig";  // on the player
inline constexpr char kStandUp[] = "PlayerReserSig";
inline constexpr char kPlayerJumpWindow[] = "PlayerJumpWindow";  // the window jump's camera
// The old woman's model.
inline constexpr char kHexinaIdle[] = "idle";
inline constexpr char kHexinaWalk[] = "Walk";
inline constexpr char kHexinaLook[] = "Look";
inline constexpr char kHexinaHit[] = "Hit";
inline constexpr char kHexinaLookBed[] = "lookBed";
inline constexpr char kStunned[] = "Stunned";                  // both hunters
inline constexpr char kSlingshotReload[] = "slingshotReload";  // on the slingshot model
inline constexpr char kSlingshotShoot[] = "slingshotShoot";
inline constexpr char kShotgunShoot[] = "shotgunShootAnim";  // on the gun model
inline constexpr char kPlayerShoot[] = "playerShootNew";     // on the player's arms
// The intro: the cut-scene, the gate, its lock and the drawbridge, the old man's figure.
inline constexpr char kIntroAnimation[] = "IntroAnimation";
inline constexpr char kIntroGrindOpen[] = "IntroGrindOpen";
inline constexpr char kIntroGrindClose[] = "IntroGrindClose";
inline constexpr char kGrindLocked[] = "GrindLocked";
inline constexpr char kBryggaUpp[] = "BryggaUpp";
inline constexpr const char* kGranpaIdle = kHexinaIdle;
inline constexpr char kShootGun[] = "shootGun";
// The old man's model, besides his idle and firing clips.
inline constexpr char kGranpaWalk[] = "walk";
inline constexpr char kGranpaSearch[] = "search";
inline constexpr char kGranpaAttack[] = "attack";
inline constexpr char kGranpaUnderBed[] = "underbed";
// Played by the use targets.
inline constexpr char kBridgeCrankAnim[] = "BridgeCrankAnim";
inline constexpr char kBryggaNer[] = "BryggaNer";  // the drawbridge down
inline constexpr char kPressCamButton[] = "PressCamButton";
inline constexpr char kGrindOpenLittle[] = "GrindOpenLittle";
inline constexpr char kGrindUnLocked[] = "GrindUnLocked";
inline constexpr char kVaggan[] = "Vaggan";  // the crib rocks
inline constexpr char kBreakWoodLock[] = "BreakWoodLock";
inline constexpr char kSafedoorOpen[] = "safedoorOpen";  // the keypad safe's door
inline constexpr char kTavlaMove[] = "TavlaMove";        // the painting the dot code moves
// The attic gallery: each board's run and fall, the door's lock.
inline constexpr char kSkjutplatta1[] = "Skjutplatta1";
inline constexpr char kSkjutplatta2[] = "Skjutplatta2";
inline constexpr char kSkjutplatta3[] = "Skjutplatta3";
inline constexpr char kSkjutplatta1Dead[] = "Skjutplatta1Dead";
inline constexpr char kSkjutplatta2Dead[] = "Skjutplatta2Dead";
inline constexpr char kSkjutplatta3Dead[] = "Skjutplatta3Dead";
inline constexpr char kTavelLockOpen[] = "tavelLockOpen";
// The steel door's two lock parts.
inline constexpr char kSkjutPlatta[] = "skjutPlatta";
inline constexpr char kSkjutPlattaDel1[] = "skjutPlattaDel1";
inline constexpr char kBeartrap[] = "Beartrap";          // a bear trap snapping shut
inline constexpr char kBeartrapLive[] = "BeartrapLive";  // the nightmare trap breathing
// The moat monster's model and its rising rig.
inline constexpr const char* kMonsterIdle = kHexinaIdle;
inline constexpr char kMonsterWalk[] = "walk";
inline constexpr char kMonsterHit[] = "hit";
inline constexpr char kMonsterAttack[] = "attack";
inline constexpr char kMonsterStartAnim[] = "startAnim";     // forwards it rises, backwards it sinks
inline constexpr char kMonsterEndAnim[] = "endAnim";         // it sinks after a seizure
inline constexpr char kLookAtDuskmaid[] = "LookAtDuskmaid";  // the player's camera, gazing at the ghost
}  // namespace clips

// Component types fetched by their registered name.
namespace types {
inline constexpr char kCameraFollowExample[] = "CameraFollowExample";
}  // namespace types

// Shaders looked up by name in the asset catalogue.
namespace shaders {
inline constexpr char kTransparentVertexLit[] = "Transparent/VertexLit";
inline constexpr char kMobileTransparentVertexColor[] = "Mobile/Transparent/Vertex Color";
}  // namespace shaders

namespace layers {
// The pick-up ray and the roof/head-room ray skip this layer.
inline constexpr int kRoofRayIgnored = 8;
// The hunters' sight skips this layer.
inline constexpr int kSightIgnored = 13;
// Water surfaces live on their own layer, which the default layer passes through.
inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;
}  // namespace layers

}  // namespace game
