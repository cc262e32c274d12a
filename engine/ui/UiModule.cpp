/*
 * Routes pointer events to elements under the canvases, steps running fades, and traces what comes
 * into or leaves view. A press picks the receiver, which then gets the moves and the lift of that
 * pointer wherever they happen; afterPointers() publishes the touchpads. presentationPhase() steps
 * the fades first and then calls track(), which compares the hierarchy with the state kept in
 * seen_ and skips the walk while version counters and pictures stand as they were. Loading a scene
 * fills seen_ without tracing, and unloading empties it.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/services/Adverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HoldCalls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchPad.h"

namespace engine {

namespace {
// The index goes above bit 32 and the generation below it: index 2 with generation 3 gives
// 0x200000003. An index used again under another generation therefore gets a key of its own, and
// its old entry in seen_ is not mistaken for it.
uint64_t keyOf(const Object& o) {
    const detail::Handle h = o.handle();
    return (static_cast<uint64_t>(h.index) << 32) | h.generation;
}

// Dead references are dropped on each add, so the list does not grow with destroyed items. Adding
// an item already listed keeps its place.
template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const auto& r : list)
        if (r.get() == &item) return;
    list.emplace_back(&item);
}

bool takesTouches(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget && g->enabled())
            return true;
    return false;
}

// Makes the same test as deliver(), so an object chosen as receiver has at least one component
// that can take the event.
bool hasHandler(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()))
            if (dynamic_cast<const PointerHandler*>(c.get()) && b->isActiveAndEnabled()) return true;
    return false;
}

// A canvas below another one is reached through the outer canvas's tree; listing it as well would
// visit its elements twice.
bool isRootCanvas(const Canvas& c) {
    const Transform* p = c.gameObject().transform().parent();
    return !p || !p->gameObject().getInParent<Canvas>();
}
}  // namespace

void UiModule::addCanvas(Canvas& c) {
    addOnce(canvases_, c);
}
void UiModule::addFade(Graphic& g) {
    addOnce(fades_, g);
}
void UiModule::addTouchPad(TouchPad& p) {
    addOnce(pads_, p);
}

std::vector<Canvas*> UiModule::orderedCanvases() const {
    std::vector<Canvas*> out;
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && !c->gameObject().destroyed() && isRootCanvas(*c)) out.push_back(c);
    // The sort is stable, so canvases of equal order keep the order in which they were added:
    // A(1), B(0), C(1) becomes B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// --- pointers ---------------------------------------------------------------------------------------

Ref<GameObject> UiModule::hitTest(Vec2 position) const {
    Ref<GameObject> top;
    // Drawing order: canvases by sorting order, each depth first; what is drawn last is on top.
    for (Canvas* c : orderedCanvases())
        c->gameObject().visit(false, [&](GameObject& o) {
            if (takesTouches(o) && uiRect(o).contains(position)) top = &o;
            return true;
        });
    return top;
}

// Climbs from the object towards the root, so a press on a label without a handler reaches the
// button above it. The root canvas itself is still tried, but nothing above it is. A null start,
// as after a missed hit test, gives null.
GameObject* UiModule::receiverOf(GameObject* o) const {
    for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (hasHandler(*o)) return o;
        if (o->get<Canvas>() && isRootCanvas(*o->get<Canvas>())) break;
    }
    return nullptr;
}

template <class Fn>
void UiModule::deliver(GameObject& receiver, const char* what, Fn&& fn) {
    // Goes by index and reads the size afresh at each step, because a handler may add components
    // and iterators would not survive that. The enabled test comes right before each call, so a
    // handler can switch off a later one.
    const auto& comps = receiver.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        auto* h = dynamic_cast<PointerHandler*>(c);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (h && b && b->isActiveAndEnabled()) engine_.guarded(c, what, [&] { fn(*h); });
    }
}

PointerEvent UiModule::event(int pointer, const Pointer& p, Vec2 position, Vec2 delta) const {
    return PointerEvent{pointer, position, delta, p.pressPosition, p.pressed};
}

void UiModule::pointerDown(int pointer, Vec2 position, GameObject* control) {
    GameObject* target = nullptr;
    // A named control that is inactive gets no press, and no hit test is tried in its place.
    if (control)
        target = control->activeInHierarchy() ? receiverOf(control) : nullptr;
    else
        target = receiverOf(hitTest(position).get());
    Pointer& p = pointers_[pointer];
    // Stored even without a target: later moves and the lift then find an entry with nothing
    // pressed and send nothing. A second press with the same id replaces the first.
    p = Pointer{Ref<GameObject>(target), position, position, control != nullptr, false};
    if (!target) return;
    const PointerEvent e = event(pointer, p, position, Vec2(0.0f));
    deliver(*target, "onPointerDown", [&](PointerHandler& h) { h.onPointerDown(e); });
}

void UiModule::pointerMove(int pointer, Vec2 position) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    // The delta counts from the last position, not from the press: a press at x 10 followed by
    // moves to 13 and 15 gives 3 and then 2. A move of zero length is still delivered but does not
    // set moved.
    const Vec2 delta = position - p.last;
    if (delta != Vec2(0.0f)) p.moved = true;
    p.last = position;
    if (GameObject* t = p.pressed.get()) {
        const PointerEvent e = event(pointer, p, position, delta);
        deliver(*t, "onDrag", [&](PointerHandler& h) { h.onDrag(e); });
    }
}

void UiModule::pointerUp(int pointer, Vec2 position) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    // The entry is copied and erased before any handler runs, so a handler that presses the same
    // id again keeps its new entry.
    const Pointer p = it->second;
    pointers_.erase(it);
    GameObject* t = p.pressed.get();
    if (!t) return;
    const PointerEvent e = event(pointer, p, position, position - p.last);
    deliver(*t, "onPointerUp", [&](PointerHandler& h) { h.onPointerUp(e); });
    // A click needs the finger lifted over the element it pressed.
    if (!p.pressed || !t->activeInHierarchy()) return;
    // A control pressed by name is clicked without a hit test if the pointer never moved, even
    // when something covers it; after a move the lift must fall inside its rectangle. A press by
    // position needs a hit that leads to the same receiver, so pressing a button's label and
    // lifting over its background is still a click.
    const bool over =
        p.named ? (!p.moved || uiRect(*t).contains(position)) : receiverOf(hitTest(position).get()) == t;
    if (over) deliver(*t, "onPointerClick", [&](PointerHandler& h) { h.onPointerClick(e); });
}

void UiModule::afterPointers() {
    // Works on a copy, since finished pads are erased from pads_ inside the loop. A pad dropped
    // here comes back with its next press.
    const std::vector<Ref<TouchPad>> pads = pads_;
    for (const auto& r : pads)
        if (TouchPad* pad = r.get(); !pad || !pad->publish())
            std::erase_if(pads_, [&](const Ref<TouchPad>& x) { return x == r || !x; });
}

Ref<GameObject> UiModule::findControl(std::string_view pathOrName) const {
    const bool isPath = pathOrName.find('/') != std::string_view::npos;
    GameObject* hidden = nullptr;
    // The first active match ends the search; the first inactive one is kept as a fallback, and
    // without either the reference is empty. Text with a slash is compared with full paths only,
    // so an object whose name holds a slash is not found by that name.
    for (const auto& o : engine_.objects()) {
        if (o->destroyed() || !o->getInParent<Canvas>()) continue;
        if (isPath ? o->path() != pathOrName : o->name != pathOrName) continue;
        if (o->activeInHierarchy()) return Ref<GameObject>(o.get());
        if (!hidden) hidden = o.get();
    }
    return Ref<GameObject>(hidden);
}

// --- fades and the visible picture -------------------------------------------------------------------

void UiModule::presentationPhase(float dt) {
    const float unscaled = engine_.time().unscaledDeltaTime();
    // A copy again, because finished fades leave fades_ during the loop.
    const std::vector<Ref<Graphic>> fades = fades_;
    for (const auto& r : fades)
        if (Graphic* g = r.get(); !g || !g->advanceFade(dt, unscaled))
            std::erase_if(fades_, [&](const Ref<Graphic>& x) { return x == r || !x; });
    track(true);
}

void UiModule::sceneUnloading() {
    // Forces the canvas order to be worked out anew. seen_ and pictured_ have to be cleared
    // together, because pictured_ holds raw pointers to objects and to entries of seen_.
    orderedVersion_ = ~uint64_t{0};
    seen_.clear();
    pictured_.clear();
    walked_ = false;
    pads_.clear();
}

void UiModule::sceneLoaded(const std::string&) {
    // Records the starting state. Without this walk the first frame would meet each visible
    // element as new and trace it as just shown.
    track(false);
}

namespace {

// The words a player reads when an element comes into view: its own text and those shown under it,
// each quoted, in the hierarchy's order.
void shownWords(const GameObject& o, std::string& out) {
    if (const Text* text = o.get<Text>().get(); text && text->enabled() && !text->text().empty()) {
        if (!out.empty()) out += ' ';
        out += Trace::quote(text->text());
    }
    for (const Transform* c : o.transform().children())
        if (c->gameObject().activeInHierarchy()) shownWords(c->gameObject(), out);
}

}  // namespace

namespace {
// The static empty string lets both branches return a reference, so the comparison made each frame
// copies no names.
const std::string& pictureOf(const GameObject& o, const Image* image) {
    static const std::string kNoPicture;
    return o.activeInHierarchy() && image && image->enabled() ? image->sprite.name : kNoPicture;
}
}  // namespace

// Follows raw pointers from the last walk, so it may run only after treesAsWalked() has found that
// no handle was freed since; the order of the conditions in track() sees to that.
bool UiModule::picturesAsSeen() const {
    return std::all_of(pictured_.begin(), pictured_.end(),
                       [](const Pictured& p) { return pictureOf(*p.obj, p.image) == p.seen->picture; });
}

void UiModule::walk(GameObject& o, uint64_t parent, bool parentChanged, bool report) {
    const uint64_t key = keyOf(o);
    const bool visible = o.activeInHierarchy();
    bool changed = false;
    {
        auto [it, fresh] = seen_.try_emplace(key);
        Seen& s = it->second;
        if (!fresh && s.epoch == epoch_) return;  // a nested canvas seen through its parent
        // While reporting, a new object starts as hidden, so a visible one counts as a change and
        // is traced. Without reporting it takes its present state and nothing changes.
        if (fresh) {
            s.obj = &o;
            s.path = o.path();
            s.visible = report ? false : visible;
        }
        s.epoch = epoch_;
        s.parent = parent;
        changed = visible != s.visible;
        if (changed) {
            s.visible = visible;
            s.path = o.path();
            // A change is traced only where the parent did not change too: opening a panel with
            // three buttons gives one line for the panel, and its words already include the
            // buttons' texts.
            if (report && !parentChanged && !visible) engine_.trace().emit("hide", s.path);
            if (report && !parentChanged && visible && engine_.trace().wants("show")) {
                std::string words;
                shownWords(o, words);
                engine_.trace().emit("show", s.path, std::move(words));
            }
        }
        // What a shown image pictures is part of what the player sees: said as it comes into view
        // and whenever it changes there.
        const Image* image = o.get<Image>().get();
        // The pointer to s stays good while the walk adds entries, because unordered_map does not
        // move its elements when it rehashes.
        if (image) pictured_.push_back({&o, image, &s});
        const std::string& picture = pictureOf(o, image);
        if (picture != s.picture) {
            s.picture = picture;
            if (report && !picture.empty()) engine_.trace().emit("image", s.path, picture);
        }
    }
    // Nothing here calls game code, so the hierarchy cannot change under the walk.
    for (Transform* c : o.transform().children()) walk(c->gameObject(), key, changed, report);
}

const std::vector<Canvas*>& UiModule::canvasesInOrder() {
    const auto stands = [&] {
        if (orderedVersion_ != engine_.structureVersion() || orderedFrom_.size() != canvases_.size())
            return false;
        for (size_t i = 0; i < canvases_.size(); ++i) {
            const Canvas* c = canvases_[i].get();
            if (c != orderedFrom_[i].first || c->sortingOrder != orderedFrom_[i].second) return false;
        }
        return true;
    };
    if (stands()) return ordered_;
    ordered_ = orderedCanvases();
    orderedVersion_ = engine_.structureVersion();
    orderedFrom_.clear();
    // Dereferences each listed canvas, so dead references must be gone before the call; track()
    // removes them first. The pairs follow the order of canvases_, not the sorted one, to match
    // the comparison above.
    for (const auto& r : canvases_) orderedFrom_.emplace_back(r.get(), r->sortingOrder);
    return ordered_;
}

bool UiModule::treesAsWalked(const std::vector<Canvas*>& canvases) const {
    // Equal canvas lists also mean equal lengths, which keeps the index into walkedTrees_ in range
    // below.
    if (!walked_ || engine_.releases() != walkedReleases_ || canvases != walkedCanvases_) return false;
    for (size_t i = 0; i < canvases.size(); ++i)
        if (canvases[i]->gameObject().treeVersion() != walkedTrees_[i]) return false;
    return true;
}

void UiModule::track(bool report) {
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    const std::vector<Canvas*>& canvases = canvasesInOrder();
    if (report && treesAsWalked(canvases) && picturesAsSeen()) return;
    // Entries the walk meets take the new number; those left with an older one are no longer under
    // a canvas.
    ++epoch_;
    pictured_.clear();
    for (Canvas* c : canvases) walk(c->gameObject(), 0, false, report);
    walked_ = true;
    walkedReleases_ = engine_.releases();
    walkedCanvases_ = canvases;
    walkedTrees_.clear();
    for (const Canvas* c : canvases) walkedTrees_.push_back(c->gameObject().treeVersion());
    // What was shown and has gone (destroyed, or moved out of every canvas) is hidden now; only the
    // highest of a vanished tree is reported.
    std::vector<std::string> gone;
    for (const auto& [key, s] : seen_) {
        if (s.epoch == epoch_ || !s.visible || !report) continue;
        // If a panel and its button are both destroyed, the button's parent entry is stale and was
        // visible, so the button is passed over and only the panel's path is kept.
        auto p = seen_.find(s.parent);
        if (p != seen_.end() && p->second.epoch != epoch_ && p->second.visible) continue;
        gone.push_back(s.path);
    }
    // Comes after the loop, which still needs the stale parents. The entries pictured_ points to
    // carry the current epoch and stay.
    std::erase_if(seen_, [&](const auto& kv) { return kv.second.epoch != epoch_; });
    // A hash map has no dependable order; sorting gives the trace lines a fixed one.
    std::sort(gone.begin(), gone.end());
    for (const auto& path : gone) engine_.trace().emit("hide", path);
}

// --- installation ------------------------------------------------------------------------------------

void installUi(Engine& e) {
    e.addModule<InputModule>(e);
    e.addModule<UiModule>(e);
    e.addModule<RenderModule>(e);
    e.assets().addCheck("materials",
                        [](const AssetCatalogue& a, const std::string& n) { Material::fromCatalogue(n, a); });
    e.addModule<AdvertModule>(e);
    Registry& r = e.registry();
    r.add<Canvas>("Canvas");
    r.add<RectTransform>("RectTransform");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<HoldCalls>("HoldCalls");
    r.add<Toggle>("Toggle");
    r.add<ToggleGroup>("ToggleGroup");
    r.add<Slider>("Slider");
    r.add<Dropdown>("Dropdown");
    r.add<TouchPad>("TouchPad");
    r.add<Renderer>("Renderer");
    r.add<Camera>("Camera");
    r.add<LineRenderer>("LineRenderer");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<MeshFilter>("MeshFilter");
}

}  // namespace engine
