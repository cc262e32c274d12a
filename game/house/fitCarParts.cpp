/*
 * Follows the car's parts from the floor to the car. inReach keeps the list of parts near the
 * player, takePart picks the newest live one and hands its kind to take, and take sets a carry
 * flag, counts a screw or gives the car its key. fitParts later turns the flags and screws into
 * state on checkTheCar. Both take and fitParts work from the kParts table, and the texts they show
 * share one timed routine that hides them.
 */
#include "game/house/fitCarParts.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/house/DeviceVocabulary.h"
#include "game/house/carPart.h"
#include "game/house/checkTheCar.h"

namespace {
constexpr float kFitCarPartsTextFor = 3.0f;

// Member pointers tie a kind to its carry flag, the car's flag and the object shown once fitted,
// so one loop serves all four parts. Screws and the car key stay outside: screws are counted, and
// the key goes straight to the car.
struct Part {
    const char* kind;
    bool fitCarParts::*carried;
    bool checkTheCar::*fitted;
    engine::Ref<engine::GameObject> fitCarParts::*inPlace;
};
constexpr Part kParts[] = {
    {game::devices::carParts::kBattery, &fitCarParts::haveBattery, &checkTheCar::batteryOK,
     &fitCarParts::batteryInPlace},
    {game::devices::carParts::kTopplock, &fitCarParts::haveTopplock, &checkTheCar::topplockOK,
     &fitCarParts::topplockInPlace},
    {game::devices::carParts::kSparkplug, &fitCarParts::haveSparkplug, &checkTheCar::sparkplugOK,
     &fitCarParts::sparkplugInPlace},
    {game::devices::carParts::kFuel, &fitCarParts::haveFuel, &checkTheCar::fuelOK, &fitCarParts::fuelInPlace},
};
}  // namespace

void fitCarParts::describe(engine::Schema<fitCarParts>& s) {
    using F = fitCarParts;
    s.field("car", &F::car)
        .field("haveBattery", &F::haveBattery)
        .field("haveTopplock", &F::haveTopplock)
        .field("haveSparkplug", &F::haveSparkplug)
        .field("haveFuel", &F::haveFuel)
        .field("screws", &F::screws)
        .field("batteryInPlace", &F::batteryInPlace)
        .field("topplockInPlace", &F::topplockInPlace)
        .field("sparkplugInPlace", &F::sparkplugInPlace)
        .field("fuelInPlace", &F::fuelInPlace)
        .field("screwsInPlace", &F::screwsInPlace)
        .field("fitSound", &F::fitSound)
        .field("takeButton", &F::takeButton)
        .field("nothingToFitText", &F::nothingToFitText)
        .field("needTopplockText", &F::needTopplockText);
    s.op("takePart", &F::takePart).op("fitParts", &F::fitParts);
}

bool fitCarParts::take(const std::string& kind, engine::GameObject* label) {
    bool known = false;
    if (kind == game::devices::carParts::kCarKey) {
        car->playerHaveCarKey = true;
        known = true;
    } else if (kind == game::devices::carParts::kScrew) {
        screws += 1.0f;
        known = true;
    } else {
        // The flags hold no count, so taking a second battery before fitting changes nothing but
        // still returns true.
        for (const Part& p : kParts)
            if (kind == p.kind) {
                this->*p.carried = true;
                known = true;
            }
    }
    if (!known) return false;
    if (label) {
        // shownLabel remembers a single label, so the previous one must go now; hideTexts could no
        // longer find it.
        if (shownLabel) shownLabel->setActive(false);
        shownLabel = engine::Ref<engine::GameObject>(label);
        showText(*label);
    }
    return true;
}

void fitCarParts::inReach(carPart& part, bool near) {
    // Dropping the part's old entry first keeps it listed once and moves it to the back, where
    // takePart looks. With A and B listed, A reported near again gives B, A.
    std::erase_if(reach, [&](const engine::Ref<carPart>& p) { return !p || p.get() == &part; });
    if (near) reach.emplace_back(&part);
    takeButton->setActive(!reach.empty());
}

// Parts lying side by side are taken one press each, the latest come to first.
void fitCarParts::takePart() {
    // Parts destroyed or switched off since they were listed are dropped, so that back() is one
    // that can still be taken.
    std::erase_if(reach,
                  [](const engine::Ref<carPart>& p) { return !p || !p->gameObject().activeInHierarchy(); });
    if (!reach.empty()) {
        carPart& part = *reach.back();
        if (take(part.kind, part.label ? part.label.get() : nullptr)) {
            // Only a part that was accepted leaves the list; a refused one stays in reach and
            // keeps the button on.
            reach.pop_back();
            part.gameObject().setActive(false);
        } else {
            engine::logError("carPart on " + part.gameObject().path() +
                             ": the car takes no part of the kind \"" + part.kind +
                             "\"; it stays where it lies");
        }
    }
    // Set even if nothing was taken, since the clearing above may have emptied the list.
    takeButton->setActive(!reach.empty());
}

// Everything carried goes in at once; the screws only hold a cylinder head that is on.
void fitCarParts::fitParts() {
    bool fitted = false;
    for (const Part& p : kParts) {
        if (!(this->*p.carried)) continue;
        this->*p.carried = false;
        (*car).*p.fitted = true;
        (this->*p.inPlace)->setActive(true);
        fitted = true;
    }
    // Must follow the loop, so that a cylinder head fitted by this same press counts. With the
    // head and 2 screws carried, topplockOK is set first and topplocksskruvar then grows by 2;
    // with no head on, the screws stay carried.
    if (screws > 0.0f && car->topplockOK) {
        car->topplocksskruvar += screws;
        screws = 0.0f;
        screwsInPlace->setActive(true);
        fitted = true;
    }
    if (fitted) {
        fitSound->setActive(false);
        fitSound->setActive(true);
    } else {
        // Screws left over here mean that the head is missing, as they would otherwise have gone
        // in above.
        showText(screws > 0.0f ? *needTopplockText : *nothingToFitText);
    }
}

void fitCarParts::showText(engine::GameObject& text) {
    text.setActive(true);
    // The routine keeps the number of its own text. If a second text comes 2 s after the first,
    // the first wait ends at 3 s holding 1 against 2 and does nothing, and the second hides the
    // texts at 5 s.
    startRoutine(hideTexts(++textsShown));
}

engine::Routine fitCarParts::hideTexts(int shown) {
    co_await engine::seconds(kFitCarPartsTextFor);
    if (shown != textsShown) co_return;
    nothingToFitText->setActive(false);
    needTopplockText->setActive(false);
    if (shownLabel) shownLabel->setActive(false);
}

ENGINE_REGISTER(fitCarParts);
