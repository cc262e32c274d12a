#pragma once
// The free functions game code calls; they act on the current engine.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

Engine& current();
inline Time& time() {
    return current().time();
}
inline Trace& trace() {
    return current().trace();
}
inline SettingsStore& settings() {
    return current().settings();
}
inline Random& random() {
    return current().random();
}

inline Ref<GameObject> find(std::string_view name) {
    return current().find(name);
}
// What find(name) answers, kept in `slot` while it is still an active object of that name, for
// hooks that look an object up every frame (a find walks every object). A namesake found earlier
// in the walk that comes into play later is not noticed while the kept one stands.
inline Ref<GameObject> findKept(Ref<GameObject>& slot, std::string_view name) {
    if (!slot || !slot->activeInHierarchy() || slot->destroyed() || slot->name != name) slot = find(name);
    return slot;
}
inline Ref<GameObject> findWithTag(std::string_view tag) {
    return current().findWithTag(tag);
}
inline std::vector<Ref<GameObject>> findAllWithTag(std::string_view tag) {
    return current().findAllWithTag(tag);
}
template <class T>
Ref<T> findObjectOfType(bool includeInactive = false) {
    return current().findObjectOfType<T>(includeInactive);
}

// Copies of objects or stored templates. An empty original gives an empty Ref (and a log line).
Ref<GameObject> instantiate(const Ref<GameObject>& original);
Ref<GameObject> instantiate(const Ref<GameObject>& original, const Vec3& position, const Quat& rotation);
Ref<GameObject> instantiate(const Ref<GameObject>& original, Transform& parent);
// At the end of the frame, or `delay` scaled seconds later. Nothing, or twice, does nothing.
void destroy(const Ref<GameObject>& obj, float delay = 0.0f);
void destroy(Component& c);

inline void loadScene(const std::string& name) {
    current().loadScene(name);
}
inline void dontDestroyOnLoad(GameObject& root) {
    current().dontDestroyOnLoad(root);
}

}  // namespace engine
