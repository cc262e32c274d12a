#pragma once
// The car escape's closing text and the way back to the menu; it runs when the ending shows its
// object.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class theEndCarEscape : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> GameController;  // carries FetchAds
    engine::Ref<engine::GameObject> theEndText;
    float time = 0.0f;   // before the text (s)
    float time2 = 0.0f;  // after it, before the menu (s)
    // The scene sets these; the ending does not use them.
    engine::Ref<engine::Image> theEndTexture;
    float fadeTextSpeed = 0.0f;
    engine::Ref<engine::GameObject> HexinaHuntMusicHolder;

    engine::Routine closing();

    static void describe(engine::Schema<theEndCarEscape>& s) {
        s.field("GameController", &theEndCarEscape::GameController)
            .field("theEndText", &theEndCarEscape::theEndText)
            .field("time", &theEndCarEscape::time)
            .field("time2", &theEndCarEscape::time2)
            .field("theEndTexture", &theEndCarEscape::theEndTexture)
            .field("fadeTextSpeed", &theEndCarEscape::fadeTextSpeed)
            .field("HexinaHuntMusicHolder", &theEndCarEscape::HexinaHuntMusicHolder);
    }

protected:
    void start() override;
};
