/*
 * Keeps the whole hierarchy it sits in across scene loads, by marking the root object.
 */
#include "game/menus/SaveSensitivityDataCarrier.h"

#include "engine/core/Api.h"
#include "engine/core/Transform.h"

void SaveSensitivityData::awake() {
    engine::dontDestroyOnLoad(transform().root().gameObject());
}

ENGINE_REGISTER(SaveSensitivityData);
