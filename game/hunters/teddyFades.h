#pragma once
// The teddy laid in the cradle turns see-through and fades away.
#include <optional>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

class teddyFades : public engine::Behaviour {
public:
    bool startFade = false;  // set by the cradle
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::GameObject> teddyTexture;

    static void describe(engine::Schema<teddyFades>& s) {
        s.field("startFade", &teddyFades::startFade)
            .field("rend", &teddyFades::rend)
            .field("teddyTexture", &teddyFades::teddyTexture);
    }

protected:
    void start() override;
    void update() override;

private:
    std::optional<engine::Shader> see_;  // the see-through shader
};
