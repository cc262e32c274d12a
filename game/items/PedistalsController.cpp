/*
 * Raises or sinks two pedestals a little each frame and turns a turntable by how many of them are
 * down. update first reads the turntable's angle into snurr, then movePedestal updates the flags
 * of both pedestals, and turn last picks a stop from those flags and that angle, so the order of
 * the three matters. The vase and water flags are only read here; they are set from outside this
 * class.
 */
#include "game/items/PedistalsController.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr float kRestHeight = -1.4f;
constexpr float kSunkHeight = -1.5f;
constexpr float kPedestalSpeed = 0.03f;  // units a second
constexpr float kTurnSpeed = 50.0f;      // degrees a second
constexpr float kOneDownStop = 100.0f;
constexpr float kBothDownStop = 250.0f;
constexpr float kReturnStop = 2.0f;
const engine::Vec3 kRest1{4.212574f, kRestHeight, 6.308773f};
const engine::Vec3 kRest2{3.416454f, kRestHeight, 6.308773f};

}  // namespace

void PedistalsController::update() {
    const float dt = engine::time().deltaTime();
    game::guardedStep(*this, "update: snurrSkiva",
                      [&] { snurr = snurrSkiva->transform().localEulerAngles().z; });
    movePedestal({"update: pedistal1", "update: ped1_Sound", pedistal1, vas1InPlace, vas1Water, pedistal1OK,
                  snurrSkiva1Snurra, ped1_Sound, kRest1},
                 dt);
    movePedestal({"update: pedistal2", "update: ped2_Sound", pedistal2, vas2InPlace, vas2Water, pedistal2OK,
                  snurrSkiva2Snurra, ped2_Sound, kRest2},
                 dt);
    turn(dt);
}

void PedistalsController::movePedestal(const Pedestal& p, float dt) {
    game::guardedStep(*this, p.where, [&] {
        engine::Transform& t = p.object->transform();
        if (!p.inPlace) {
            if (t.localPosition().y < kRestHeight) {
                // ok goes as soon as the pedestal rises, so a full vase put back can sink it
                // again. counts holds until the pedestal is at rest: the turntable waits for the
                // whole climb, 0.1 units at 0.03 a second, about 3.3 seconds.
                p.ok = false;
                game::switchGuarded(*this, p.soundWhere, p.sound, true);
                t.setLocalPosition(t.localPosition() + engine::Vec3(0, kPedestalSpeed * dt, 0));
            }
            if (t.localPosition().y >= kRestHeight) {
                // Written only on a change: a write every frame would move its collider every step.
                if (t.localPosition() != p.rest) t.setLocalPosition(p.rest);
                p.counts = false;
                game::switchGuarded(*this, p.soundWhere, p.sound, false);
            }
        } else if (p.water && !p.ok) {
            // A vase without water reaches neither branch and leaves the pedestal where it is.
            t.setLocalPosition(t.localPosition() - engine::Vec3(0, kPedestalSpeed * dt, 0));
            game::switchGuarded(*this, p.soundWhere, p.sound, true);
            if (t.localPosition().y <= kSunkHeight) {
                p.counts = true;
                p.ok = true;
                game::switchGuarded(*this, p.soundWhere, p.sound, false);
            }
        }
    });
}

void PedistalsController::turn(float dt) {
    float step = 0.0f;
    if (snurrSkiva1Snurra || snurrSkiva2Snurra) {
        const float stop = snurrSkiva1Snurra && snurrSkiva2Snurra ? kBothDownStop : kOneDownStop;
        // From just under 100 with one pedestal down, a 0.02 second frame adds 1 degree and the
        // turn ends a little past the stop; with the second down too it goes on to 250. An angle
        // of exactly 0 starts no turn, which the return stop of 2 keeps clear of.
        if (snurr > 0.0f && snurr < stop) step = kTurnSpeed * dt;
    } else if (snurr > kReturnStop) {
        // The last step back ends on the stop: below 0 the angle would read near 360 again.
        step = std::max(-kTurnSpeed * dt, kReturnStop - snurr);
    }
    const bool turning = step != 0.0f;
    if (turning)
        game::guardedStep(*this, "update: snurrSkiva", [&] {
            snurrSkiva->transform().rotate({0, step, 0}, engine::Space::World);
        });
    game::switchGuarded(*this, "update: snurrskiva_Sound", snurrskiva_Sound, turning);
}

void PedistalsController::describe(engine::Schema<PedistalsController>& s) {
    s.field("pedistal1", &PedistalsController::pedistal1)
        .field("pedistal2", &PedistalsController::pedistal2)
        .field("snurrSkiva", &PedistalsController::snurrSkiva)
        .field("vas1InPlace", &PedistalsController::vas1InPlace)
        .field("vas2InPlace", &PedistalsController::vas2InPlace)
        .field("vas1Water", &PedistalsController::vas1Water)
        .field("vas2Water", &PedistalsController::vas2Water)
        .field("pedistal1OK", &PedistalsController::pedistal1OK)
        .field("pedistal2OK", &PedistalsController::pedistal2OK)
        .field("snurrSkiva1Snurra", &PedistalsController::snurrSkiva1Snurra)
        .field("snurrSkiva2Snurra", &PedistalsController::snurrSkiva2Snurra)
        .field("snurr", &PedistalsController::snurr)
        .field("ped1_Sound", &PedistalsController::ped1_Sound)
        .field("ped2_Sound", &PedistalsController::ped2_Sound)
        .field("snurrskiva_Sound", &PedistalsController::snurrskiva_Sound);
}

ENGINE_REGISTER(PedistalsController);
