/*
 * Supplies ScrewPanel with a layout of four screws: named fields for the schema, and overrides
 * that turn a screw number from 1 to 4 into the matching field.
 */
#pragma once
// The outside panel held by four screws.
#include <array>

#include "engine/content/Registry.h"
#include "game/items/ScrewPanel.h"

class skruvplattaOutside : public game::ScrewPanel {
public:
    bool skruv1 = false, skruv2 = false, skruv3 = false, skruv4 = false;  // screw n is out
    engine::Ref<engine::GameObject> Screw1, Screw2, Screw3, Screw4;

    void Screw1Bort() { screwBort(1); }
    void Screw2Bort() { screwBort(2); }
    void Screw3Bort() { screwBort(3); }
    void Screw4Bort() { screwBort(4); }

    static void describe(engine::Schema<skruvplattaOutside>& s) {
        using S = skruvplattaOutside;
        s.field("skruv1", &S::skruv1)
            .field("skruv2", &S::skruv2)
            .field("skruv3", &S::skruv3)
            .field("skruv4", &S::skruv4)
            .field("Screw1", &S::Screw1)
            .field("Screw2", &S::Screw2)
            .field("Screw3", &S::Screw3)
            .field("Screw4", &S::Screw4)
            .field("skruvBorta", &S::skruvBorta)
            .op("plattaFaller", &S::plattaFaller)
            .op("Screw1Bort", &S::Screw1Bort)
            .op("Screw2Bort", &S::Screw2Bort)
            .op("Screw3Bort", &S::Screw3Bort)
            .op("Screw4Bort", &S::Screw4Bort)
            .op("takeOutScrew", &S::takeOutScrew);
    }

protected:
    // Must agree with the length of the two arrays below; another screw means a larger count, an
    // entry in both arrays and its own fields.
    int screwCount() const override { return 4; }
    bool& screwOut(int n) override {
        // The array holds addresses, not copies, so the returned reference is to the member and
        // stays valid after the array is gone. n must be 1 to 4: n = 3 picks flags[2], which is
        // skruv3.
        const std::array<bool*, 4> flags{&skruv1, &skruv2, &skruv3, &skruv4};
        return *flags[n - 1];
    }
    engine::Ref<engine::GameObject>& screw(int n) override {
        // Same order as the flags, so one number names one screw in both: 4 gives Screw4 here and
        // skruv4 there.
        const std::array<engine::Ref<engine::GameObject>*, 4> screws{&Screw1, &Screw2, &Screw3, &Screw4};
        return *screws[n - 1];
    }
};
