#pragma once
// The dot code: a clue board lights one of three dots in each of three rows (upper, middle, lower),
// drawn at each scene load; marking the same three on the panel slides the painting away, once.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DotCodeController : public engine::Behaviour {
public:
    float UppDotsCode = 0.0f, MittDotsCode = 0.0f, NerDotsCode = 0.0f;        // 1 to 3
    float UppDotsPlayer = 0.0f, MittDotsPlayer = 0.0f, NerDotsPlayer = 0.0f;  // 0 = nothing marked
    // Selection requests, one per panel button; `checkCode` applies them.
    bool Upp1 = false, Upp2 = false, Upp3 = false;
    bool Mitt1 = false, Mitt2 = false, Mitt3 = false;
    bool Ner1 = false, Ner2 = false, Ner3 = false;
    engine::Ref<engine::GameObject> UppButt1, UppButt2, UppButt3;  // the panel's buttons, with a renderer
    engine::Ref<engine::GameObject> MittButt1, MittButt2, MittButt3;
    engine::Ref<engine::GameObject> NerButt1, NerButt2, NerButt3;
    engine::Ref<engine::GameObject> dot1, dot2, dot3, dot4, dot5, dot6, dot7, dot8, dot9;  // row by row
    engine::Ref<engine::GameObject> tavla;  // plays "TavlaMove"
    engine::AudioClip tavlaMoveSound;
    bool CodeOK = false;

    void checkCode();
    // A panel press: button 1 to 9, row by row. It marks that one button of its row alone, so a
    // later press in the row counts whatever was marked before.
    void pressDot(int button);

    static void describe(engine::Schema<DotCodeController>& s);

protected:
    void start() override;

private:
    struct Row {
        float* code;
        float* player;
        std::array<bool*, 3> flags;
        std::array<engine::Ref<engine::GameObject>*, 3> buttons;
        std::array<engine::Ref<engine::GameObject>*, 3> dots;
    };
    std::array<Row, 3> rows();
};
