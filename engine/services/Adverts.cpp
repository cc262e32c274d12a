/*
 * Holds advert events in a queue until their time and frame come, hands them to listeners from the
 * module's input phase, and simulates a provider that fills the queue. Load and show calls check
 * the state flags and post events; delivered() then moves the flags on just before the matching
 * signal fires, so a listener sees the new state. A load posts nothing until initialize() has
 * accepted a key, and a show opens only after a Ready has been delivered.
 */
#include "engine/services/Adverts.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Api.h"
#include "engine/core/Log.h"

namespace engine {

const char* adEventName(AdEvent e) {
    switch (e) {
        case AdEvent::Ready:
            return "ready";
        case AdEvent::LoadFailed:
            return "load-failed";
        case AdEvent::Opened:
            return "opened";
        case AdEvent::Clicked:
            return "clicked";
        case AdEvent::ShowSucceeded:
            return "show-succeeded";
        case AdEvent::ShowFailed:
            return "show-failed";
        case AdEvent::Closed:
            return "closed";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one is left out.
    return "?";
}

// --- the service's event queue ---------------------------------------------------------------------

void AdvertService::post(AdEvent e, double delay, std::string error) {
    const Time& t = engine_.time();
    // A negative delay counts as zero. The running number records posting order, which settles
    // ties between events due at the same moment.
    queue_.push_back(
        {t.unscaledTime() + std::max(0.0, delay), t.frameCount(), posted_++, e, std::move(error)});
}

// Due events are copied out and erased from the queue before any listener runs. A listener may
// therefore load or show again: its post lands in queue_, not in the list being walked, and
// carries the current frame number, so it waits for a later frame.
void AdvertService::deliverDue(double now, uint64_t frame) {
    std::vector<Pending> due;
    for (const auto& p : queue_)
        if (p.due <= now + 1e-9 && p.afterFrame < frame) due.push_back(p);
    if (due.empty()) return;
    // Must stay the same test as the loop above: a looser one would drop events undelivered, a
    // stricter one would deliver them twice.
    std::erase_if(queue_, [&](const Pending& p) { return p.due <= now + 1e-9 && p.afterFrame < frame; });
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const auto& p : due) {
        engine_.trace().emit("ad", adEventName(p.event),
                             p.error.empty() ? std::string() : Trace::quote(p.error));
        // Comes before the signal so that, for example, a listener to Ready finds
        // isInterstitialReady() true and can show at once.
        delivered(p.event);
        switch (p.event) {
            case AdEvent::Ready:
                onInterstitialReady.invoke();
                break;
            case AdEvent::LoadFailed:
                onInterstitialLoadFailed.invoke(p.error);
                break;
            case AdEvent::Opened:
                onInterstitialOpened.invoke();
                break;
            case AdEvent::Clicked:
                onInterstitialClicked.invoke();
                break;
            case AdEvent::ShowSucceeded:
                onInterstitialShowSucceeded.invoke();
                break;
            case AdEvent::ShowFailed:
                onInterstitialShowFailed.invoke(p.error);
                break;
            case AdEvent::Closed:
                onInterstitialClosed.invoke();
                break;
        }
    }
}

// --- the simulated provider ------------------------------------------------------------------------

void SimulatedAdvertService::trace(const std::string& what, const std::string& detail) {
    engine_.trace().emit("ad", what, detail);
}

// Once set, a script keeps initialize() from reading project.json. Events already queued keep the
// delays they were posted with.
void SimulatedAdvertService::setScript(const Script& s) {
    script_ = s;
    scripted_ = true;
}

void SimulatedAdvertService::initialize(const std::string& appKey) {
    // A second call changes nothing, even with another key.
    if (initialized_) return;
    if (appKey.empty()) {
        // Logged once however often it is retried; initialized_ stays false, so a later call with
        // a key still succeeds.
        if (!refusedLogged_) logError("advert service: no application key is configured; adverts stay off");
        refusedLogged_ = true;
        return;
    }
    initialized_ = true;
    if (!scripted_) {
        auto it = engine_.project().find("adverts");
        if (it != engine_.project().end() && it->is_object()) {
            const Json& a = *it;
            // A missing or refused entry leaves the script's default standing; zero is accepted.
            auto seconds = [&](const char* key, double& out) {
                if (auto v = a.find(key); v != a.end()) {
                    if (v->is_number() && v->get<double>() >= 0)
                        out = v->get<double>();
                    else
                        logError(std::string("project.json adverts.") + key +
                                 ": expected seconds, 0 or more");
                }
            };
            seconds("loadDelay", script_.loadDelay);
            seconds("showDuration", script_.showDuration);
            if (auto v = a.find("fill"); v != a.end()) {
                if (v->is_boolean())
                    script_.fill = v->get<bool>();
                else
                    logError("project.json adverts.fill: expected true or false");
            }
            if (auto v = a.find("outcome"); v != a.end()) {
                const std::string o = v->is_string() ? v->get<std::string>() : "";
                if (o == "closed")
                    script_.outcome = Script::Closed;
                else if (o == "clicked")
                    script_.outcome = Script::ClickedThenClosed;
                else if (o == "showFailed")
                    script_.outcome = Script::ShowFailed;
                else
                    logError(
                        "project.json adverts.outcome: expected \"closed\", \"clicked\" or \"showFailed\"");
            }
        }
    }
    trace("init");
}

std::string SimulatedAdvertService::advertiserId() {
    return "00000000-0000-0000-0000-000000000000";
}

void SimulatedAdvertService::setPaused(bool paused) {
    paused_ = paused;
    trace(paused ? "pause" : "resume");
}

void SimulatedAdvertService::setConsent(bool consent) {
    consent_ = consent;
    trace("consent", consent ? "true" : "false");
}

void SimulatedAdvertService::setMetaData(const std::string& key, const std::string& value) {
    auto it =
        std::find_if(metaData_.begin(), metaData_.end(), [&](const auto& kv) { return kv.first == key; });
    if (it == metaData_.end())
        metaData_.emplace_back(key, value);
    else
        it->second = value;
    trace("metadata", key + "=" + value);
}

std::optional<std::string> SimulatedAdvertService::metaData(const std::string& key) const {
    for (const auto& [k, v] : metaData_)
        if (k == key) return v;
    return std::nullopt;
}

void SimulatedAdvertService::loadInterstitial() {
    trace("load");
    // An ignored load is still traced but brings no event. showing_ is not tested, so the next
    // advert can be loaded while one is on screen.
    if (!initialized_ || loading_ || ready_) return;
    loading_ = true;
    if (script_.fill)
        post(AdEvent::Ready, script_.loadDelay);
    else
        post(AdEvent::LoadFailed, script_.loadDelay, "no fill");
}

void SimulatedAdvertService::showInterstitial() {
    trace("show");
    // Tested before ready_, so a show refused here leaves an advert loaded meanwhile ready for
    // later.
    if (showing_) {
        post(AdEvent::ShowFailed, 0, "an advert is already showing");
        return;
    }
    if (!ready_) {
        post(AdEvent::ShowFailed, 0, "no advert is ready");
        return;
    }
    // The advert is used up even when the script makes the show fail; another needs a new load.
    ready_ = false;
    if (script_.outcome == Script::ShowFailed) {
        post(AdEvent::ShowFailed, 0, "the advert could not be shown");
        return;
    }
    // Set now rather than when Opened is delivered, so a second show in the same frame is refused.
    showing_ = true;
    post(AdEvent::Opened, 0);
    post(AdEvent::ShowSucceeded, 0);
    // With a showDuration of 5, the click is due at 2.5 seconds and the close at 5. With 0 they
    // fall due together, and posting order still puts the click first.
    if (script_.outcome == Script::ClickedThenClosed) post(AdEvent::Clicked, script_.showDuration / 2);
    post(AdEvent::Closed, script_.showDuration);
}

// ShowFailed leaves showing_ alone: it is posted either before that flag is set or because another
// advert is still showing, and clearing it would let a further show overlap that one.
void SimulatedAdvertService::delivered(AdEvent e) {
    switch (e) {
        case AdEvent::Ready:
            loading_ = false;
            ready_ = true;
            break;
        case AdEvent::LoadFailed:
            loading_ = false;
            break;
        case AdEvent::Closed:
            showing_ = false;
            break;
        default:
            break;
    }
}

// --- the module ------------------------------------------------------------------------------------

AdvertModule::AdvertModule(Engine& e) : engine_(e), service_(std::make_unique<SimulatedAdvertService>(e)) {}

void AdvertModule::inputPhase() {
    service_->deliverDue(engine_.time().unscaledTime(), engine_.time().frameCount());
}

std::string AdvertModule::appKey() const {
    // Presence decides, not content: an empty key that was set still hides the one in
    // project.json.
    if (appKey_) return *appKey_;
    auto it = engine_.project().find("adverts");
    if (it == engine_.project().end() || !it->is_object()) return {};
    auto k = it->find("appKey");
    return k != it->end() && k->is_string() ? k->get<std::string>() : std::string();
}

// The reference is to the service held at this moment; setService() destroys that object, so fetch
// it anew rather than keep it.
AdvertService& adverts() {
    auto* m = current().module<AdvertModule>();
    if (!m) throw std::logic_error("this engine has no advert service");
    return m->service();
}

std::string advertAppKey() {
    auto* m = current().module<AdvertModule>();
    if (!m) throw std::logic_error("this engine has no advert service");
    return m->appKey();
}

}  // namespace engine
