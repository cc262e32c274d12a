/*
 * Plays or stops the object's own audio source. start() only reads the stored option, while turnOn
 * and turnOff also write it, so the choice is there for the next start.
 */
#include "game/house/stopMusik.h"

#include "engine/audio/AudioSource.h"
#include "game/house/MusicOption.h"

void stopMusik::describe(engine::Schema<stopMusik>& s) {
    s.field("musicOnOff", &stopMusik::musicOnOff)
        .op("turnOn", &stopMusik::turnOn)
        .op("turnOff", &stopMusik::turnOff);
}

void stopMusik::start() {
    // A stored 0 means music on.
    if (game::musicOptionIs(0))
        get<engine::AudioSource>()->play();
    else
        get<engine::AudioSource>()->stop();
}

void stopMusik::turnOn() {
    musicOnOff = true;
    game::writeMusicOption(true);
    get<engine::AudioSource>()->play();
}

void stopMusik::turnOff() {
    musicOnOff = false;
    game::writeMusicOption(false);
    get<engine::AudioSource>()->stop();
}

ENGINE_REGISTER(stopMusik);
