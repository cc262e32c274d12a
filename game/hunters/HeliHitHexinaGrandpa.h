/*
 * Declares the trigger component that swaps the hunters for ragdolls; its object references are
 * filled in through the schema.
 */
#pragma once
// The helicopter's front: the hunters in the game give way to their ragdolls.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class HeliHitHexinaGrandpa : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> Grandpa;
    engine::Ref<engine::GameObject> hexinaRagdoll;   // template
    engine::Ref<engine::GameObject> grandpaRagdoll;  // template
    // The ragdolls take position and rotation from these two markers, not from the hunters, so
    // they appear in the same place wherever a hunter stood.
    engine::Ref<engine::GameObject> HexinaPos;
    engine::Ref<engine::GameObject> GrandpaPos;

    static void describe(engine::Schema<HeliHitHexinaGrandpa>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    static void replace(const engine::Ref<engine::GameObject>& hunter,
                        const engine::Ref<engine::GameObject>& ragdoll,
                        const engine::Ref<engine::GameObject>& at);
};
