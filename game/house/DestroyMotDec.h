/*
 * Holds both objects and registers destroyDec as a named operation for scene content to call. The
 * swap goes one way: no method here restores the first.
 */
#pragma once
// The decoration and its broken double.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DestroyMotDec : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Dec, BrokenDec;

    void destroyDec();

    static void describe(engine::Schema<DestroyMotDec>& s) {
        s.field("Dec", &DestroyMotDec::Dec)
            .field("BrokenDec", &DestroyMotDec::BrokenDec)
            .op("destroyDec", &DestroyMotDec::destroyDec);
    }
};
