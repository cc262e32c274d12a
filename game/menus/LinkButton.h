#pragma once
// The menu's link buttons share this core: the button opens its named outside page on every press.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

class LinkButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    template <class T>
    static void describeButton(engine::Schema<T>& s) {
        s.field("btn1", &LinkButton::btn1).op("TaskOnClick", &LinkButton::TaskOnClick);
    }

protected:
    explicit LinkButton(const char* link) : link_(link) {}
    void start() override;
    virtual void opened() {}

private:
    const char* link_;
};

// A link button that clicks after the page opens.
class ClickingLinkButton : public LinkButton {
public:
    engine::Ref<engine::GameObject> ljudHolder;
    bool buttonPressed = false;  // read by nothing
    bool buttonsounds = false;   // read by nothing

    template <class T>
    static void describeClicking(engine::Schema<T>& s) {
        describeButton(s);
        s.field("ljudHolder", &ClickingLinkButton::ljudHolder)
            .field("buttonPressed", &ClickingLinkButton::buttonPressed)
            .field("buttonsounds", &ClickingLinkButton::buttonsounds);
    }

protected:
    using LinkButton::LinkButton;
    void opened() override;
};

}  // namespace game
