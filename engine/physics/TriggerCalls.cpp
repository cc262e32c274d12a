#include "engine/physics/TriggerCalls.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

void TriggerCalls::onTriggerEnter(Collider& other) {
    const GameObject& obj = other.gameObject();
    if (!otherName.empty() && obj.name != otherName) return;
    if (!otherTag.empty() && obj.tag != otherTag) return;
    // A condition object that is gone holds nothing, so nothing runs.
    if (!whenTag.empty() && (!whenObject || whenObject->tag != whenTag)) return;
    // A copy: a call may destroy this object or rewire it.
    for (const OperationCall& call : std::vector<OperationCall>(onEnter)) call.invoke();
}

}  // namespace engine
