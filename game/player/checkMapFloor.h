#pragma once
// Which floor the map shows, and the map pieces found, on "GameController". A data holder.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class checkMapFloor : public engine::Behaviour {
public:
    bool playerFloor1 = false;  // at most one of the three is set
    bool playerFloor2 = false;
    bool playerFloor3 = false;
    bool haveFirstLapp = false;
    bool havesecondLapp = false;
    bool havethirdLapp = false;

    static void describe(engine::Schema<checkMapFloor>& s) {
        s.field("playerFloor1", &checkMapFloor::playerFloor1)
            .field("playerFloor2", &checkMapFloor::playerFloor2)
            .field("playerFloor3", &checkMapFloor::playerFloor3)
            .field("haveFirstLapp", &checkMapFloor::haveFirstLapp)
            .field("havesecondLapp", &checkMapFloor::havesecondLapp)
            .field("havethirdLapp", &checkMapFloor::havethirdLapp);
    }
};
