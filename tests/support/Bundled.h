#pragma once
// The bundled content in a test world: its scenes loaded from the content folder, practice mode
// for tests that want no hunter about, and the player stood at a spot with his view held.
// Tests that include it define HEXHOUSE_CONTENT_DIR (each test program does).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "game/player/CameraFollowExample.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace fixture {

// Loads a bundled scene; false (and a failure of the calling test) when it does not load.
inline bool loadBundled(World& w, const std::string& scene) {
    w.engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    const auto err = w.engine.loadSceneNow(scene);
    if (err) ADD_FAILURE() << err->message;
    return !err;
}

// Practice with the intro off: no hunters, the controls at 16 s.
inline void practiceWithoutIntro(World& w) {
    w.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    w.engine.settings().setInt(game::keys::kDifficulty, 4);
}

// Stands the player at (x, z) on his own height and turns his view onto `target`; from farther off
// than the view falls steeply, lest the look-at ray meet his own capsule.
inline void standAndLook(World& w, float x, float z, const engine::Vec3& target) {
    auto player = w.find("Player");
    player->transform().setPosition(engine::Vec3(x, player->transform().position().y, z));
    w.runFrames(1);
    // The look component would turn the view back to its own angles.
    w.find("Player/Head/Main Camera")->get<CameraFollowExample>()->setEnabled(false);
    auto& camera = w.find("Player/Head/Main Camera")->transform();
    camera.setRotation(engine::math::lookRotation(target - camera.position()));
    w.runFrames(2);
}

}  // namespace fixture
