#include "game/days/EndDay.h"

engine::Routine EndDay::endDay() {
    // The fade and the reset of the actors come with the day flow.
    co_return;
}
