#pragma once
// Calls wired in the scene when a collider enters this object's trigger (or, with a body, any of
// its triggers): {"otherName": "...", "otherTag": "...", "onEnter": [{"target": ..., "op": ...}]}.
// An empty filter lets every collider through; both filters are exact and case-sensitive.
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

class TriggerCalls : public Behaviour {
public:
    std::string otherName;
    std::string otherTag;
    std::vector<OperationCall> onEnter;

    static void describe(Schema<TriggerCalls>& s) {
        s.field("otherName", &TriggerCalls::otherName)
            .field("otherTag", &TriggerCalls::otherTag)
            .field("onEnter", &TriggerCalls::onEnter);
    }

protected:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace engine
