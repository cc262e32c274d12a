/*
 * Registers the component; its behaviour comes from ChaserTeleport, through the chaser() override.
 */
#include "game/hunters/TeleportMonster.h"

ENGINE_REGISTER(TeleportMonster);
