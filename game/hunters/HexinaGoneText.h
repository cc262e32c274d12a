#pragma once
// On the knock-out messages: a message shown stays 5 s, then switches itself off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HexinaGoneText : public engine::Behaviour {
public:
    bool textOnOff = false;
    float timer = 0.0f;

    static void describe(engine::Schema<HexinaGoneText>& s);

protected:
    void awake() override;
    void update() override;
};

namespace game {

// The knock-out message for the stored difficulty, one a level; none in practice.
// The caller uses the reference it names, so a missing one is reported as any other.
const engine::Ref<engine::GameObject>* knockOutMessage(const engine::Ref<engine::GameObject>& easy,
                                                       const engine::Ref<engine::GameObject>& normal,
                                                       const engine::Ref<engine::GameObject>& hard,
                                                       const engine::Ref<engine::GameObject>& extreme);

}  // namespace game
