#pragma once
// The advertising mediation service: the calls the game makes and the seven interstitial events it
// listens to. Events reach their listeners on the main thread, in the input phase of a later frame,
// never inside the call that caused them; every show ends in `closed` or `show failed`. The
// application key comes from configuration (project.json "adverts": {"appKey": "..."}, or the
// runner's setting); with no key the service does not start and no advert is ever ready. Calls and
// events are trace events ("ad load", "ad ready", "ad closed", ...); the key never is.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class AdEvent { Ready, LoadFailed, Opened, Clicked, ShowSucceeded, ShowFailed, Closed };
const char* adEventName(AdEvent e);  // "ready", "load-failed", ... as in the trace

class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void initialize(const std::string& appKey) = 0;
    virtual bool initialized() const = 0;
    virtual std::string advertiserId() = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    Signal<> onInterstitialReady;
    Signal<std::string> onInterstitialLoadFailed;  // the error
    Signal<> onInterstitialOpened;
    Signal<> onInterstitialClicked;
    Signal<> onInterstitialShowSucceeded;
    Signal<std::string> onInterstitialShowFailed;  // the error
    Signal<> onInterstitialClosed;

    // By the module, once a frame: hands over the events that are due.
    void deliverDue(double now, uint64_t frame);
    bool eventsPending() const { return !queue_.empty(); }

protected:
    explicit AdvertService(Engine& e) : engine_(e) {}
    // Queues an event `delay` seconds of real time from now, and at the earliest for the next frame.
    void post(AdEvent e, double delay, std::string error = {});
    // Just before the listeners hear of an event.
    virtual void delivered(AdEvent e) {}
    Engine& engine_;

private:
    struct Pending {
        double due;
        uint64_t afterFrame;
        uint64_t order;
        AdEvent event;
        std::string error;
    };
    std::vector<Pending> queue_;
    uint64_t posted_ = 0;
};

// Stands in for the provider's network and adverts: a load is filled (or not) after a delay, and a
// show opens, succeeds and, after its duration, is closed (clicked first, when asked), or fails.
class SimulatedAdvertService : public AdvertService {
public:
    struct Script {
        double loadDelay = 1.0;     // real seconds from load to ready or load failed
        bool fill = true;           // whether loads find an advert
        double showDuration = 5.0;  // real seconds from show to closed
        enum Outcome { Closed, ClickedThenClosed, ShowFailed } outcome = Closed;
    };

    explicit SimulatedAdvertService(Engine& e) : AdvertService(e) {}

    // Replaces the script read from project.json "adverts" ("loadDelay", "fill", "showDuration",
    // "outcome": "closed" | "clicked" | "showFailed").
    void setScript(const Script& s);
    const Script& script() const { return script_; }

    void initialize(const std::string& appKey) override;
    bool initialized() const override { return initialized_; }
    std::string advertiserId() override;
    void setPaused(bool paused) override;
    void setConsent(bool consent) override;
    void setMetaData(const std::string& key, const std::string& value) override;
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return ready_; }
    void showInterstitial() override;

    bool paused() const { return paused_; }
    std::optional<bool> consent() const { return consent_; }
    std::optional<std::string> metaData(const std::string& key) const;

protected:
    void delivered(AdEvent e) override;

private:
    void trace(const std::string& what, const std::string& detail = {});

    Script script_;
    bool scripted_ = false;
    bool initialized_ = false;
    bool refusedLogged_ = false;
    bool loading_ = false;
    bool ready_ = false;
    bool showing_ = false;
    bool paused_ = false;
    std::optional<bool> consent_;
    std::vector<std::pair<std::string, std::string>> metaData_;
};

class AdvertModule : public Module {
public:
    explicit AdvertModule(Engine& e);
    void inputPhase() override;

    AdvertService& service() { return *service_; }
    // Swaps the provider (a desktop build's real one, or a test's).
    void setService(std::unique_ptr<AdvertService> s) { service_ = std::move(s); }
    // The runner's setting wins over project.json.
    void setAppKey(std::string key) { appKey_ = std::move(key); }
    // The configured application key; empty when there is none.
    std::string appKey() const;

private:
    Engine& engine_;
    std::unique_ptr<AdvertService> service_;
    std::optional<std::string> appKey_;
};

// The current engine's advert service and its configured key; throw std::logic_error without one.
AdvertService& adverts();
std::string advertAppKey();

}  // namespace engine
