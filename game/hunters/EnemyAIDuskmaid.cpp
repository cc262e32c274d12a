#include "game/hunters/EnemyAIDuskmaid.h"

namespace {

constexpr float kBackAfter = 20.0f;

}  // namespace

engine::Routine EnemyAIDuskmaid::startDuskmaid() {
    if (NotInGame) co_return;
    co_await engine::seconds(kBackAfter);
    playerIsDead = false;
    goHide = false;
}
