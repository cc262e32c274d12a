#pragma once
// The game's promises, checked after every frame of a run: each has a name, and the first broken
// one says what broke, when.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/bot/Plan.h"
#include "engine/engine.h"
#include "engine/physics/Collision.h"

namespace bot {

struct Broken {
    std::string promise;
    double time = 0;
    std::string what;
};

// One step of an ending's chain: a trace event of `kind` whose name starts with `name`.
struct ChainStep {
    std::string kind, name;
};

// What the promises hold a run to: the names they look at and the waits they allow.
struct Rules {
    Plan plan;
    std::string gameScene = "Scene";  // the plan is this scene's
    std::string player = "Player";
    std::string camera = "Player/Head/Main Camera";
    std::string controls = "Canvas/JoystickParent";  // shown while the player has his controls
    std::string takeButton = "ItemCanvas/PickUpButton";
    std::string dropButton = "ItemCanvas/DropButtonHolder/DropButton";  // shown while a thing is in hand
    // A capture drops the thing in hand to the floor at once; caught under a bed, with the bed's
    // own sequence, within 7 s.
    double captureDropWait = 10.0;
    // The longest a shown control may take to answer (the lock's hold, the longest wait a control
    // asks for, is 10.5 s) in game time, and the longest from a capture to the next morning's controls.
    double answerWait = 15.0;
    // A sound or sight that starts this soon after a press (the frame its line lands in) is the
    // press's own answer in the world.
    double pressFrame = 0.1;
    double morningWait = 60.0;
    // The longest the game scene may go without the player's controls, outside a capture.
    double controlsWait = 120.0;
    // A catch comes from a hunter whose eye is within its strike reach of the camera, measured
    // straight, and sees him: a line from the eye to one of the points her sight aims at, or to
    // the camera, meets nothing else first. The strike turns her at once to face him, so the eye
    // is taken where it stood at the end of the frame before.
    struct Hunter {
        std::string capture, body, eye;
        float reach;
        std::vector<std::string> sightPoints;  // paths of what her sight aims at on the player
    };
    std::vector<Hunter> hunters;
    int sightMask = ~(1 << 13);  // every layer but the one the sight looks through
    // The ghost's gaze kills when she stands in his view (the body's forward within `viewDot`, a
    // cosine, of the line from his camera to her eyes), nearer than `range` to him, and one of her
    // two sight lines (from her side to his) meets him first.
    struct Ghost {
        std::string capture, body, eyes;
        std::vector<std::pair<std::string, std::string>> sightLines;  // from her point to his
        float viewDot = 0.8f, range = 25.0f;
    };
    std::optional<Ghost> ghost;
    // The moat monster seizes him within `reach` of it (strictly) while its alarm is up: since he
    // last stood on the gravel (`dryTag`) he stood in its water (`wetTag`) or in a waker's trigger.
    struct Monster {
        std::string capture, body;
        float reach = 7.0f;
        std::string wetTag, dryTag;
        std::vector<std::string> wakers;  // names of the triggers that wake it
    };
    std::optional<Monster> monster;
    // The old man's shot hits him when a ray from the muzzle (where it stood the frame before, as
    // the shot is cast a frame ahead of the capture) no longer than `range`, cast with the shot's
    // own mask, meets him first. A spread shot leaves along no line the watch can know and may
    // meet any of him, so one of the lines to his aim point, his camera, his origin or his
    // capsule's middle and ends (now or a frame ago) must meet him first.
    struct Shooter {
        std::string capture, muzzle, aim;
        float range = 50.0f;
        int mask = engine::physics::kDefaultRaycastLayers;
    };
    std::optional<Shooter> shooter;
    // A fatal fall ends a landing after more than `hurt` seconds of game time off the ground (the
    // controller's hard landing).
    struct Fall {
        std::string capture;
        double hurt = 0.35;
    };
    std::optional<Fall> fall;
    // Captures whose cause has no rule of its own here (a look under a bed): each
    // capture in the trace names one of these or a catcher above.
    std::set<std::string> otherCaptures;
    std::map<std::string, std::vector<ChainStep>> chains;  // by the ending's trace name
    // A move of more than this between two frames is a teleport the game made (a morning, a jump).
    float teleport = 1.5f;
    // A dropped thing is taken again by a look from within this reach; one resting lower than this
    // has gone under every floor (the cellar's is at -5).
    float takeReach = 3.0f;
    float itemFloorY = -6.0f;
};

// The bundled game's rules.
Rules bundledRules();

// The promises of one run. It reads the world and the trace, never writes them.
class Watch {
public:
    Watch(engine::Engine& e, Rules rules);
    Watch(const Watch&) = delete;
    const Rules& rules() const { return rules_; }

    // After every frame: the first promise broken, if any.
    std::optional<Broken> frame();

    // The bot pressed `control` while it was shown.
    void pressed(const std::string& control);
    // A thing the player dropped: it must be offered again when looked at where it rests.
    void dropped(engine::Ref<engine::GameObject> item);
    // A thing a capture dropped from his hand is found by itself.
    // The things dropped and not yet taken again, with whether each has come to rest.
    struct Drop {
        engine::Ref<engine::GameObject> item;
        std::string name;
        double since = 0, still = 0;
        engine::Vec3 last{0.0f};
        bool resting = false;
        double lookedAt = 0;  // how long it has been looked at from within reach
    };
    const std::vector<Drop>& drops() const { return drops_; }
    // An object by its full path, active or not; kept until it goes or the scene does.
    engine::Ref<engine::GameObject> at(const std::string& path);
    // The same, or the object whose path ends in it (one a moving platform has taken under it).
    engine::Ref<engine::GameObject> carried(const std::string& path);

private:
    void read(const engine::TraceEvent& ev);
    std::optional<Broken> broken(const std::string& promise, const std::string& what) const;
    std::optional<Broken> checkPlayer();
    std::optional<Broken> checkDrops();
    std::optional<Broken> findCaptureDrop();
    std::vector<engine::GameObject*> bodies() const;

    engine::Engine& e_;
    Rules rules_;
    std::optional<Broken> fromTrace_;
    // Presses still waiting for an answer: when each was made, and how long the game has run since
    // (a stopped time, under the option menu or an advert, holds every wait).
    struct Press {
        double at = 0;
        std::string control;
        double waited = 0;
    };
    std::vector<Press> waiting_;
    std::map<std::string, double> heard_;  // each clip's last sounding
    std::map<std::string, engine::Ref<engine::GameObject>> found_;
    double captureAt_ = -1;
    double controlsGoneAt_ = -1;
    std::set<std::string> seen_;  // chain steps seen in the game under way ("kind name")
    std::vector<Drop> drops_;
    // While a capture's drop from a full hand is awaited: when it began, and the bodies before it.
    double handDropAt_ = -1;
    std::string handDropBy_;
    std::set<const engine::GameObject*> bodiesBefore_;
    bool hadPlayer_ = false;
    engine::Vec3 lastBody_{0.0f};
    // Where each hunter's eye (by its path) and the camera stood at the end of the last frame.
    void keepEyes();
    std::optional<std::string> unfairCatch(const Rules::Hunter& h);
    struct GhostPose {
        engine::Vec3 body, eyes, player, forward, camera;
        std::vector<std::pair<engine::Vec3, engine::Vec3>> sightLines;
    };
    std::optional<GhostPose> ghostPose();
    std::optional<std::string> unfairGaze(const Rules::Ghost& g, const GhostPose& p);
    std::optional<std::string> unfairSeizure(const Rules::Monster& m);
    std::optional<std::string> unfairShot(const Rules::Shooter& s);
    void keepMoatAlarm(const engine::GameObject& player);
    std::optional<std::string> unfairCapture(const std::string& name);
    std::map<std::string, engine::Vec3> lastEyes_;
    std::optional<engine::Vec3> lastCamera_;
    std::optional<engine::Vec3> lastMuzzle_;
    // The ghost's test and the monster's, as they stood at the end of the last frame.
    std::optional<GhostPose> lastGhost_;
    std::optional<engine::Vec3> lastPlayer_;
    bool moatAlarm_ = false;
    // His time off the ground so far, and the last stretch he landed from (with when he landed).
    double airborne_ = 0, lastFall_ = 0, landedAt_ = -1;
    void keepFall(const engine::GameObject& player);
};

}  // namespace bot
