#pragma once
// The end of a day on "GameController": fades out and resets the actors and the house; after the
// fifth day, the game over. From the scene's start it also places the hunters and the moat monster
// and, every frame, shows the blood screen and the gaze music while the ghost looks at the player.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class EndDay : public engine::Behaviour {
public:
    bool FadingBlood = false;                        // the ghost looks at the player; she writes it
    engine::Ref<engine::GameObject> gameController;  // carries playerDead
    engine::Ref<engine::GameObject> hexina, granpa;
    engine::Ref<engine::GameObject> hexinaStartPos1, granpaStartPos1;
    engine::Ref<engine::GameObject> monster;
    engine::Ref<engine::GameObject> monsterStartPos1;  // position and rotation
    bool noHexina_Granpa = false;                      // the scene places the hunters itself
    engine::Ref<engine::Image> bloodScreenTexture;
    bool fadeUpMusic = false;  // the gaze music is at full volume

    // The end-of-day sequence; runs on whichever component starts it.
    engine::Routine endDay();
    // The game over, started on this component by the end of the fifth day.
    engine::Routine GameOver();

    static void describe(engine::Schema<EndDay>& s);

protected:
    void start() override;
    void update() override;
};
