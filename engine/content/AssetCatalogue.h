#pragma once
// assets.json: named assets by section ("sounds", "clips", "materials", ...). Each module reads its
// own section; the engine core only holds the data.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Json.h"

namespace engine {

class AssetCatalogue {
public:
    // Returns an error message naming the section when the catalogue is not an object of objects.
    std::optional<std::string> load(const Json& j);
    void clear() { data_ = Json::object(); }
    const Json* find(const std::string& section, const std::string& name) const;
    const Json& section(const std::string& section) const;
    Json& data() { return data_; }

    // A module that reads a section says how to read one of its entries (throwing FieldError), so
    // that a bad entry is refused with the file, not against the first scene that uses it.
    using EntryCheck = std::function<void(const AssetCatalogue&, const std::string& name)>;
    void addCheck(const std::string& section, EntryCheck check);
    struct Problem {
        std::string section, name;
        std::string message;  // the reader's, which names the entry and field
    };
    // Every entry of every checked section; the checks are kept over clear().
    std::vector<Problem> check() const;

private:
    Json data_ = Json::object();
    std::vector<std::pair<std::string, EntryCheck>> checks_;
};

}  // namespace engine
