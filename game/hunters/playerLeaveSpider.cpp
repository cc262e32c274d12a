/*
 * Registers the trigger, which takes its reactions from the rows of playerLeaveSpiderRows.
 */
#include "game/hunters/playerLeaveSpider.h"

ENGINE_REGISTER(playerLeaveSpider);
