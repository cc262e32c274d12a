#pragma once
// The player bot: a pair of thumbs on the runner's controls. From a seed it chooses what to do
// after each frame, reading the world as a player reads the screen, and does it only through input
// lines of the runner's script format, which it keeps so that `hexhouse --script` plays the run again.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/bot/Plan.h"
#include "app/bot/Promises.h"
#include "engine/engine.h"

namespace bot {

// What the seed would otherwise choose, fixed for a whole run; each still played by input (the
// menu's controls pressed, the chain walked).
struct Choices {
    std::optional<std::string> ending;      // the chain every game goes after (its ending); "" for none
    std::optional<std::string> difficulty;  // the difficulty toggle to tick on the menu (its path)
    std::optional<int> hunters;             // the hunter dropdown's choice on the menu
};

// The bundled game's names for them: "car", "gate", "train" or "none"; "easy" .. "practice"; "both",
// "woman" or "man". Nullopt for a name it does not know.
std::optional<std::string> bundledEnding(const std::string& errand);
std::optional<std::string> bundledDifficulty(const std::string& name);
std::optional<int> bundledHunters(const std::string& name);

class Bot {
public:
    // `source` is the script's path as the replay will be given it: input log lines name it.
    Bot(engine::Engine& e, Watch& watch, uint64_t seed, std::string source, Choices fixed = {});

    // After every frame: queues the next input line once the last one is done.
    void think();
    // The input so far as a script for `runner`, its header giving the replay to `end`.
    std::string script(const std::string& runner, const std::string& end) const;
    size_t actions() const { return actions_; }

private:
    void send(const std::string& line, double wait);
    double now() const { return e_.time().unscaledTime(); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }
    engine::Ref<engine::GameObject> at(const std::string& path) const;

    struct Control {
        engine::GameObject* object;
        enum Kind { Button, Dropdown, Toggle, Hold } kind;
        int options = 0;
    };
    std::vector<Control> shownControls() const;
    void pressSome(const std::vector<Control>& shown);
    void playMenu();
    // A fixed menu choice not yet shown as made: one press toward it; false when all are made.
    bool fixMenu();
    // Whether `control` is one the fixed choices keep his thumb off.
    bool keptFixed(const engine::GameObject& control) const;
    void playGame();
    // A hunter in his view not far off, or (`byEar`) close by him whichever way he looks.
    bool hunted(bool byEar) const;
    // Off to the nearest hiding place while hunted, in it a while, and out; false when not hiding.
    bool hideAway(bool hasControls);
    // Stays hidden until his time is up, then leaves by the place's control (a walk-in place also
    // gives up the place he was walking to).
    bool comeOutWhenDone(const std::string& control, bool newPlace);
    void newGoal();
    bool walkToward(float x, float z, float near = 0.7f);
    bool lookAt(const engine::Vec3& target);
    engine::Vec3 body() const;
    // The chain pursued this game, errand by errand; false when it has nothing to do now.
    bool pursue();
    int firstErrand();
    bool holds(const std::string& done);
    bool shownNow(const std::string& control) const;
    // Along the nav mesh's corners toward (x, z); true once he is there.
    bool goTo(float x, float z, float near);
    std::vector<engine::Vec3> stuckSpots() const;

    engine::Engine& e_;
    Watch& watch_;
    std::mt19937_64 rng_;
    Plan plan_;
    Choices fixed_;
    std::string source_, script_;
    uint64_t seed_;
    int lines_ = 0;
    size_t actions_ = 0;
    double until_ = 0;  // no new line before this
    bool paused_ = false;
    // The walk under way: the places' waypoints still ahead, then the place itself.
    std::vector<int> route_;
    int goal_ = -1;
    bool arrived_ = false;
    int looks_ = 0;
    double progressAt_ = 0;
    float bestLeft_ = 1e9f;
    // The ending pursued in this game (an index into the plan's chains), the errand under way.
    std::string sceneSeen_;
    int chain_ = -1;
    int errand_ = -1;
    double errandSince_ = 0, restUntil_ = 0, pressedAt_ = 0;
    size_t pressIndex_ = 0;
    std::vector<engine::Vec3> corners_;
    double planAt_ = -1;
    float planX_ = 0, planZ_ = 0;
    engine::Vec3 stuckFrom_{0.0f};
    double stuckAt_ = 0;
    // Where he stalled lately, and the way round he walks before the mesh's way again.
    struct StuckSpot {
        engine::Vec3 spot;
        double at;
    };
    std::vector<StuckSpot> stuckSpots_;
    std::vector<engine::Vec3> roundBy_;
    double doorAt_ = -10;
    // The hiding place he makes for (an index into the plan's hides), and whether he is in it.
    int hide_ = -1;
    bool hidden_ = false;
    double hideSince_ = 0, hideUntil_ = 0, nextHideRoll_ = 0;
    double dropAt_ = -1;
    std::vector<engine::Ref<engine::GameObject>> beforeDrop_;
};

}  // namespace bot
