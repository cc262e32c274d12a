#pragma once
// An object by its full path, shown or not (the engine's lookups see only shown ones).
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "support/Fixture.h"

namespace items_test {

inline engine::GameObject& objectAt(const fixture::World& w, const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (engine::GameObject* root : w.engine.roots()) {
        if (root->name != rootName) continue;
        if (slash == std::string::npos) return *root;
        if (engine::Transform* t = root->transform().find(path.substr(slash + 1))) return t->gameObject();
    }
    throw std::runtime_error("no object " + path);
}

}  // namespace items_test
