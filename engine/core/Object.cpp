/*
 * Gives each Object a slot in the handle table when it is constructed and takes the slot back when
 * it is destroyed. A handle pairs the slot's index with its generation, and resolveSlot compares
 * both through slotView, so the table and that view have to change together. The rest serves error
 * text: lasting labels, readable type names and the exception for an empty Ref.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

namespace detail {
namespace {
// The handle table: the one engine-wide registry of live objects.
struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // index 0 is never used
    std::vector<uint32_t> free;
};
SlotTable& table() {
    static SlotTable t;
    return t;
}
}  // namespace

Handle acquireSlot(Object* obj) {
    auto& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        // push_back may move the array, and resolveSlot reads through this pointer and count, so
        // the view is renewed whenever the table grows.
        slotView = {t.slots.data(), static_cast<uint32_t>(t.slots.size())};
    }
    t.slots[index].obj = obj;
    return {index, t.slots[index].generation};
}

void releaseSlot(Handle h) {
    auto& t = table();
    if (h.index == 0 || h.index >= t.slots.size()) return;
    Slot& s = t.slots[h.index];
    if (s.generation != h.generation) return;
    s.obj = nullptr;
    // Makes older handles stale: a Ref holding {5, 1} finds generation 2 here and reads as empty,
    // even once slot 5 holds another object.
    ++s.generation;
    t.free.push_back(h.index);
}

const char* internLabel(std::string_view text) {
    // Node-based, so that a label handed out stays where it is as the set grows.
    static std::unordered_set<std::string> labels;
    return labels.emplace(text).first->c_str();
}
}  // namespace detail

Object::Object() : handle_(detail::acquireSlot(this)) {}
Object::Object(const Object&) : handle_(detail::acquireSlot(this)) {}
Object::~Object() {
    detail::releaseSlot(handle_);
}

static std::string demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    std::string s = status == 0 && out ? out.get() : name;
    // Cuts the 8 characters of a leading namespace, so engine::Door reads as Door.
    if (s.rfind("engine::", 0) == 0) s = s.substr(8);
    return s;
}

MissingReference::MissingReference(std::string type, const char* field)
    : type_(std::move(type)), field_(field) {
    message_ = "missing reference";
    if (field_) message_ += std::string(" in field '") + field_ + "'";
    message_ += " (" + type_ + ")";
}

void throwMissing(const char* cxxType, const char* field) {
    throw MissingReference(demangle(cxxType), field);
}

std::string typeNameOf(const Object& o) {
    if (auto* c = dynamic_cast<const Component*>(&o))
        if (c->typeInfo()) return c->typeInfo()->name;
    return demangle(typeid(o).name());
}

}  // namespace engine
