#pragma once
// The car's parts as the player finds them, on "GameController": the take button for the part he
// stands at, what he carries, and the fitting at the car's bonnet that writes the car's own part
// flags and screw count. The key is not fitted: having it is what the car asks.
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class carPart;
class checkTheCar;

class fitCarParts : public engine::Behaviour {
public:
    engine::Ref<checkTheCar> car;
    bool haveBattery = false, haveTopplock = false, haveSparkplug = false, haveFuel = false;
    float screws = 0.0f;  // cylinder-head screws carried, not yet fitted
    engine::Ref<engine::GameObject> batteryInPlace, topplockInPlace, sparkplugInPlace, fuelInPlace;
    engine::Ref<engine::GameObject> screwsInPlace;  // shown with the first screw fitted
    engine::Ref<engine::GameObject> fitSound;       // replayed by switching it on again
    engine::Ref<engine::GameObject> takeButton;     // shown while a part is in reach
    engine::Ref<engine::GameObject> nothingToFitText, needTopplockText;

    // A part taken: "battery", "topplock", "sparkplug", "fuel", "carkey" or "screw". False for a
    // kind the car has no use for.
    bool take(const std::string& kind, engine::GameObject* label = nullptr);
    void takePart();  // the take button: the part the player came to last; logs a part of no kind
    void fitParts();  // the fit button at the bonnet
    void inReach(carPart& part, bool near);

    static void describe(engine::Schema<fitCarParts>& s);

private:
    void showText(engine::GameObject& text);
    engine::Routine hideTexts(int shown);
    int textsShown = 0;  // only the latest text's wait takes the texts down
    engine::Ref<engine::GameObject> shownLabel;
    std::vector<engine::Ref<carPart>> reach;
};
