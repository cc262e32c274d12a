#pragma once
// Objects shown while a collider stands in this object's trigger and hidden once it leaves (an
// on-screen control that belongs to one spot): {"otherTag": "...", "objects": ["@..."]}. An empty
// tag lets every collider through; the tag is exact and case-sensitive.
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class ShowWhileInside : public Behaviour {
public:
    std::string otherTag;
    std::vector<Ref<GameObject>> objects;

    static void describe(Schema<ShowWhileInside>& s) {
        s.field("otherTag", &ShowWhileInside::otherTag).field("objects", &ShowWhileInside::objects);
    }

protected:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void show(const Collider& other, bool on);
};

}  // namespace engine
