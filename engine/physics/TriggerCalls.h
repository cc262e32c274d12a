#pragma once
// Calls wired in the scene when a collider enters this object's trigger (or, with a body, any of
// its triggers): {"otherName": "...", "otherTag": "...", "onEnter": [{"target": ..., "op": ...}]}.
// An empty filter lets every collider through; both filters are exact and case-sensitive. With
// "whenObject" and "whenTag" the calls run only while that object carries that tag (a door's zone
// that opens it only while the door stands closed).
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class TriggerCalls : public Behaviour {
public:
    std::string otherName;
    std::string otherTag;
    std::vector<OperationCall> onEnter;
    Ref<GameObject> whenObject;
    std::string whenTag;

    static void describe(Schema<TriggerCalls>& s) {
        s.field("otherName", &TriggerCalls::otherName)
            .field("otherTag", &TriggerCalls::otherTag)
            .field("onEnter", &TriggerCalls::onEnter)
            .field("whenObject", &TriggerCalls::whenObject)
            .optional("read only with a whenTag")
            .field("whenTag", &TriggerCalls::whenTag);
    }

protected:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace engine
