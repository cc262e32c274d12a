#pragma once
// What the two knock-out handlers (the gun hit and the old man's sleep) show.
#include "engine/core/GameObject.h"

namespace game {

// The knock-out message for the stored difficulty, one a level; none in practice.
// The caller uses the reference it names, so a missing one is reported as any other.
const engine::Ref<engine::GameObject>* knockOutMessage(const engine::Ref<engine::GameObject>& easy,
                                                       const engine::Ref<engine::GameObject>& normal,
                                                       const engine::Ref<engine::GameObject>& hard,
                                                       const engine::Ref<engine::GameObject>& extreme);

}  // namespace game
