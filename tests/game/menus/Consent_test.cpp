// The advert service's start-up, the pause reports and the consent dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/services/Adverts.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "game/menus/CheckingGDPR.h"
#include "game/menus/CheckingGDPRoption.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace keys = game::keys;

namespace {

// Runs a small consent menu against the simulated advert service and checks what the service is
// told, in which order, and what the store keeps. ConsentMenu writes the stored answer and the
// project settings, loads the scene and runs one frame, which is enough for the dialog or the
// buttons to appear. Answers are given by calling the dialog's components or by invoking the
// buttons. The results are read from the world's trace, from the settings and from the service.
constexpr const char* kKey = "5e5e5e5e";  // made up

// Both answer components sit on the dialog, but its two buttons are wired to CheckingGDPR alone;
// tests of CheckingGDPRoption call it directly. The privacy button has no onClick entry here:
// clickPrivacyOption gets the button through btn1 and has to start before a click does anything.
constexpr const char* kConsentScene = R"({ "objects": [
  { "name": "AppStart", "components": [ { "type": "MyAppStart" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" },
      { "type": "StartTheApp", "GDPRmenu": "@Canvas/GDPRmenu", "menuButtons": "@Canvas/MenuButtons" } ],
    "children": [
      { "name": "MenuButtons", "children": [
          { "name": "PrivacyButton", "components": [ { "type": "Button" }, { "type": "clickPrivacyOption",
              "GDPRmenu": "@Canvas/GDPRmenu", "menuButtons": "@Canvas/MenuButtons",
              "btn1": "@Canvas/MenuButtons/PrivacyButton#Button" } ] } ] },
      { "name": "GDPRmenu", "components": [
          { "type": "CheckingGDPR", "GDPRmenu": "@Canvas/GDPRmenu", "menuButtons": "@Canvas/MenuButtons" },
          { "type": "CheckingGDPRoption", "GDPRmenu": "@Canvas/GDPRmenu", "menuButtons": "@Canvas/MenuButtons" } ],
        "children": [
          { "name": "AcceptGdprButton", "components": [ { "type": "Button", "onClick": [
              { "target": "@Canvas/GDPRmenu#CheckingGDPR", "op": "AcceptGdprButton" } ] } ] },
          { "name": "RejectGdprButton", "components": [ { "type": "Button", "onClick": [
              { "target": "@Canvas/GDPRmenu#CheckingGDPR", "op": "RejectGdprButton" } ] } ] } ] } ] }
] })";

struct ConsentMenu : fixture::World {
    // An answered value of 0 leaves the consent key unset, as on a first run. An empty key leaves
    // the whole adverts block out of project.json instead of writing an empty appKey. Both must be
    // in place before the load, because start-up reads them.
    explicit ConsentMenu(int answered = 0, const std::string& key = kKey) {
        if (answered) engine.settings().setInt(keys::kConsent, answered);
        put("project.json", key.empty()
                                ? R"({ "scenes": ["Test"] })"
                                : R"({ "scenes": ["Test"], "adverts": { "appKey": ")" + key + R"(" } })");
        load(kConsentScene);
        runFrames(1);
    }
    // An object that does not exist counts as not shown, so a misspelt name would satisfy an
    // EXPECT_FALSE.
    bool shown(const char* name) const { return find(name) && find(name)->activeInHierarchy(); }
    // The cast is unchecked and relies on the simulated service being the one installed. The
    // accessor takes no world, so tests that keep two menus alive compare calls(), which reads the
    // world's own trace.
    engine::SimulatedAdvertService& service() const {
        return static_cast<engine::SimulatedAdvertService&>(engine::adverts());
    }
    // The service calls so far, as the trace has them.
    std::vector<std::string> calls() const {
        // Keeps the consent and metadata events in the order they were sent and leaves out others
        // of the same kind, such as init.
        std::vector<std::string> out;
        for (const auto& e : engine.trace().of("ad"))
            if (e.name == "consent" || e.name == "metadata") out.push_back(e.name + " " + e.detail);
        return out;
    }
};

TEST(AdvertStartUp, InitialisesWithTheConfiguredKeyAndNeverShowsIt) {
    ConsentMenu w;
    EXPECT_TRUE(w.service().initialized());
    EXPECT_EQ(w.engine.trace().of("ad", "init").size(), 1u);
    // Looks through the whole trace, not just the advert events, so a key leaking into any event's
    // name or detail fails.
    for (const auto& e : w.engine.trace().events()) {
        EXPECT_EQ(e.name.find(kKey), std::string::npos) << e.kind;
        EXPECT_EQ(e.detail.find(kKey), std::string::npos) << e.kind;
    }
    w.service().loadInterstitial();
    w.runSeconds(2);
    EXPECT_TRUE(w.service().isInterstitialReady());
}

TEST(AdvertStartUp, WithNoKeyConfiguredItLogsOnceAndTheGamePlaysOn) {
    ConsentMenu w(0, "");
    EXPECT_FALSE(w.service().initialized());
    w.load(kConsentScene);  // a second visit asks again
    w.runFrames(1);
    // Counted over both loads, so the result shows that the second start-up added no complaint of
    // its own.
    size_t complaints = 0;
    for (const auto& l : w.logs())
        if (l.find("no application key") != std::string::npos) ++complaints;
    EXPECT_EQ(complaints, 1u);
    w.service().loadInterstitial();
    // Longer than the 2 s after which an advert is ready when a key is configured, so a late
    // arrival is not mistaken for none.
    w.runSeconds(3);
    EXPECT_FALSE(w.service().isInterstitialReady());
    EXPECT_TRUE(w.shown("GDPRmenu")) << "the menu goes on";
}

TEST(AdvertStartUp, PausesAreLoggedAndReported) {
    ConsentMenu w;
    engine::setApplicationPaused(true);
    EXPECT_TRUE(w.service().paused());
    EXPECT_TRUE(w.logged("application pause: true"));
    engine::setApplicationPaused(false);
    EXPECT_FALSE(w.service().paused());
    EXPECT_TRUE(w.logged("application pause: false"));
}

TEST(Consent, AFreshStoreShowsTheDialogInsteadOfTheButtons) {
    ConsentMenu w;
    EXPECT_TRUE(w.shown("GDPRmenu"));
    EXPECT_FALSE(w.shown("MenuButtons"));
    ConsentMenu answered(1);
    EXPECT_FALSE(answered.shown("GDPRmenu"));
    EXPECT_TRUE(answered.shown("MenuButtons"));
    EXPECT_TRUE(answered.calls().empty()) << "a later run does not repeat the answer";
}

// Each row expects consent first and metadata second, with do_not_sell the opposite of the consent
// given. Both components must send the same pair for the same answer.
TEST(Consent, EitherAnswerIsSentInOrderAndStored) {
    struct Case {
        const char* what;
        void (*answer)(ConsentMenu&);
        std::vector<std::string> calls;
    } const cases[] = {
        {"first dialog, accept",
         [](ConsentMenu& w) { w.find("GDPRmenu")->get<CheckingGDPR>()->AcceptGdprButton(); },
         {"consent true", "metadata do_not_sell=false"}},
        {"first dialog, refuse",
         [](ConsentMenu& w) { w.find("GDPRmenu")->get<CheckingGDPR>()->RejectGdprButton(); },
         {"consent false", "metadata do_not_sell=true"}},
        {"privacy dialog, accept",
         [](ConsentMenu& w) { w.find("GDPRmenu")->get<CheckingGDPRoption>()->AcceptGdprButton(); },
         {"consent true", "metadata do_not_sell=false"}},
        {"privacy dialog, refuse",
         [](ConsentMenu& w) { w.find("GDPRmenu")->get<CheckingGDPRoption>()->RejectGdprButton(); },
         {"consent false", "metadata do_not_sell=true"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConsentMenu w;
        c.answer(w);
        EXPECT_EQ(w.calls(), c.calls);
        // Refusals store 1 as well: the key means that the question has been answered.
        EXPECT_EQ(w.engine.settings().getInt(keys::kConsent), 1);
        EXPECT_FALSE(w.shown("GDPRmenu"));
        EXPECT_TRUE(w.shown("MenuButtons"));
        // Only the stored flag is carried into a second world, which stands for the next run of
        // the game.
        ConsentMenu next(w.engine.settings().getInt(keys::kConsent));
        EXPECT_FALSE(next.shown("GDPRmenu")) << "never again by itself";
    }
}

TEST(Consent, ThePrivacyButtonReopensTheDialogAndTheNewAnswerIsSent) {
    ConsentMenu w;
    w.find("AcceptGdprButton")->get<engine::Button>()->onClick.invoke();
    w.runFrames(1);  // the privacy button starts with its first showing
    w.find("PrivacyButton")->get<engine::Button>()->onClick.invoke();
    EXPECT_TRUE(w.shown("GDPRmenu"));
    EXPECT_FALSE(w.shown("MenuButtons"));
    w.find("RejectGdprButton")->get<engine::Button>()->onClick.invoke();
    // The second pair is appended after the first, and the service then reports the newer answer:
    // consent is false and do_not_sell has gone from false to true.
    EXPECT_EQ(w.calls(), (std::vector<std::string>{"consent true", "metadata do_not_sell=false",
                                                   "consent false", "metadata do_not_sell=true"}));
    EXPECT_EQ(w.service().consent(), false);
    EXPECT_EQ(w.service().metaData("do_not_sell"), "true");
}

}  // namespace
