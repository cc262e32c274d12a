#pragma once
// The bundled game scene with its intro off, for the day tests that play a whole day in it.
#include <cstddef>
#include <functional>

#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

struct BundledDayWorld : fixture::World {
    BundledDayWorld() {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    size_t mornings() const { return engine.trace().of("show", "Canvas/JoystickParent").size(); }
    size_t captures() const { return engine.trace().of("capture").size(); }
    // Frames at 60 Hz until `done` holds; false when `seconds` pass first.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (done()) return true;
            runFrames(1);
        }
        return done();
    }
    playerCaught& watcher() const { return *find("Player")->get<playerCaught>(); }
    EnemyAIHexina& her() const { return *find("HexinaParent/Hexina")->get<EnemyAIHexina>(); }
    EnemyAIGrandpa& him() const { return *find("GranpaParent/Granpa")->get<EnemyAIGrandpa>(); }
    bool loaded = false;
};
