#pragma once
// A music source that follows the option when it starts, with on and off for scene widgets.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class stopMusik : public engine::Behaviour {
public:
    bool musicOnOff = true;

    void turnOn();
    void turnOff();

    static void describe(engine::Schema<stopMusik>& s);

protected:
    void start() override;
};
