#pragma once
// The core of the screw panels: each screw taken out vanishes 0.8 s after its removal starts, and
// once every screw flag is set the panel drops 1 s later and stays down.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace game {

class ScrewPanel : public engine::Behaviour {
public:
    bool skruvBorta = false;  // every screw is out; the drop has started

    // Starts the drop.
    void plattaFaller();
    // What takes a screw out: its flag, then its removal. Screws count from 1.
    void takeOutScrew(int n);

protected:
    virtual int screwCount() const = 0;
    virtual bool& screwOut(int n) = 0;
    virtual engine::Ref<engine::GameObject>& screw(int n) = 0;

    void update() override;
    // ScrewNBort of a member.
    void screwBort(int n);

private:
    engine::Routine drop();
    engine::Routine removeScrew(int n);
};

}  // namespace game
