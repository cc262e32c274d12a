#pragma once
// What the two leaves of the shut-in wardrobe share: armed by the player's entry, the first frame
// of a leaf's own opening clip opens the other leaf too and sets the player free.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class WardrobeDoor : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object doorButton;
    Object nos;  // AIfollow
    Object doorV, doorH;
    Object player;  // FPSControllerNEW
    // Armed by the entry only: an opening before anyone was shut in frees nobody.
    bool doorsClosed = false;

    template <class T>
    static void describeShared(engine::Schema<T>& s) {
        s.field("doorButton", &WardrobeDoor::doorButton)
            .field("nos", &WardrobeDoor::nos)
            .field("doorV", &WardrobeDoor::doorV)
            .field("doorH", &WardrobeDoor::doorH)
            .field("player", &WardrobeDoor::player)
            .field("doorsClosed", &WardrobeDoor::doorsClosed);
    }

protected:
    void update() override;
    virtual const char* ownOpenClip() const = 0;
    // The other leaf and the clip that opens it.
    virtual const Object& otherDoor() const = 0;
    virtual const char* otherOpenClip() const = 0;
    virtual void opened() {}
};

// A player held by a catcher, a trap or a capture (flagged, or all three speeds 0) keeps his
// speeds when a wardrobe shuts or opens around him.
bool playerHeld(const engine::GameObject& player);

}  // namespace game
