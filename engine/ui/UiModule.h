#pragma once
// The screen's UI: canvases and the elements under them, pointer events from the input module,
// image and text fades, and the trace of what the player sees. An element is any object under a
// canvas. When one becomes visible or stops being visible (it or a parent activates, deactivates
// or goes away) the trace gets "show <path>" or "hide <path>", once, for the highest object of the
// change, with the words of the texts it brings into view (show <path> "..."); changes are looked
// for once a frame, after the fades. What a scene shows when it loads is its starting picture and
// is not traced.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
class TouchPad;

class UiModule : public Module {
public:
    explicit UiModule(Engine& e) : engine_(e) {}

    void presentationPhase(float dt) override;
    void sceneUnloading() override;
    void sceneLoaded(const std::string& name) override;

    // Pointer events, by the input module. `control` names the element pressed; without it the
    // topmost element under the point that takes touches is.
    void pointerDown(int pointer, Vec2 position, GameObject* control);
    void pointerMove(int pointer, Vec2 position);
    void pointerUp(int pointer, Vec2 position);
    void afterPointers();

    // The topmost shown element under a screen point whose image or text takes touches.
    Ref<GameObject> hitTest(Vec2 position) const;
    // An element by full path or by name; a shown one is preferred among equals.
    Ref<GameObject> findControl(std::string_view pathOrName) const;

private:
    friend class Canvas;
    friend class Graphic;
    friend class TouchPad;
    void addCanvas(Canvas& c);
    void addFade(Graphic& g);
    void addTouchPad(TouchPad& p);

    struct Pointer {
        Ref<GameObject> pressed;
        Vec2 pressPosition{0.0f};
        Vec2 last{0.0f};
        bool named = false;
        bool moved = false;
    };
    struct Seen {
        Ref<GameObject> obj;
        std::string path;
        uint64_t parent = 0;
        uint64_t epoch = 0;
        bool visible = false;
        std::string picture;  // the sprite its image was last seen showing; empty: none in view
    };
    std::vector<Canvas*> orderedCanvases() const;
    GameObject* receiverOf(GameObject* o) const;
    template <class Fn>
    void deliver(GameObject& receiver, const char* what, Fn&& fn);
    PointerEvent event(int pointer, const Pointer& p, Vec2 position, Vec2 delta) const;
    void track(bool report);
    void walk(GameObject& o, uint64_t parent, bool parentChanged, bool report);

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Graphic>> fades_;
    std::vector<Ref<TouchPad>> pads_;
    std::map<int, Pointer> pointers_;
    std::unordered_map<uint64_t, Seen> seen_;
    uint64_t epoch_ = 0;
    // What the last walk met: while the hierarchy stands as it was, the canvases are the same and
    // every image it met shows what it showed, a walk would say nothing and change nothing.
    struct Pictured {
        const GameObject* obj;
        const Image* image;
        const Seen* seen;
    };
    bool picturesAsSeen() const;
    // The canvases in drawing order change only with the hierarchy, the canvases listed and their
    // sorting orders: while those stand, the order worked out last is still the order.
    const std::vector<Canvas*>& canvasesInOrder();
    uint64_t orderedVersion_ = ~uint64_t{0};
    std::vector<std::pair<const Canvas*, int>> orderedFrom_;
    std::vector<Canvas*> ordered_;
    // While no handle was freed, the same canvases stand in the same order and none of their trees
    // changed (their tree versions), the walk would meet what it met.
    bool treesAsWalked(const std::vector<Canvas*>& canvases) const;
    bool walked_ = false;
    uint64_t walkedReleases_ = 0;
    std::vector<Canvas*> walkedCanvases_;
    std::vector<uint64_t> walkedTrees_;
    std::vector<Pictured> pictured_;
};

// Adds the input, UI, render and service modules and registers their component types.
void installUi(Engine& e);

}  // namespace engine
