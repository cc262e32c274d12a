#pragma once
// Builds objects from scene and template files without waking them: nothing is live until the
// whole file has loaded without an error, so a broken file never half-loads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Json.h"
#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class SceneBuilder {
public:
    explicit SceneBuilder(Engine& e) : engine_(e) {}

    struct Built {
        std::vector<std::unique_ptr<GameObject>> objects;  // creation order
        Json settings = Json::object();
    };
    // "scenes/<name>.json", or every .json file in "scenes/<name>/" merged in name order.
    std::optional<Built> buildScene(const std::string& name);
    std::optional<Built> buildSceneFromText(const std::string& name, const std::string& file,
                                            const std::string& text);
    // Whether a scene would build, as a load at its hand-over would: the error, or nothing.
    std::optional<std::string> check(const std::string& name);
    // "templates/<name>.json": one object tree; the first object is its root.
    std::optional<std::vector<std::unique_ptr<GameObject>>> buildTemplate(const std::string& name);

    const std::string& error() const { return error_; }

    // Where the values of a JSON text start (byte offsets), by JSON pointer ("/objects/0/name"). A
    // number, true, false or null in a list has none of its own (messages name the list), so that a
    // long list of numbers costs nothing here. Held as pointer hashes, sixteen bytes a value.
    class Positions {
    public:
        std::optional<size_t> find(std::string_view pointer) const;
        void clear() { entries_.clear(); }

        // Of a pointer and of a pointer's extension by "/step", to build them as the text is read.
        static uint64_t hash(std::string_view text, uint64_t from = kHashStart);
        static constexpr uint64_t kHashStart = 14695981039346656037ull;
        void add(uint64_t pointerHash, size_t offset) { entries_.emplace_back(pointerHash, offset); }
        void finish();

    private:
        std::vector<std::pair<uint64_t, size_t>> entries_;
    };
    // Which keys a file's objects may hold where the file's kind says: the value of any other key
    // is read past unbuilt (it stands as null, for the loader to refuse by name), so that a large
    // value under a misspelt key costs no memory.
    enum class Shape { Any, Scene, Template, Project };
    // Parses JSON text (comments allowed) in one pass; on failure returns false with
    // "file:line:col: what". Refuses nesting deeper than kMaxJsonDepth, a key twice in one object
    // and a number too large.
    static bool parse(const std::string& file, const std::string& text, Json& out, std::string& error,
                      Positions* positions = nullptr, Shape shape = Shape::Any);
    // project.json: parsed, and its build list a list of names; with `scenesThere`, of scenes in
    // `content` (the runner's check; a test's project may name scenes it loads from text).
    static std::optional<std::string> loadProject(const Content& content, const std::string& text, Json& out,
                                                  bool scenesThere = false);

    // "file:line:col" of a byte offset in `text`.
    static std::string position(const std::string& file, const std::string& text, size_t offset);

    static constexpr size_t kMaxErrors = 20;  // shown from one file, the rest only said to be there
    static constexpr size_t kMaxJsonDepth = 512;
    // Values built from one file: each costs a node of its own however short it is written, so
    // this, not the file's size, bounds what a file can cost.
    static constexpr size_t kMaxJsonValues = 1000000;
    static constexpr size_t kMaxObjectDepth = 200;   // objects inside objects
    static constexpr size_t kMaxObjects = 200000;    // in one scene or template
    static constexpr size_t kMaxTemplateDepth = 16;  // templates naming templates, while one loads

private:
    struct Parsed {
        Json doc;
        Positions positions;
    };
    struct Source {
        std::string file;
        std::string text;
        std::shared_ptr<const Parsed> parsed;
        const Json& doc() const { return parsed->doc; }
        const Positions& positions() const { return parsed->positions; }
    };
    // A content file is parsed once a run while its text stays the same: the start-up check and
    // the load of a scene read the same files.
    bool parseSource(Source& s, Shape shape, bool keep);
    friend struct ParsedFiles;
    struct ComponentDef;
    void discard(Built& built);
    std::optional<Built> build(const std::string& name, std::vector<Source> sources);
    Engine& engine_;
    std::string error_;
    std::string templateName_;
};

}  // namespace engine
