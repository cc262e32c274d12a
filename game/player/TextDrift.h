#pragma once
// The floating hint texts: shown by switching the object on, a text drifts down a little each
// frame for `timer` seconds and then switches itself off, back at its start height. The members of
// the family differ only in that height.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace game {

class TextDrift : public engine::Behaviour {
public:
    bool travelDown = false;
    float timer = 3.0f;  // seconds left to drift

protected:
    explicit TextDrift(float startHeight) : startHeight_(startHeight) {}
    void start() override;
    void update() override;

    template <class T>
    static void describeDrift(engine::Schema<T>& s) {
        s.field("travelDown", &TextDrift::travelDown).field("timer", &TextDrift::timer);
    }

private:
    void setHeight(float y);
    float startHeight_;
};

}  // namespace game
