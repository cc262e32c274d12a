// The advert service and its simulated provider, outside links, and the application's quit and
// pause.
#include <gtest/gtest.h>

#include <functional>

#include "UiKit.h"
#include "engine/core/Api.h"
#include "engine/services/Adverts.h"
#include "engine/services/Application.h"
#include "engine/services/Links.h"

using engine::SimulatedAdvertService;

namespace {

// Hears the seven events, in order.
class AdListener : public engine::Behaviour {
public:
    // Failures are kept with their reason after the name, as in "load-failed: no fill", so a test
    // checks order and reason together.
    std::vector<std::string> heard;
    // Each handler is added with this behaviour as its owner. The lambdas hold a bare this, so
    // they depend on the event skipping them once the owner is destroyed.
    void subscribe(engine::AdvertService& s) {
        s.onInterstitialReady.add(*this, [this] { heard.push_back("ready"); });
        s.onInterstitialLoadFailed.add(
            *this, [this](const std::string& e) { heard.push_back("load-failed: " + e); });
        s.onInterstitialOpened.add(*this, [this] { heard.push_back("opened"); });
        s.onInterstitialClicked.add(*this, [this] { heard.push_back("clicked"); });
        s.onInterstitialShowSucceeded.add(*this, [this] { heard.push_back("show-succeeded"); });
        s.onInterstitialShowFailed.add(
            *this, [this](const std::string& e) { heard.push_back("show-failed: " + e); });
        s.onInterstitialClosed.add(*this, [this] { heard.push_back("closed"); });
    }
    // Counts the events that end a show. A failed show carries its reason, so it is matched by its
    // beginning; a failed load ends no show and is not counted.
    int ends() const {
        int n = 0;
        for (const auto& h : heard)
            if (h == "closed" || h.rfind("show-failed", 0) == 0) ++n;
        return n;
    }
};

// Puts the project file in place before the scene loads, and subscribes before the service is
// initialised, so that the listener misses nothing. Pass another project to run without a key.
struct AdWorld : uikit::World {
    explicit AdWorld(const std::string& project = R"({ "adverts": { "appKey": "1a2b3c4d" } })") {
        put("project.json", project);
        load(R"({ "objects": [ { "name": "GameController" } ] })");
        listener = find("GameController")->add<AdListener>();
        listener->subscribe(service());
    }
    engine::Ref<AdListener> listener;
    // An unchecked cast: it holds only while the engine's advert service is the simulated one.
    SimulatedAdvertService& service() { return static_cast<SimulatedAdvertService&>(engine::adverts()); }
    // Takes the key in force at the time of the call, so a test that sets its own key must do so
    // first.
    void start() { service().initialize(engine::advertAppKey()); }
};

using Heard = std::vector<std::string>;

TEST(Adverts, NothingIsHeardInsideACallAndAShowEnds) {
    AdWorld w;
    w.start();
    w.service().loadInterstitial();
    EXPECT_TRUE(w.listener->heard.empty());
    EXPECT_FALSE(w.service().isInterstitialReady());
    // Just past the default load time; the 5.1 seconds further down do the same for the close.
    w.runSeconds(1.1);
    EXPECT_EQ(w.listener->heard, Heard{"ready"});
    ASSERT_TRUE(w.service().isInterstitialReady());

    w.service().showInterstitial();
    EXPECT_EQ(w.listener->heard, Heard{"ready"}) << "show never calls back inside the call";
    // The show takes the advert at once, inside the call, although its events wait for the next
    // frame.
    EXPECT_FALSE(w.service().isInterstitialReady());
    w.runFrames(1);
    EXPECT_EQ(w.listener->heard, (Heard{"ready", "opened", "show-succeeded"}));
    w.runSeconds(5.1);
    EXPECT_EQ(w.listener->heard, (Heard{"ready", "opened", "show-succeeded", "closed"}));
}

TEST(Adverts, EventsWaitForALaterFrameEvenWithNoDelay) {
    AdWorld w;
    SimulatedAdvertService::Script s;
    s.loadDelay = 0;
    w.service().setScript(s);
    w.start();
    // A frame runs first so that the load is asked for in the middle of a run, not before its
    // start.
    w.runFrames(1);
    w.service().loadInterstitial();
    EXPECT_TRUE(w.listener->heard.empty());
    w.runFrames(1);
    EXPECT_EQ(w.listener->heard, Heard{"ready"});
}

// One row of the table below: script adjusts the default settings before the service starts, calls
// makes the shows, and heard is the full list expected from load to end.
struct ShowCase {
    const char* what;
    std::function<void(SimulatedAdvertService::Script&)> script;
    std::function<void(SimulatedAdvertService&)> calls;  // after a load has had its time
    Heard heard;
};

const ShowCase kShows[] = {
    {"closed",
     [](auto&) {},
     [](auto& s) { s.showInterstitial(); },
     {"ready", "opened", "show-succeeded", "closed"}},
    {"clicked, then closed",
     [](auto& s) { s.outcome = SimulatedAdvertService::Script::ClickedThenClosed; },
     [](auto& s) { s.showInterstitial(); },
     {"ready", "opened", "show-succeeded", "clicked", "closed"}},
    {"failing to show",
     [](auto& s) { s.outcome = SimulatedAdvertService::Script::ShowFailed; },
     [](auto& s) { s.showInterstitial(); },
     {"ready", "show-failed: the advert could not be shown"}},
    {"no fill",
     [](auto& s) { s.fill = false; },
     [](auto& s) { s.showInterstitial(); },
     {"load-failed: no fill", "show-failed: no advert is ready"}},
    {"two shows of one advert",
     [](auto&) {},
     [](auto& s) {
         // The first call uses the advert, so the second is refused, but the refusal does not cut
         // the first short: two shows, two ends, with the failure heard before the close.
         s.showInterstitial();
         s.showInterstitial();
     },
     {"ready", "opened", "show-succeeded", "show-failed: an advert is already showing", "closed"}},
};

TEST(Adverts, EveryShowEndsInClosedOrShowFailed) {
    for (const auto& c : kShows) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so no events or settings carry over.
        AdWorld w;
        SimulatedAdvertService::Script s;
        c.script(s);
        w.service().setScript(s);
        w.start();
        w.service().loadInterstitial();
        // Longer than the default load, so the advert is ready, or has failed to load, before the
        // calls are made.
        w.runSeconds(1.5);
        c.calls(w.service());
        w.runSeconds(6);
        EXPECT_EQ(w.listener->heard, c.heard);
        // Compares the ends heard with the shows traced. Two shows of one advert give show-failed
        // and closed, so 2 against 2; with no fill it is 1 against 1, as load-failed is no end.
        EXPECT_EQ(w.listener->ends(), static_cast<int>(w.engine.trace().of("ad", "show").size()));
    }
}

TEST(Adverts, WithoutAKeyNothingIsEverReady) {
    AdWorld w(R"({ "scenes": ["Test"] })");
    EXPECT_EQ(engine::advertAppKey(), "");
    w.start();
    EXPECT_FALSE(w.service().initialized());
    EXPECT_TRUE(w.logged("no application key is configured"));
    w.service().loadInterstitial();
    // Far longer than a load takes elsewhere in these tests, and not even a failed load is heard.
    w.runSeconds(10);
    EXPECT_FALSE(w.service().isInterstitialReady());
    EXPECT_TRUE(w.listener->heard.empty());
    // A game waiting for its advert to end would hang without an answer, so the show fails aloud
    // even here.
    w.service().showInterstitial();
    w.runFrames(1);
    EXPECT_EQ(w.listener->heard, Heard{"show-failed: no advert is ready"}) << "the show still ends";
}

TEST(Adverts, TheKeyComesFromConfigurationAndNeverReachesTheTrace) {
    AdWorld w;
    EXPECT_EQ(engine::advertAppKey(), "1a2b3c4d");
    // Set before start(), which passes on whichever key is current.
    w.engine.module<engine::AdvertModule>()->setAppKey("99999999");
    EXPECT_EQ(engine::advertAppKey(), "99999999") << "the runner's setting wins";
    w.start();
    w.start();  // initialising again does nothing
    EXPECT_TRUE(w.service().initialized());
    EXPECT_EQ(w.engine.trace().of("ad", "init").size(), 1u);
    // Goes through every event, not just those about adverts, and looks in both the name and the
    // detail.
    for (const auto& e : w.engine.trace().events()) {
        EXPECT_EQ(e.detail.find("99999999"), std::string::npos) << e.kind;
        EXPECT_EQ(e.name.find("99999999"), std::string::npos) << e.kind;
    }
}

TEST(Adverts, RealTimeDrivesThemAndGoneListenersAreSkipped) {
    AdWorld w;
    w.start();
    // With game time stopped, an advert timed by it would not load or close.
    w.engine.setTimeScale(0.0f);  // as while an advert shows
    w.service().loadInterstitial();
    w.runSeconds(1.5);
    EXPECT_EQ(w.listener->heard, Heard{"ready"});
    w.service().showInterstitial();
    // The listener goes while its show is still under way. The close is then checked in the trace,
    // since the listener can no longer be read.
    engine::destroy(w.find("GameController"));
    w.runSeconds(6);
    EXPECT_EQ(w.engine.trace().of("ad", "closed").size(), 1u);
    EXPECT_TRUE(w.logs().empty());
}

TEST(Adverts, ConsentMetadataAndPauseAreTaken) {
    AdWorld w;
    w.start();
    w.service().setConsent(false);
    w.service().setMetaData("do_not_sell", "true");
    w.service().setPaused(true);
    EXPECT_EQ(w.service().consent(), false);
    EXPECT_EQ(w.service().metaData("do_not_sell"), "true");
    EXPECT_TRUE(w.service().paused());
    EXPECT_FALSE(w.service().advertiserId().empty());
    // The trace holds the calls in the order they were made, with no frame run. Reading the values
    // back adds nothing to it.
    EXPECT_EQ(w.events("ad"),
              (std::vector<std::string>{"init", "consent false", "metadata do_not_sell=true", "pause"}));
}

TEST(Links, OpenOnlyConfiguredHttpsAddresses) {
    uikit::World w;
    w.put("project.json", R"({ "links": { "store": "https://example.com/store", "web": "http://example.com",
                                          "odd": "https://exa mple.com" } })");
    w.load(R"({ "objects": [] })");
    EXPECT_TRUE(engine::openLink("store"));
    // Refused for three reasons: plain http, a space in the address, and a name that is not
    // configured.
    for (const char* refused : {"web", "odd", "nosuch"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(engine::openLink(refused));
        EXPECT_TRUE(w.logged(std::string("link \"") + refused + "\""));
    }
    // Refused links leave a log line but no event, so the one opened address is the whole list.
    EXPECT_EQ(w.events("link"), std::vector<std::string>{"https://example.com/store"});
}

class Quitter : public engine::Behaviour {
protected:
    // Asks again on every update, so the count of frames shows when the first request took effect.
    void update() override { engine::quitApplication(); }
};

TEST(Application, QuitEndsTheRunAfterTheFrame) {
    uikit::World w;
    w.load(R"({ "objects": [ { "name": "Q" } ] })");
    w.find("Q")->add<Quitter>();
    // Ten frames are asked for and one is run: the frame that quits is finished and counted, and
    // the other nine do not start.
    w.runFrames(10);
    EXPECT_TRUE(w.engine.quitRequested());
    EXPECT_EQ(w.engine.time().frameCount(), 1u);
}

TEST(Application, PauseAndResumeReachThePauseHooks) {
    uikit::World w;
    w.load(R"({ "objects": [ { "name": "App", "components": [ { "type": "Probe" } ] } ] })");
    engine::setApplicationPaused(true);
    engine::setApplicationPaused(false);
    // Both hooks have run by now without a frame, so the pause reaches components inside the call.
    EXPECT_EQ(w.find("App")->get<uikit::Probe>()->pauses, (std::vector<bool>{true, false}));
}

}  // namespace
