#pragma once
#include <cstdint>

namespace engine {

// The clock every component reads. Inside a fixed step deltaTime() is the fixed step.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    // Scaled seconds since the current scene was loaded.
    double timeSinceLevelLoad() const { return time() - levelLoadTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s);
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s > fixedDeltaTime_ ? s : fixedDeltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    // Fixed steps whose physics and contact reports are done; a change means the physics has run
    // since the count was read.
    uint64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    friend class Engine;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kFixedDeltaTime;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    double levelLoadTime_ = 0.0;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    uint64_t frameCount_ = 0;
    uint64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
