/*
 * Turns the player's look and a stored press into one action on one object. Each update casts a
 * ray, and useChain walks the table from doorUses for the first row that fits; use then shows the
 * button and, once openTheDoor is set, runs the row's clip, sound, rename and action in that
 * order. When nothing fits, noTarget withdraws the button and drops the press. The press, the once
 * guard playSound and the withdrawn flag buttonBort are shared by these steps, so the order in
 * which they are set and tested matters.
 */
#include "game/house/OpenDoorsSystem.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/DoorVocabulary.h"
#include "game/house/MathissControls.h"
#include "game/house/generatorController.h"
#include "game/house/lockHealth.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/items/LockpickDoor.h"
#include "game/items/PickUpSystem.h"
#include "game/items/disableText.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/playerCrawl.h"
#include "game/shared/Operations.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace doorTags = game::doors::tags;
namespace doorClips = game::doors::clips;
namespace doorNames = game::doors::names;

namespace {

// Length of the look ray: an object farther than 4.5 along the view is not hit and gets no button.
constexpr float kOpenDoorsSystemReach = 4.5f;
constexpr float kLeversForTheTrain = 3.0f;

enum class DoorKeyBy { Tag, Name };
// Kept leaves the press set after acting; Consumed clears it as the entry acts; ConsumedFirst
// clears it before the once test, so a press that plays nothing is spent too.
enum class Latch { Kept, Consumed, ConsumedFirst };

}  // namespace

// One entry of the door-use table.
struct OpenDoorsSystem::DoorUse {
    // Chooses whether key is compared with the seen object's tag or its name. The table fills
    // these members by designated initializers, which must follow the declaration order, so moving
    // a member here breaks the rows below.
    DoorKeyBy by;
    const char* key;
    const char* clip = nullptr;    // played on the object the ray meets
    Sound sound = nullptr;         // one-shot on this object
    const char* rename = nullptr;  // the object's new name
    // Guarded by playSound, which this class sets but does not clear, so a row with this flag does
    // nothing more until the guard is reset.
    bool once = false;             // once per press
    Latch latch = Latch::Kept;
    bool hidesButton = false;
    // Null means no condition. When the condition fails, the walk goes on to the later rows.
    bool (OpenDoorsSystem::*when)() const = nullptr;  // the entry matches only while this holds
    void (OpenDoorsSystem::*action)(engine::GameObject&) = nullptr;
    bool claims = true;  // shows the button and waits for the press; otherwise the action decides
};

// Walked in this order; the first entry that matches is the only one that acts.
const std::vector<OpenDoorsSystem::DoorUse>& OpenDoorsSystem::doorUses() {
    using S = OpenDoorsSystem;
    using game::tags::kInnerDoorClosed;
    using game::tags::kInnerDoorLocked;
    // Built on the first call and shared afterwards. Position settles conflicts: an object whose
    // tag fits one row and whose name fits another goes to the higher row. Many rows come in pairs
    // that work as a toggle; kGardeClosed plays the opening clip and kGardeOpen the closing one.
    // Such rows change no tag themselves, so the toggle depends on the tag being moved after the
    // clip starts. A row with a clip needs an Animation on the object it matches.
    static const std::vector<DoorUse> table{
        {.by = DoorKeyBy::Tag, .key = kInnerDoorClosed, .clip = doorClips::kHouseDoorOpen},
        {.by = DoorKeyBy::Tag, .key = doorTags::kInnerDoorOpen, .clip = doorClips::kHouseDoorClose},
        {.by = DoorKeyBy::Tag, .key = kInnerDoorLocked, .clip = doorClips::kHouseDoorLocked, .once = true},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kInnerDoorBlocked,
         .clip = doorClips::kHouseDoorLocked,
         .once = true,
         .latch = Latch::ConsumedFirst,
         .action = &S::blockedHint},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kLockpickCollider,
         .once = true,
         .when = &S::lockpickNotFound,
         .action = &S::rattlePadlock},
        {.by = DoorKeyBy::Tag, .key = doorTags::kGardeClosed, .clip = doorClips::kOpenGardedoor},
        {.by = DoorKeyBy::Tag, .key = doorTags::kGardeOpen, .clip = doorClips::kCloseGardedoor},
        {.by = DoorKeyBy::Tag, .key = doorTags::kLuckaLClosed, .clip = doorClips::kLuckaLOpen},
        {.by = DoorKeyBy::Tag, .key = doorTags::kLuckaLOpen, .clip = doorClips::kLuckaLClose},
        {.by = DoorKeyBy::Tag, .key = doorTags::kLuckaRClosed, .clip = doorClips::kLuckaROpen},
        {.by = DoorKeyBy::Tag, .key = doorTags::kLuckaROpen, .clip = doorClips::kLuckaRClose},
        {.by = DoorKeyBy::Tag, .key = doorTags::kDrawerInne, .clip = doorClips::kLodaUt},
        {.by = DoorKeyBy::Tag, .key = doorTags::kDrawerUte, .clip = doorClips::kLodaIn},
        {.by = DoorKeyBy::Tag, .key = doorTags::kDrawerLitenInne, .clip = doorClips::kLitenLodaUt},
        {.by = DoorKeyBy::Tag, .key = doorTags::kDrawerLitenUte, .clip = doorClips::kLitenLodaIn},
        {.by = DoorKeyBy::Tag, .key = doorTags::kDrawerHallInne, .clip = doorClips::kLodaHallOut},
        {.by = DoorKeyBy::Tag, .key = doorTags::kDrawerHallUte, .clip = doorClips::kLodaHallIn},
        {.by = DoorKeyBy::Tag, .key = doorTags::kLodaOldInne, .clip = doorClips::kLodaOldOut},
        {.by = DoorKeyBy::Tag, .key = doorTags::kLodaOldUte, .clip = doorClips::kLodaOldIn},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kGateClosed,
         .clip = doorClips::kGrindOpenEscape,
         .action = &S::gateOpens},
        {.by = DoorKeyBy::Tag, .key = doorTags::kCrowNest, .latch = Latch::Consumed, .action = &S::crowNest},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kGiljotinSpak,
         .sound = &S::giljotinLjud,
         .once = true,
         .latch = Latch::ConsumedFirst,
         .hidesButton = true,
         .action = &S::guillotine},
        {.by = DoorKeyBy::Name,
         .key = game::names::kSafedoorUnlocked,
         .clip = doorClips::kSafeDoorOpen,
         .sound = &S::safeOpenLjud,
         .rename = doorNames::kUsedDoor},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kMathissButton,
         .clip = doorClips::kKlickMathissButton,
         .sound = &S::klickButton,
         .latch = Latch::Consumed,
         .hidesButton = true,
         .action = &S::liftButton},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kPedistalLucka,
         .sound = &S::lockedLjud,
         .latch = Latch::Consumed,
         .hidesButton = true},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kPedistalLuckaUnlocked,
         .clip = doorClips::kPedistalLuckaOpen,
         .sound = &S::luckaOpen,
         .rename = doorNames::kPedistalLuckaOpen,
         .latch = Latch::Consumed,
         .hidesButton = true},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kGeneratorButton,
         .clip = doorClips::kGeneratorButton,
         .sound = &S::klickButton,
         .latch = Latch::Consumed,
         .hidesButton = true,
         .action = &S::generatorButton},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kGateLocked,
         .clip = doorClips::kGateLocked,
         .sound = &S::gateLocked,
         .once = true},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kSpola,
         .sound = &S::spolaLjud,
         .once = true,
         .action = &S::flush},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kWeapondoorUnlocked,
         .clip = doorClips::kWeaponDoorOpen,
         .sound = &S::safeOpenLjud,
         .rename = doorNames::kUsedDoor},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kBakluckaClose,
         .clip = doorClips::kOpenBaklucka,
         .sound = &S::bakluckaOpenLjud},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kBakluckaOpen,
         .clip = doorClips::kCloseBaklucka,
         .sound = &S::bakluckaCloseLjud},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kPianoLucka,
         .clip = doorClips::kPianoOpen,
         .sound = &S::pianoOpenLjud,
         .rename = doorNames::kPianoLuckaOpen},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kPlayPianoColl,
         .sound = &S::playPianoLjud,
         .latch = Latch::Consumed,
         .action = &S::playPiano},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kTrainPairClosed,
         .sound = &S::klickButton,
         .latch = Latch::Consumed,
         .action = &S::trainPairOpen},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kTrainPairOpen,
         .sound = &S::klickButton,
         .latch = Latch::Consumed,
         .action = &S::trainPairClose},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kTrainPairClosed2,
         .sound = &S::klickButton,
         .latch = Latch::Consumed,
         .action = &S::trainPairOpen2},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kTrainPairOpen2,
         .sound = &S::klickButton,
         .latch = Latch::Consumed,
         .action = &S::trainPairClose2},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kTrainDoorClosed,
         .latch = Latch::Consumed,
         .action = &S::trainDoorOpen},
        {.by = DoorKeyBy::Tag,
         .key = doorTags::kTrainDoorOpen,
         .clip = doorClips::kTrainDoorClose,
         .latch = Latch::Consumed},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kElectricityBoxDoor,
         .rename = doorNames::kSubwayStation,
         .latch = Latch::Consumed,
         .action = &S::electricityBox},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kElectricalLeverOff,
         .clip = doorClips::kElectricSwitch,
         .rename = doorNames::kElectricalLeverOn,
         .latch = Latch::Consumed,
         .action = &S::electricalLever},
        {.by = DoorKeyBy::Name,
         .key = doorNames::kTicketRoomWindow,
         .latch = Latch::Consumed,
         .action = &S::ticketRoomWindow},
        {.by = DoorKeyBy::Tag, .key = doorTags::kBrokenWindow, .claims = false},
    };
    return table;
}

// A taken or caught player has no target, so both checks come before the ray and end in noTarget,
// which also forgets a waiting press.
void OpenDoorsSystem::update() {
    if (playerTaken) return noTarget();
    const engine::Transform& view = doorRay->transform();
    const engine::Vec3 origin = view.position();
    const engine::Vec3 direction = view.forward();
    if (player->get<FPSControllerNEW>()->playerCaught) return noTarget();
    const auto hit = engine::physics::raycast(origin, direction, kOpenDoorsSystemReach, layerMask);
    // The hit is tested first because the right side dereferences it. An object that fits no row
    // counts the same as hitting nothing.
    if (!hit || !useChain(*hit->gameObject)) noTarget();
}

// Once withdrawn, the button and the latch are left alone until an entry claims the look again.
void OpenDoorsSystem::noTarget() {
    if (buttonBort) return;
    buttonBort = true;
    openDoorButton->setActive(false);
    // Rows with the Kept latch leave the press set; in this class it ends here, when the look
    // leaves them.
    openTheDoor = false;
}

bool OpenDoorsSystem::useChain(engine::GameObject& seen) {
    for (const DoorUse& entry : doorUses()) {
        if ((entry.by == DoorKeyBy::Tag ? seen.tag : seen.name) != entry.key) continue;
        // Once the lockpick is found, the padlock's row is passed over. No other row has its tag,
        // so unless a Name row fits, the object gets no button.
        if (entry.when && !(this->*entry.when)()) continue;
        use(entry, seen);
        // True as soon as a row fits, pressed or not, so the button stays up while the player only
        // looks.
        return true;
    }
    return false;
}

void OpenDoorsSystem::use(const DoorUse& entry, engine::GameObject& seen) {
    // A row with claims false always goes to brokenWindow, whatever clip, sound or action it
    // names, and handles the button there.
    if (!entry.claims) return brokenWindow();
    openDoorButton->setActive(true);
    // Has to be false while the button is up, or noTarget would return early and leave the button
    // on screen.
    buttonBort = false;
    if (!openTheDoor) return;
    // Takes effect before the guard below. With playSound already true, a ConsumedFirst press is
    // gone after this frame, while a Kept press stays set and is stopped by the guard on each
    // following look.
    if (entry.latch == Latch::ConsumedFirst) openTheDoor = false;
    if (entry.once) {
        if (playSound) return;
        playSound = true;
    }
    // Clip and sound start before the action, so a train pair's button clicks even when its action
    // then refuses to move the doors.
    if (entry.clip) seen.get<engine::Animation>()->play(entry.clip);
    if (entry.sound) playOneShot(this->*entry.sound);
    // A rename also works as a once lock: after kSafedoorUnlocked becomes kUsedDoor, its row no
    // longer fits on the next look. The action below already sees the new name.
    if (entry.rename) seen.name = entry.rename;
    // If the next look still finds a claiming row, use shows the button again, so this hides it
    // lastingly only when the object stops fitting.
    if (entry.hidesButton) openDoorButton->setActive(false);
    if (entry.action) (this->*entry.action)(seen);
    // Cleared once the whole row has run; the next look then shows the button and waits for a new
    // press.
    if (entry.latch == Latch::Consumed) openTheDoor = false;
}

// Crouched, the window is left as it is; standing outside its zone, the button goes without
// counting as withdrawn.
void OpenDoorsSystem::brokenWindow() {
    // This still counts as a match in useChain, so noTarget does not run and a waiting press
    // outlasts the crouch.
    if (checkPcrouch->get<playerCrawl>()->PlayerHukarSig) return;
    if (!canJumpIn) {
        openDoorButton->setActive(false);
        return;
    }
    openDoorButton->setActive(true);
    // The press is not cleared on this path; playSound and canJumpIn are what keep it from causing
    // a second jump.
    if (!openTheDoor || playSound) return;
    playSound = true;
    game::callOperation(*winController, "jumpIn", "OpenDoorsSystem");
    openDoorButton->setActive(false);
    // Later looks take the branch above that hides the button, until canJumpIn is set again.
    canJumpIn = false;
}

void OpenDoorsSystem::playOneShot(const engine::AudioClip& clip) {
    // The source is this object's own, so the doors and levers need none for the table's sounds.
    get<engine::AudioSource>()->playOneShot(clip);
}

void OpenDoorsSystem::hint(ObjectField text) {
    // Closing comes first; in the reverse order, a text that closeTexts covers would be hidden as
    // soon as it was shown.
    closeTexts();
    (this->*text)->setActive(true);
    gameController->get<disableText>()->newText();
}

bool OpenDoorsSystem::lockpickNotFound() const {
    // Read anew on each look, so the padlock's row drops out as soon as the flag is set.
    return !lockpickHolder->get<LockpickDoor>()->haveFoundLockpick;
}

// The hint comes once in the scene; the rattle with every press.
void OpenDoorsSystem::blockedHint(engine::GameObject&) {
    // The row has already started the rattle clip by now, so returning here leaves out only the
    // text.
    if (blockingTextShowed) return;
    blockingTextShowed = true;
    // Must run before the text is shown, because somethingBlockinDoorText is among those it hides.
    // The pickup system's texts are closed as well, so the hint does not share the screen with
    // them.
    closeTexts();
    pickUpHolder->get<PickUpSystem>()->closeTexts();
    somethingBlockinDoorText->setActive(true);
    gameController->get<disableText>()->newText();
}

void OpenDoorsSystem::rattlePadlock(engine::GameObject& seen) {
    // The row has no clip or sound of its own, so the whole response comes from the lockHealth
    // that the seen object must carry.
    seen.get<lockHealth>()->doorLocked();
}

void OpenDoorsSystem::gateOpens(engine::GameObject& seen) {
    // Without its tag the gate stops fitting the kGateClosed row, so the opening clip starts only
    // once although that row keeps the press.
    seen.tag = game::tags::kUntagged;
    gateOpenSound->setActive(true);
}

void OpenDoorsSystem::crowNest(engine::GameObject&) {
    Crow->get<CrowControl>()->playerSteal = true;
    // The nest keeps its tag, so a new press starts another attack; the row's Consumed latch holds
    // one press to one run.
    startRoutine(crowAttack());
}

void OpenDoorsSystem::guillotine(engine::GameObject& seen) {
    // The clip runs on Giljotin, not on the object looked at. Untagging the latter then makes the
    // pull a single use.
    Giljotin->get<engine::Animation>()->play(doorClips::kGiljotinOn);
    seen.tag = game::tags::kUntagged;
}

// Easy needs no power for the lift; the click and the button clip come either way.
void OpenDoorsSystem::liftButton(engine::GameObject&) {
    // Read at each press, so a changed difficulty counts from the next one. At 0 the generator is
    // not consulted; at other values the lift needs generatorOn, and without it the no-power text
    // appears.
    const bool easy = engine::settings().getInt(game::keys::kDifficulty) == 0;
    if (easy || gameController->get<generatorController>()->generatorOn) {
        gameController->get<MathissControls>()->pressHissButton();
    } else {
        NoElectricityText->setActive(true);
        gameController->get<disableText>()->newText();
    }
}

void OpenDoorsSystem::generatorButton(engine::GameObject&) {
    gameController->get<generatorController>()->startGenerator();
}

void OpenDoorsSystem::flush(engine::GameObject&) {
    // This class only switches the object on and does not switch it off again.
    HexinaHearSound->setActive(true);
}

void OpenDoorsSystem::playPiano(engine::GameObject&) {
    HexinaHearPianoSound->setActive(true);
}

// The pairs answer only once the robot has activated the doors.
void OpenDoorsSystem::trainPair(const char* clip, ObjectField pair) {
    // The clip is played on the pair's object and not on the seen one, so it does not matter which
    // tagged part the player looked at.
    if (ticketRobot->get<TicketRobotScript>()->AfterDoorsActivated)
        (this->*pair)->get<engine::Animation>()->play(clip);
    else
        hint(&OpenDoorsSystem::ItNotWorkText);
}

void OpenDoorsSystem::trainPairOpen(engine::GameObject&) {
    // A row's action receives only the seen object, so each of these four wrappers supplies the
    // clip and the pair that trainPair needs.
    trainPair(doorClips::kTrainPairOpen, &OpenDoorsSystem::trainDoorPair1);
}

void OpenDoorsSystem::trainPairClose(engine::GameObject&) {
    trainPair(doorClips::kTrainPairClose, &OpenDoorsSystem::trainDoorPair1);
}

void OpenDoorsSystem::trainPairOpen2(engine::GameObject&) {
    trainPair(doorClips::kTrainPairOpen2, &OpenDoorsSystem::trainDoorPair2);
}

void OpenDoorsSystem::trainPairClose2(engine::GameObject&) {
    trainPair(doorClips::kTrainPairClose2, &OpenDoorsSystem::trainDoorPair2);
}

void OpenDoorsSystem::trainDoorOpen(engine::GameObject& seen) {
    // The opening clip is started here because use would play a row's clip before this test.
    // Closing has no such condition: its row plays kTrainDoorClose directly.
    if (ticketRobot->get<TicketRobotScript>()->AfterDoorsActivated)
        seen.get<engine::Animation>()->play(doorClips::kTrainDoorOpen);
    else
        hint(&OpenDoorsSystem::ItNotWorkText);
}

void OpenDoorsSystem::electricityBox(engine::GameObject& seen) {
    // Hands the box door over to the physics simulation. The row has renamed it by now, so this
    // happens once per door.
    seen.get<engine::Rigidbody>()->isKinematic = false;
}

// Only the third lever powers the train; a fourth calls nothing.
void OpenDoorsSystem::electricalLever(engine::GameObject&) {
    // Each lever counts once, since its row has already renamed it to kElectricalLeverOn. From 0
    // the count goes 1, 2, 3, all exact in a float, so the equality holds on the third; a starting
    // value such as 0.5 would step over 3.
    electricSwitchCount += 1.0f;
    if (electricSwitchCount == kLeversForTheTrain)
        game::callOperation(*gameController, "ElectricTrainON", "OpenDoorsSystem");
}

void OpenDoorsSystem::ticketRoomWindow(engine::GameObject&) {
    // Unlike the blocked-door hint, this one has no latch and comes with each press.
    // MaybeBrakeGlassText is itself closed here, so it must be shown afterwards.
    closeTexts();
    pickUpHolder->get<PickUpSystem>()->closeTexts();
    MaybeBrakeGlassText->setActive(true);
    gameController->get<disableText>()->newText();
}

engine::Routine OpenDoorsSystem::crowAttack() {
    CrowAttackSound->setActive(true);
    // The wait suspends only this routine, so the look system keeps running for the 0.3 seconds
    // between sound and blood.
    co_await engine::seconds(0.3f);
    CrowAttackBlood->setActive(true);
}

void OpenDoorsSystem::closeTexts() {
    // Covers these three texts only; ItNotWorkText and NoElectricityText stay as they are, and a
    // caller that wants them gone must hide them itself.
    someKindOfSensorText->setActive(false);
    MaybeBrakeGlassText->setActive(false);
    somethingBlockinDoorText->setActive(false);
}

void OpenDoorsSystem::describe(engine::Schema<OpenDoorsSystem>& s) {
    using S = OpenDoorsSystem;
    // The runtime flags, such as openTheDoor and playSound, are registered beside the scene
    // references. Each string is separate from its member, so renaming one does not rename the
    // other.
    s.field("layerMask", &S::layerMask)
        .field("gameController", &S::gameController)
        .field("player", &S::player)
        .field("doorRay", &S::doorRay)
        .field("pickUpHolder", &S::pickUpHolder)
        .field("playerTaken", &S::playerTaken)
        .field("openDoorButton", &S::openDoorButton)
        .field("openTheDoor", &S::openTheDoor)
        .field("playSound", &S::playSound)
        .field("buttonBort", &S::buttonBort)
        .field("blockingTextShowed", &S::blockingTextShowed)
        .field("canJumpIn", &S::canJumpIn)
        .field("electricSwitchCount", &S::electricSwitchCount)
        .field("HexinaHearSound", &S::HexinaHearSound)
        .field("HexinaHearPianoSound", &S::HexinaHearPianoSound)
        .field("Crow", &S::Crow)
        .field("CrowAttackSound", &S::CrowAttackSound)
        .field("CrowAttackBlood", &S::CrowAttackBlood)
        .field("Giljotin", &S::Giljotin)
        .field("gateOpenSound", &S::gateOpenSound)
        .field("lockpickHolder", &S::lockpickHolder)
        .field("ticketRobot", &S::ticketRobot)
        .field("trainDoorPair1", &S::trainDoorPair1)
        .field("trainDoorPair2", &S::trainDoorPair2)
        .field("checkPcrouch", &S::checkPcrouch)
        .field("winController", &S::winController)
        .field("NoElectricityText", &S::NoElectricityText)
        .field("MaybeBrakeGlassText", &S::MaybeBrakeGlassText)
        .field("somethingBlockinDoorText", &S::somethingBlockinDoorText)
        .field("ItNotWorkText", &S::ItNotWorkText)
        .field("someKindOfSensorText", &S::someKindOfSensorText)
        .field("safeOpenLjud", &S::safeOpenLjud)
        .field("klickButton", &S::klickButton)
        .field("lockedLjud", &S::lockedLjud)
        .field("luckaOpen", &S::luckaOpen)
        .field("gateLocked", &S::gateLocked)
        .field("spolaLjud", &S::spolaLjud)
        .field("bakluckaOpenLjud", &S::bakluckaOpenLjud)
        .field("bakluckaCloseLjud", &S::bakluckaCloseLjud)
        .field("pianoOpenLjud", &S::pianoOpenLjud)
        .field("playPianoLjud", &S::playPianoLjud)
        .field("giljotinLjud", &S::giljotinLjud);
    // Registered as an operation under this string, so the string has to stay even if the method
    // is renamed.
    s.op("closeTexts", &S::closeTexts);
}

ENGINE_REGISTER(OpenDoorsSystem);
