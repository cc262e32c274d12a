/*
 * Sets the sprite of the object's own Image to one of two sprites supplied by the scene. start()
 * picks one from the stored nightmare setting, and two described operations let the scene swap it
 * afterwards. Neither operation writes the setting, so a swap changes the picture alone.
 */
#pragma once
// The menu picture's two looks: the stored one when it starts, then swapped by the nightmare switch.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menus/NightmareLook.h"

class ChangeTextureNightmareMenu1 : public engine::Behaviour {
public:
    engine::Sprite Nightmare;
    engine::Sprite Original;

    void ChangeImageNightmare() { get<engine::Image>()->sprite = Nightmare; }
    void ChangeImageOriginal() { get<engine::Image>()->sprite = Original; }

    static void describe(engine::Schema<ChangeTextureNightmareMenu1>& s) {
        s.field("Nightmare", &ChangeTextureNightmareMenu1::Nightmare)
            .field("Original", &ChangeTextureNightmareMenu1::Original)
            .op("ChangeImageNightmare", &ChangeTextureNightmareMenu1::ChangeImageNightmare)
            .op("ChangeImageOriginal", &ChangeTextureNightmareMenu1::ChangeImageOriginal);
    }

protected:
    void start() override {
        // True for a stored 1 and nothing else, so every other value falls to Original.
        if (game::nightmareStored())
            ChangeImageNightmare();
        else
            ChangeImageOriginal();
    }
};
