#pragma once
// assets.json: named assets by section ("sounds", "clips", "materials", ...). Each module reads its
// own section; the engine core only holds the data.
#include <optional>
#include <string>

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

private:
    Json data_ = Json::object();
};

}  // namespace engine
