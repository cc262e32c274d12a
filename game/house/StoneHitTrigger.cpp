/*
 * Turns a stone's trigger contact into an effect on what it met. start() looks up the targets by
 * name, and onTriggerEnter() then tests the collider against three groups in turn. The hunter
 * groups only set flags on the hunter, while the last group calls the target's own component or
 * pushes the vase. Within a group the first match wins, so the order of its tests matters.
 */
#include "game/house/StoneHitTrigger.h"

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/breakGlass.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/hunters/granpaKilledSleep.h"
#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"

namespace {

constexpr float kVasePush = 50.0f;

}  // namespace

void StoneHitTrigger::start() {
    namespace names = game::names;
    hexina = engine::find(names::kHexinaParent);
    granpa = engine::find(names::kGranpaParent);
    gameController = engine::find(names::kGameController);
    crow = engine::find(names::kCrowParent);
    player = engine::find(names::kPlayer);
    Robot = engine::find(names::kSubwayRobotParent);
    Subway_window = engine::find(names::kTicketRoomWindow);
}

// The groups follow one another for the same collider: a head hit on one hunter does not keep
// the other groups from being tested.
void StoneHitTrigger::onTriggerEnter(engine::Collider& other) {
    // The last group gets the collider itself, because the vase's push needs its rigidbody.
    const engine::GameObject& obj = other.gameObject();
    hexinaGroup(obj);
    granpaGroup(obj);
    restGroup(other);
}

// The head is tested by name before the tag, so a head that also carries the hunter's tag counts
// as a hit and not as a stun.
void StoneHitTrigger::hexinaGroup(const engine::GameObject& other) {
    if (other.name == game::names::kHexinaHead)
        game::hunterBelow(hexina)->hitByGun = true;
    else if (other.compareTag(game::tags::kHexina))
        game::hunterBelow(hexina)->getStunned = true;
}

// Same order as for hexina: head by name first, then the tag.
void StoneHitTrigger::granpaGroup(const engine::GameObject& other) {
    if (other.name == game::names::kGranpaHead)
        game::hunterBelow(granpa)->hitByGun = true;
    else if (other.compareTag(game::tags::kGranpa))
        game::hunterBelow(granpa)->getStunned = true;
}

void StoneHitTrigger::restGroup(engine::Collider& other) {
    namespace tags = game::tags;
    const engine::GameObject& obj = other.gameObject();
    if (obj.name == game::names::kGranpaHeadSleep) {
        // The sleeping head takes two steps: the flag on the hunter, then the call on the game
        // controller.
        game::hunterBelow(granpa)->hitByGun = true;
        gameController->get<granpaKilledSleep>()->granpaHitByGun();
    } else if (obj.compareTag(tags::kGranpaSoffa)) {
        // Here the hunter is needed as EnemyAIGrandpa, since the sleep timer is set through that
        // type.
        game::hunterBelow(granpa).as<EnemyAIGrandpa>()->Sleepingtimer = 0.0f;
    } else if (obj.compareTag(tags::kCrowNest)) {
        crow->get<CrowControl>()->CrowShot();
    } else if (obj.compareTag(tags::kVas) || obj.compareTag(tags::kVas2)) {
        // One push per stone: later contacts with either vase tag end here, so a vase of several
        // colliders is not pushed again.
        if (hitVas) return;
        hitVas = true;
        // Points from the player to the vase and is not normalised, so the push grows with
        // distance: 2 units away gives a force of 100.
        const engine::Vec3 away = obj.transform().position() - player->transform().position();
        other.attachedRigidbody()->addForce(away * kVasePush);
    } else if (obj.compareTag(tags::kRobot)) {
        Robot->get<TicketRobotScript>()->RobotGetShot();
    } else if (obj.name == game::names::kTicketRoomWindow) {
        Subway_window->get<breakGlass>()->glassBreak();
    }
}

void StoneHitTrigger::describe(engine::Schema<StoneHitTrigger>& s) {
    // The references may be left unset in the scene because start() assigns all seven, replacing
    // any that were set.
    s.field("hexina", &StoneHitTrigger::hexina)
        .optional("found by name at start")
        .field("granpa", &StoneHitTrigger::granpa)
        .optional("found by name at start")
        .field("gameController", &StoneHitTrigger::gameController)
        .optional("found by name at start")
        .field("crow", &StoneHitTrigger::crow)
        .optional("found by name at start")
        .field("player", &StoneHitTrigger::player)
        .optional("found by name at start")
        .field("Robot", &StoneHitTrigger::Robot)
        .optional("found by name at start")
        .field("Subway_window", &StoneHitTrigger::Subway_window)
        .optional("found by name at start")
        .field("hitVas", &StoneHitTrigger::hitVas);
}

ENGINE_REGISTER(StoneHitTrigger);
