// The car: getting in and out, starting by parts, screws and key, the drives between the two
// sensors, the wall that breaks on the third drive, the shut garage door's hint and the boot lid.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "game/house/carFrontSensor.h"
#include "game/house/checkTheCar.h"
#include "game/house/destroyCarDoor.h"
#include "game/house/insideCarButton.h"
#include "game/house/reverseCar.h"
#include "game/house/sprayPepper.h"
#include "support/Fixture.h"

namespace {

// The car drives along z: it stands at 0, the back sensor is at -5 and the front one at +5.
constexpr const char* kCarEscapeAssets = R"({ "textures": { "wallCracked": {}, "wallBroken": {} },
  "sprites": { "carIn": {}, "carOut": {} }, "clips": {
  "CarReverse": { "length": 1, "curves": [ { "path": "", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 0, -5]] } ] },
  "CarReverse2": { "length": 1, "curves": [ { "path": "", "property": "localPosition", "keys": [[0, 0, 0, 5], [1, 0, 0, -5]] } ] },
  "CarForward": { "length": 1, "curves": [ { "path": "", "property": "localPosition", "keys": [[0, 0, 0, -5], [1, 0, 0, 5]] } ] },
  "CarEscape": { "length": 2, "curves": [ { "path": "", "property": "localPosition", "keys": [[0, 0, 0, -5], [2, 0, 0, 30]] } ] },
  "HeadForward": { "length": 0.5 }, "HeadBackward": { "length": 0.5 } } })";

// Builds one inactive object per name. Each entry begins with a comma, so the result has to follow
// an object already in the list: "Dust1" gives , { "name": "Dust1", "active": false } and an empty
// list gives an empty string.
std::string hidden(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names) out += std::string(R"(, { "name": ")") + n + R"(", "active": false })";
    return out;
}

// The scene as JSON, in which doorOpen changes one value, garagedoorOpen on the front sensor. The
// car begins ready to go, with its parts in place, six screws and the key, so a test that wants a
// failed start has to take something away. Sounds, texts and dust are bare objects without
// components; the tests tell that one plays or shows by its object being active.
std::string carEscapeScene(bool doorOpen) {
    // The text is cut in two around the door's value. The J delimiter is needed because
    // HexinaRagdoll(Clone) puts a closing parenthesis right before a quote, which would end a raw
    // string without a delimiter. The hidden objects come last, where their leading commas have an
    // object to follow.
    return std::string(R"J({ "objects": [
  { "name": "GameController", "components": [
      { "type": "checkTheCar", "batteryOK": true, "topplockOK": true, "sparkplugOK": true, "fuelOK": true,
        "playerHaveCarKey": true, "topplocksskruvar": 6, "startButton": "@Canvas/StartButton",
        "forwardButton": "@Canvas/ForwardButton", "reverseButton": "@Canvas/ReverseButton",
        "outOffCarButton": "@Canvas/CarButton", "engineStartSound": "@EngineStart", "engineOnSound": "@EngineOn",
        "canNotStartCarText": "@CannotStart", "needCarKeyText": "@NeedKey" } ] },
  { "name": "Player", "position": [3, 1, 0] },
  { "name": "StandPoint", "position": [4, 1, 2] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "CarButton", "components": [ { "type": "Image" }, { "type": "Button" },
          { "type": "insideCarButton", "player": "@Player", "inCoffin": "@InCar", "underBedCam": "@InCar/CarCam",
            "playerPosition": "@StandPoint", "joystick": "@Canvas/Joystick", "crouchButton": "@Canvas/Crouch",
            "dropButtonHolder": "@Canvas/Drop", "shootButtonHolder": "@Canvas/Shoot",
            "shootGunButtonHolder": "@Canvas/ShootGun", "sprayButtonHolder": "@Canvas/SprayHolder",
            "spraySoundholder": "@SpraySound", "sprayButton": "@Canvas/SprayHolder/Spray", "sprayParticle": "@SprayCloud",
            "pickupButton": "@Canvas/PickUp", "openDoorButton": "@Canvas/OpenDoor", "mittenRing": "@Canvas/Ring",
            "startButton": "@Canvas/StartButton", "reverseButton": "@Canvas/ReverseButton",
            "forwardButton": "@Canvas/ForwardButton", "gameController": "@GameController",
            "engineOffSound": "@EngineOff", "engineOnSound": "@EngineOn", "engineStartSound": "@EngineStart",
            "objectsHolder": "@Canvas/Held", "hideTexture": "carIn", "UnhideTexture": "carOut",
            "button": "@Canvas/CarButton#Image", "btn1": "@Canvas/CarButton#Button" } ] },
      { "name": "StartButton", "active": false, "components": [ { "type": "Button" },
          { "type": "startTheCar", "gameController": "@GameController", "btn1": "@Canvas/StartButton#Button" } ] },
      { "name": "ReverseButton", "active": false, "components": [ { "type": "Button" },
          { "type": "reverseCar", "carAnimation": "@Car", "reverseButton": "@Canvas/ReverseButton",
            "outOffCarButton": "@Canvas/CarButton", "carReverseSound1": "@ReverseSound", "engineOnSound": "@EngineOn",
            "frontCrashSound": "@CrashFront", "frontCrashSound2": "@CrashPort", "CarHitTriggers": "@HitTriggers",
            "optionButton": "@Canvas/Option", "gameController": "@GameController",
            "btn1": "@Canvas/ReverseButton#Button" } ] },
      { "name": "ForwardButton", "active": false, "components": [ { "type": "Button" },
          { "type": "forwardCar", "carAnimation": "@Car", "forwardButton": "@Canvas/ForwardButton",
            "outOffCarButton": "@Canvas/CarButton", "carSensorFront": "@FrontSensor",
            "carForwardSound": "@ForwardSound", "engineOnSound": "@EngineOn", "backCrashSound": "@CrashBack",
            "CarHitTriggers": "@HitTriggers", "optionButton": "@Canvas/Option", "escapeMusic": "@EscapeMusic",
            "mainMusic": "@MainMusic", "gameController": "@GameController",
            "btn1": "@Canvas/ForwardButton#Button" } ] },
      { "name": "Joystick" }, { "name": "Crouch" }, { "name": "Drop" }, { "name": "Shoot" }, { "name": "ShootGun" },
      { "name": "SprayHolder", "children": [ { "name": "Spray", "components": [ { "type": "Button" },
          { "type": "sprayPepper", "spray": "@SprayCloud", "soundHolder": "@SpraySound",
            "btn1": "@Canvas/SprayHolder/Spray#Button", "checkSpray": "@Canvas/SprayHolder/Spray" },
          { "type": "checkSprayCounter" } ] } ] },
      { "name": "PickUp" }, { "name": "OpenDoor" }, { "name": "Ring" }, { "name": "Option" }, { "name": "Held" } ] },
  { "name": "InCar", "active": false, "children": [ { "name": "CarCam", "rotation": [10, 20, 0] } ] },
  { "name": "Car", "tag": "car", "components": [
      { "type": "Animation", "clips": ["CarReverse", "CarReverse2", "CarForward", "CarEscape"], "playAutomatically": false },
      { "type": "BoxCollider", "size": [1, 1, 1] },
      { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ], "children": [
      { "name": "BootLid", "tag": "baklucka", "position": [0, 1, -1], "components": [
          { "type": "BoxCollider", "size": [0.5, 0.1, 0.5] },
          { "type": "Rigidbody", "isKinematic": true } ] } ] },
  { "name": "Head", "components": [ { "type": "Animation", "clips": ["HeadForward", "HeadBackward"], "playAutomatically": false } ] },
  { "name": "BackSensor", "position": [0, 0, -5], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "carBackSensor", "gameController": "@GameController", "forwardButton": "@Canvas/ForwardButton",
        "ReverseButton": "@Canvas/ReverseButton", "outOffCarButton": "@Canvas/CarButton",
        "optionButton": "@Canvas/Option", "headAnim": "@Head", "carReverseSound1": "@ReverseSound",
        "engineOnSound": "@EngineOn", "crashSound": "@CrashBack", "CarHitTriggers": "@HitTriggers",
        "baklucka": "@Car/BootLid#Rigidbody" } ] },
  { "name": "FrontSensor", "position": [0, 0, 5], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "carFrontSensor", "gameController": "@GameController", "forwardButton": "@Canvas/ForwardButton",
        "ReverseButton": "@Canvas/ReverseButton", "outOffCarButton": "@Canvas/CarButton",
        "optionButton": "@Canvas/Option", "garagedoorOpen": )J") +
           (doorOpen ? "true" : "false") + R"J(, "brickWallStart": "@Wall", "brickWallBroken": "@BrokenWall",
        "brokenTextureMin": "wallCracked", "brokenTextureMax": "wallBroken", "camInCar": "@CamInCar",
        "escapeCam": "@EscapeCam", "escapeCamNoHexina": "@EscapeCamPractice", "hexina": "@Hexina",
        "dust1": "@Dust1", "dust2": "@Dust2", "headAnim": "@Head", "carForwardSound": "@ForwardSound",
        "engineOnSound": "@EngineOn", "crashSound": "@CrashFront", "crashSoundPort": "@CrashPort",
        "CarHitTriggers": "@HitTriggers", "shouldOpenDoorFirstText": "@OpenDoorFirst" } ] },
  { "name": "Wall", "components": [ { "type": "Renderer" } ] },
  { "name": "CamInCar" }, { "name": "Hexina" }, { "name": "MainMusic" }, { "name": "HexinaRagdoll(Clone)" })J" +
           hidden({"EngineStart",  "EngineOn",     "EngineOff",     "CannotStart", "NeedKey",
                   "ReverseSound", "ForwardSound", "CrashFront",    "CrashBack",   "CrashPort",
                   "HitTriggers",  "EscapeMusic",  "BrokenWall",    "EscapeCam",   "EscapeCamPractice",
                   "Dust1",        "Dust2",        "OpenDoorFirst", "SpraySound",  "SprayCloud"}) +
           " ] }";
}

// A loaded car scene with the steps the tests share. State builds up in it from drive to drive
// (where the car stands, the ram count, what is shown), so a case that must not inherit any of it
// needs a new Car.
struct Car {
    fixture::World w;
    // The setting and the assets go in before the scene loads, as the scene names clips, sprites
    // and textures from assets.json. Fog is switched on by hand so that the escape can be seen to
    // switch it off, and the one frame lets the components start. Difficulty 4 is practice.
    explicit Car(bool doorOpen = true, int difficulty = 1) {
        w.engine.settings().setInt("DifficultyData", difficulty);
        w.put("assets.json", kCarEscapeAssets);
        w.load(carEscapeScene(doorOpen));
        engine::renderSettings().fog = true;
        w.runFrames(1);
    }
    checkTheCar& car() { return *w.find("GameController")->get<checkTheCar>(); }
    carFrontSensor& front() { return *w.find("FrontSensor")->get<carFrontSensor>(); }
    // Lookups by name skip inactive objects, so false means hidden, destroyed or never there. A
    // mistyped name would therefore pass an EXPECT_FALSE unnoticed.
    bool shown(const char* name) { return static_cast<bool>(w.find(name)); }
    // Presses a button by invoking its click event. The ASSERT leaves this helper alone, not the
    // test that called it, so after a missing button the test runs on and more checks may fail
    // behind the first.
    void click(const char* button) {
        auto b = w.find(std::string("Canvas/") + button);
        ASSERT_TRUE(b) << button << " is not shown";
        b->get<engine::Button>()->onClick.invoke();
        w.runFrames(1);  // a button shown by the press takes its listener when it starts
    }
    // The drive on offer, read from which button is shown. Reverse is looked at first and would
    // hide a forward button shown with it, so a test that cares has to check the other one itself.
    // With neither shown the result is an empty string, which names no button to click.
    const char* nextDrive() {
        return shown("Canvas/ReverseButton")   ? "ReverseButton"
               : shown("Canvas/ForwardButton") ? "ForwardButton"
                                               : "";
    }
    // Needs the player outside the car, because the same CarButton also lets him out. After the
    // 0.7 s the engine is running and a drive button is on offer.
    void getInAndStart() {
        click("CarButton");
        click("StartButton");
        w.runSeconds(0.7);
    }
    // Takes whichever drive is on offer and waits it out. The clips between the sensors last 1 s
    // and the next button comes about a second after the sensor is hit, so 2.5 s ends with the car
    // at rest and the next button shown. To look at something in mid-drive, click the button and
    // run a shorter time instead.
    void drive() {
        click(nextDrive());
        w.runSeconds(2.5);
    }
    // The car has no parent, so its world z is the z its clips write.
    float carZ() { return w.find("Car")->transform().position().z; }
};

// Follows one whole visit: in, engine on, out. Each control hidden on the way in is checked by
// name, so a control left on in the car shows up in the failure text.
TEST(Car, GettingInHandsTheControlsToTheCarAndGettingOutSwitchesTheEngineOff) {
    Car c;
    auto button = c.w.find("Canvas/CarButton")->get<insideCarButton>();
    // The scene gives the Image no sprite, so carIn here has been set by the button's own script
    // from its hideTexture.
    EXPECT_EQ(c.w.find("Canvas/CarButton")->get<engine::Image>()->sprite.name, "carIn");
    c.click("CarButton");
    EXPECT_TRUE(button->PlayerHiding);
    EXPECT_FALSE(c.shown("Player"));
    EXPECT_TRUE(c.shown("InCar"));
    // The scene turns CarCam by 10 and 20 degrees, so a zero rotation shows that getting in has
    // reset the view.
    EXPECT_EQ(c.w.find("InCar/CarCam")->transform().localRotation(), engine::math::identity());
    for (const char* control : {"Joystick", "Crouch", "Drop", "Shoot", "ShootGun", "SprayHolder", "PickUp",
                                "OpenDoor", "Ring", "Held"})
        EXPECT_FALSE(c.shown((std::string("Canvas/") + control).c_str())) << control;
    EXPECT_TRUE(c.shown("Canvas/StartButton"));
    EXPECT_EQ(c.w.find("Canvas/CarButton")->get<engine::Image>()->sprite.name, "carOut");
    c.click("StartButton");
    c.w.runSeconds(0.7);
    EXPECT_TRUE(c.car().engineOn);
    EXPECT_TRUE(c.shown("EngineOn"));
    c.click("CarButton");
    EXPECT_FALSE(button->PlayerHiding);
    EXPECT_TRUE(c.shown("Player"));
    // He comes out at StandPoint, not at (3, 1, 0) where he stood when he got in.
    EXPECT_EQ(c.w.find("Player")->transform().position(), engine::Vec3(4, 1, 2));
    EXPECT_FALSE(c.shown("InCar"));
    // PickUp, OpenDoor and Ring were hidden too but are left out of this list: the test says
    // nothing about them once he is out.
    for (const char* control : {"Joystick", "Crouch", "Drop", "Shoot", "ShootGun", "SprayHolder", "Held"})
        EXPECT_TRUE(c.shown((std::string("Canvas/") + control).c_str())) << control;
    // The running engine had put this button up, so getting out must take it down again, or the
    // car could be driven from outside.
    EXPECT_FALSE(c.shown("Canvas/ReverseButton"));
    EXPECT_FALSE(c.car().engineOn);
    EXPECT_TRUE(c.shown("EngineOff"));
    EXPECT_FALSE(c.shown("EngineOn"));
    EXPECT_FALSE(c.w.find("Canvas/SprayHolder/Spray")->get<sprayPepper>()->sprayTime);
    EXPECT_EQ(c.w.find("Canvas/CarButton")->get<engine::Image>()->sprite.name, "carIn");
}

// One try at the starter: what the car has, and which text answers the press.
struct StartCase {
    float screws;
    bool key;
    // False takes away the fuel alone; the battery, the topplock and the spark plug stay as the
    // scene sets them.
    bool parts;
    const char* shows;  // "" when the engine starts
};

TEST(Car, StartsOnlyWithEveryPartExactlySixScrewsAndTheKey) {
    // Seven screws fail as five do, so the count is compared for equality and not as a minimum.
    // With five screws and no key the answer is CannotStart, so a fault in the car comes before
    // the missing key.
    const StartCase cases[] = {
        {6, true, true, ""},
        {6, false, true, "NeedKey"},
        {5, true, true, "CannotStart"},
        {7, true, true, "CannotStart"},
        {5, false, true, "CannotStart"},
        {6, true, false, "CannotStart"},
    };
    // Every row gets its own Car, since a started engine or a text still on its timer would spoil
    // the next row.
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.screws) + (k.key ? " key" : " no key") + (k.parts ? "" : " no fuel"));
        Car c;
        c.car().topplocksskruvar = k.screws;
        c.car().playerHaveCarKey = k.key;
        c.car().fuelOK = k.parts;
        c.click("CarButton");
        c.click("StartButton");
        c.w.runFrames(1);
        // An empty text has the terminating zero as its first character, so this is true for the
        // row where nothing is shown.
        const bool started = !*k.shows;
        EXPECT_EQ(c.car().engineOn, started);
        // After a failed try the start button stays up for another press; after a good one the
        // reverse button takes its place.
        EXPECT_EQ(c.shown("Canvas/StartButton"), !started);
        EXPECT_EQ(c.shown("Canvas/ReverseButton"), started);
        // Exactly the expected text may show. For the row that starts, the empty string equals
        // neither name, so both must be hidden.
        for (const char* text : {"NeedKey", "CannotStart"})
            EXPECT_EQ(c.shown(text), std::string(k.shows) == text);
        // Long enough for either text to run out. The flag must be down as well, so no text timer
        // is left running.
        c.w.runSeconds(3.1);
        EXPECT_FALSE(c.shown("NeedKey"));
        EXPECT_FALSE(c.shown("CannotStart"));
        EXPECT_FALSE(c.car().textTimerOnOff);
    }
}

// The car remembers where it stopped, even while the player is out of it.
TEST(Car, TheFirstDriveIsReverseUnlessTheLastEndedAtTheBack) {
    Car c;
    c.getInAndStart();
    EXPECT_STREQ(c.nextDrive(), "ReverseButton");
    // Checked apart from nextDrive, which would answer ReverseButton even with both buttons up.
    EXPECT_FALSE(c.shown("Canvas/ForwardButton"));
    c.drive();
    EXPECT_NEAR(c.carZ(), -5.0f, 1e-3f);
    EXPECT_TRUE(c.car().forwardOK);
    EXPECT_STREQ(c.nextDrive(), "ForwardButton");
    EXPECT_TRUE(c.shown("Canvas/CarButton"));
    c.click("CarButton");  // out, and in again: the next drive is where the last one left off
    c.getInAndStart();
    EXPECT_STREQ(c.nextDrive(), "ForwardButton");
    EXPECT_TRUE(c.w.logs().empty());
}

// Six drives in turn, back and forward. Forward drives one and two raise the ram count and change
// the wall's texture; the third finds the count at 2 and plays CarEscape instead of CarForward.
TEST(Car, WithTheDoorOpenTheThirdForwardDriveBreaksThroughTheWall) {
    Car c;
    c.getInAndStart();
    c.drive();  // back
    c.drive();  // first wall hit
    EXPECT_EQ(c.front().hitGaragedoorCounter, 1.0f);
    EXPECT_EQ(c.w.find("Wall")->get<engine::Renderer>()->material.mainTexture.name, "wallCracked");
    EXPECT_TRUE(c.shown("Dust1"));
    EXPECT_TRUE(c.car().reverseOK);
    EXPECT_STREQ(c.nextDrive(), "ReverseButton");
    c.drive();  // back, with the second reverse clip
    // Both reverse clips end at -5, so this checks where the car stops and not which of them was
    // played.
    EXPECT_NEAR(c.carZ(), -5.0f, 1e-3f);
    c.drive();  // second wall hit
    EXPECT_EQ(c.front().hitGaragedoorCounter, 2.0f);
    EXPECT_EQ(c.w.find("Wall")->get<engine::Renderer>()->material.mainTexture.name, "wallBroken");
    EXPECT_TRUE(c.shown("Dust2"));
    c.drive();  // back
    // Clicked rather than driven, because drive() would wait 2.5 s and the 2 s escape clip would
    // be over before it could be seen playing.
    c.click("ForwardButton");
    EXPECT_TRUE(c.w.find("Car")->get<engine::Animation>()->isPlaying("CarEscape"));
    EXPECT_TRUE(c.shown("EscapeMusic"));
    EXPECT_FALSE(c.shown("MainMusic"));
    // CarEscape covers 35 units in 2 s, or 17.5 a second. The car's front reaches the sensor's
    // near face at z 4 when the car is at 3.5, about 0.49 s in, so after 1 s the wall has been
    // hit.
    c.w.runSeconds(1);
    EXPECT_FALSE(c.shown("Wall"));
    EXPECT_TRUE(c.shown("BrokenWall"));
    EXPECT_FALSE(c.shown("CamInCar"));
    EXPECT_FALSE(c.shown("Hexina"));
    EXPECT_TRUE(c.shown("EscapeCam"));
    EXPECT_FALSE(c.shown("EscapeCamPractice"));
    // The constructor had switched it on.
    EXPECT_FALSE(engine::renderSettings().fog);
    EXPECT_FALSE(c.shown("Canvas/Option"));
    // The ragdoll stands in the scene from the start, so the escape is what cleared it away.
    EXPECT_FALSE(c.shown("HexinaRagdoll(Clone)"));
    EXPECT_FALSE(c.shown("Canvas/ReverseButton")) << "no drive follows the escape";
    EXPECT_TRUE(c.w.logs().empty());
}

// Difficulty 4 changes which camera takes over at the escape, and the rest of the drive is as
// before.
TEST(Car, InPracticeTheEscapeCameraIsTheOneWithoutTheHunter) {
    Car c(true, 4);
    // Setting the count to 2 stands in for the two rams, so the first forward drive is already the
    // escape.
    c.front().hitGaragedoorCounter = 2.0f;
    c.getInAndStart();
    c.drive();
    c.click("ForwardButton");
    c.w.runSeconds(1);
    EXPECT_TRUE(c.shown("EscapeCamPractice"));
    EXPECT_FALSE(c.shown("EscapeCam"));
}

// A shut door never lets the ram count rise, so the wall stays whole however often he drives at
// it.
TEST(Car, WithTheDoorShutForwardDrivesOnlyBumpItAndTheHintShowsOnce) {
    Car c(false);
    c.getInAndStart();
    c.drive();
    c.click("ForwardButton");
    // CarForward moves 10 units in 1 s and the sensor is met at z 3.5, which is 8.5 units from the
    // start at -5. At 1.0 s the bump is thus only 0.15 s old, and at 2.0 s the second that follows
    // it is over.
    c.w.runSeconds(1.0);  // the bump comes some 0.85 s into the drive
    EXPECT_TRUE(c.shown("CrashPort"));
    EXPECT_FALSE(c.shown("Canvas/ReverseButton")) << "one second before the next drive";
    EXPECT_FALSE(c.shown("OpenDoorFirst"));
    c.w.runSeconds(1.0);
    EXPECT_TRUE(c.shown("Canvas/ReverseButton"));
    EXPECT_TRUE(c.shown("OpenDoorFirst"));
    EXPECT_EQ(c.front().hitGaragedoorCounter, 0.0f);
    c.w.runSeconds(3.1);
    EXPECT_FALSE(c.shown("OpenDoorFirst"));
    // The car stands at the front here, so each round is a reverse and then a forward drive. With
    // the one above that makes three forward drives, as many as break the wall when the door is
    // open.
    for (int i = 0; i < 2; ++i) {
        c.drive();
        c.drive();
        EXPECT_FALSE(c.shown("OpenDoorFirst")) << "once only";
        EXPECT_EQ(c.front().hitGaragedoorCounter, 0.0f);
    }
    EXPECT_TRUE(c.shown("Wall"));
}

// The lid is let go by the first hit at the back and removed 8 s later; a further back hit has to
// cope with a lid that is gone.
TEST(Car, TheBootLidFallsOffOnTheFirstBackHitOnly) {
    Car c;
    // Fetched while it still hangs on the car, as the path Car/BootLid no longer leads to it once
    // it has come off. The reference turns false when the object is destroyed.
    auto lid = c.w.find("Car/BootLid");
    c.getInAndStart();
    c.drive();
    ASSERT_TRUE(lid);
    EXPECT_EQ(lid->transform().parent(), nullptr);
    EXPECT_FALSE(lid->get<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(lid->tag, "Untagged");
    // The back is hit about 0.7 s into the 2.5 s drive, so the lid has been off for some 6.8 s
    // after this wait, still short of 8.
    c.w.runSeconds(5);
    EXPECT_TRUE(lid);
    // Forward, then back. The second back hit comes about 10 s after the first, when the sensor's
    // lid has already been destroyed, and must not log anything.
    c.drive();
    c.drive();
    EXPECT_FALSE(lid) << "gone 8 s after it fell";
    EXPECT_TRUE(c.w.logs().empty()) << "the later back hits leave it alone";
}

// Two loose parts with timers of their own, in a small scene without the car: the bumper lasts
// about 30 s from the touch, the door about 20 s from its flag.
TEST(CarParts, TheBumperFallsWhenBrushedAndTheBrokenDoorGoesWhenLet) {
    fixture::World w;
    w.load(R"({ "objects": [
      { "name": "Player", "tag": "Player", "position": [-20, 1, 0], "components": [
          { "type": "CharacterController", "height": 2, "radius": 0.4 } ] },
      { "name": "CarBody", "children": [ { "name": "Bumper", "position": [0, 1, 0], "components": [
          { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
          { "type": "Rigidbody", "isKinematic": true, "useGravity": false }, { "type": "carbumberTrigger" } ] } ] },
      { "name": "BrokenDoor", "components": [ { "type": "destroyCarDoor" } ] } ] })");
    w.runFrames(1);
    // The player begins 20 units away, clear of the trigger, so that this move is what enters it.
    // Two frames give the physics time to report the touch.
    w.find("Player")->transform().setPosition(engine::Vec3(0, 1, 0));
    w.runFrames(2);
    auto bumper = w.find("Bumper");
    ASSERT_TRUE(bumper);
    EXPECT_EQ(bumper->transform().parent(), nullptr);
    EXPECT_FALSE(bumper->get<engine::Rigidbody>()->isKinematic);
    w.runSeconds(29.5);
    EXPECT_TRUE(bumper);
    w.runSeconds(1);
    EXPECT_FALSE(bumper);
    auto door = w.find("BrokenDoor");
    // More than 30 s have passed by now, so the door's time does not run from the start of the
    // scene.
    EXPECT_TRUE(door) << "not before it is let go";
    door->get<destroyCarDoor>()->destroyBrokenCardorr = true;
    // 19.9 s and then 0.2 s more put the removal on either side of 20 s.
    w.runSeconds(19.9);
    EXPECT_TRUE(door);
    w.runSeconds(0.2);
    EXPECT_FALSE(door);
}

// Looks at the very frame of a ram, and then at the second that follows it, for both rams before
// the escape.
TEST(Car, EachWallRamJoltsTheHeadAndCrashesWithTheHitTriggersOffUntilItSettles) {
    Car c;
    c.getInAndStart();
    for (const float ram : {1.0f, 2.0f}) {
        SCOPED_TRACE(ram);
        c.drive();  // back: the back sensor turns the head backwards and hides the front crash
        // The crash has to be hidden before the drive, otherwise finding it shown after the ram
        // would prove nothing.
        ASSERT_FALSE(c.shown("CrashFront"));
        c.click("ForwardButton");
        ASSERT_TRUE(c.shown("HitTriggers"));
        // Goes frame by frame to stop right at the hit, because HeadForward lasts just 0.5 s and
        // would be over after a full drive(). The limit of 180 frames ends the loop if the hit
        // never comes, and the ASSERT below reports it.
        for (int frame = 0; frame < 180 && c.front().hitGaragedoorCounter != ram; ++frame) c.w.runFrames(1);
        ASSERT_EQ(c.front().hitGaragedoorCounter, ram);
        EXPECT_TRUE(c.w.find("Head")->get<engine::Animation>()->isPlaying("HeadForward"));
        EXPECT_TRUE(c.shown("CrashFront"));
        EXPECT_TRUE(c.shown("EngineOn"));
        EXPECT_FALSE(c.shown("ForwardSound"));
        EXPECT_FALSE(c.shown("HitTriggers"));
        // 0.9 s and 1.1 s after the hit lie on either side of the one second in which the car
        // settles.
        c.w.runSeconds(0.9);
        EXPECT_FALSE(c.shown("Canvas/ReverseButton")) << "still settling";
        EXPECT_FALSE(c.shown("HitTriggers"));
        c.w.runSeconds(0.2);
        EXPECT_TRUE(c.shown("Canvas/ReverseButton"));
        EXPECT_TRUE(c.shown("CrashFront"));
    }
    EXPECT_TRUE(c.w.logs().empty());
}

}  // namespace
