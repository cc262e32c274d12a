#include "game/menus/saveSensitivityData.h"
