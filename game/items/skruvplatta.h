/*
 * Supplies ScrewPanel with a layout of two screws. The flags and objects are separate named fields
 * for the schema, and the overrides let the base reach them by number, counted from 1.
 */
#pragma once
// The panel held by two screws.
#include "engine/content/Registry.h"
#include "game/items/ScrewPanel.h"

class skruvplatta : public game::ScrewPanel {
public:
    bool skruv1 = false, skruv2 = false;  // screw n is out
    engine::Ref<engine::GameObject> Screw1, Screw2;

    // Ops without an argument, one for each screw, that pass the screw's number to the shared
    // screwBort.
    void Screw1Bort() { screwBort(1); }
    void Screw2Bort() { screwBort(2); }

    static void describe(engine::Schema<skruvplatta>& s) {
        s.field("skruv1", &skruvplatta::skruv1)
            .field("skruv2", &skruvplatta::skruv2)
            .field("Screw1", &skruvplatta::Screw1)
            .field("Screw2", &skruvplatta::Screw2)
            .field("skruvBorta", &skruvplatta::skruvBorta)
            .op("plattaFaller", &skruvplatta::plattaFaller)
            .op("Screw1Bort", &skruvplatta::Screw1Bort)
            .op("Screw2Bort", &skruvplatta::Screw2Bort)
            .op("takeOutScrew", &skruvplatta::takeOutScrew);
    }

protected:
    int screwCount() const override { return 2; }
    // Returns a reference, so a write through it changes the field itself. Any n other than 1
    // means screw 2.
    bool& screwOut(int n) override { return n == 1 ? skruv1 : skruv2; }
    engine::Ref<engine::GameObject>& screw(int n) override { return n == 1 ? Screw1 : Screw2; }
};
