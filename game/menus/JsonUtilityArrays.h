#pragma once
// Lists to and from JSON text, wrapped as {"Items": [...]}.
#include <string>
#include <vector>

#include "engine/content/Json.h"

class JsonUtilityArrays {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // A text that is not such a wrapper gives an empty list.
    template <class T>
    static std::vector<T> FromJson(const std::string& text) {
        const auto j = engine::Json::parse(text, nullptr, false);
        if (!j.is_object() || !j.contains("Items") || !j["Items"].is_array()) return {};
        try {
            return j["Items"].template get<std::vector<T>>();
        } catch (const engine::Json::exception&) {
            return {};
        }
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        const engine::Json j = {{"Items", array}};
        return prettyPrint ? j.dump(4) : j.dump();
    }
};
