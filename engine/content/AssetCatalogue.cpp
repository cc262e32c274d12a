/*
 * Stores the asset data as sections of named entries and looks them up without knowing their
 * contents. Modules register a reader for a section, and check runs those readers over the stored
 * entries to gather problems up front.
 */
#include "engine/content/AssetCatalogue.h"

#include "engine/content/Registry.h"

namespace engine {

std::optional<std::string> AssetCatalogue::load(const Json& j) {
    if (!j.is_object()) return "the asset catalogue must be an object of sections";
    // The whole shape is checked before data_ is assigned, so a refused catalogue leaves the
    // earlier one in place.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!it->is_object()) return "section \"" + it.key() + "\" must be an object of named assets";
    data_ = j;
    return std::nullopt;
}

const Json* AssetCatalogue::find(const std::string& section, const std::string& name) const {
    auto s = data_.find(section);
    if (s == data_.end() || !s->is_object()) return nullptr;
    auto a = s->find(name);
    // The pointer refers into data_, so it must not be kept across a load or clear.
    return a == s->end() ? nullptr : &*a;
}

const Json& AssetCatalogue::section(const std::string& section) const {
    // Static because a reference is returned and has to outlive the call.
    static const Json empty = Json::object();
    auto s = data_.find(section);
    return s == data_.end() ? empty : *s;
}

void AssetCatalogue::addCheck(const std::string& section, EntryCheck check) {
    checks_.emplace_back(section, std::move(check));
}

std::vector<AssetCatalogue::Problem> AssetCatalogue::check() const {
    std::vector<Problem> out;
    for (const auto& [section, check] : checks_) {
        const Json& s = this->section(section);
        for (auto it = s.begin(); it != s.end(); ++it) {
            try {
                check(*this, it.key());
            } catch (const FieldError& e) {
                // Only FieldError counts as a bad entry and lets the check go on to the next;
                // other exceptions pass through.
                out.push_back({section, it.key(), e.what()});
            }
        }
    }
    return out;
}

}  // namespace engine
