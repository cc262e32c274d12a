/*
 * Turns JSON text into game objects for a scene or a stored template, and checks project.json.
 * Reader takes the text in one pass, building the document and recording where its values start,
 * so that later errors can name a line. build() then works in two steps: it makes and links the
 * objects with their components, and only after that reads the component fields, because a
 * reference may name an object that comes later or in another file. Errors are gathered up to a
 * limit, and a single one discards the whole result. Objects are owned by a flat list, while
 * parents and children are raw pointers.
 */
#include "engine/content/SceneBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace engine {

// A component found in build()'s first step whose fields wait for the second. It owns nothing: src
// points into the sources vector and json into a parsed document, so both must stay in place until
// the fields are read.
struct SceneBuilder::ComponentDef {
    const Source* src;
    const Json* json;
    Component* comp;
    GameObject* obj;
    std::string pointer;  // of the component in its file
    std::string path;     // of its object
};

namespace {

// Resolves the references in component fields once the objects exist. It holds roots by reference,
// so that vector must outlive it and be complete before the first field is read.
class Context : public LoadContext {
public:
    // `kept`: roots of the current scene that survive the load, which the new scene may name too.
    Context(Engine& e, const std::vector<GameObject*>& roots, std::vector<GameObject*> kept)
        : engine_(e), roots_(roots), kept_(std::move(kept)) {}

    GameObject& resolveObject(const std::string& ref) override {
        if (ref.size() < 2 || ref[0] != '@')
            throw FieldError("expected a reference \"@Path\", got \"" + ref + "\"");
        // "@House/Lamp#Light" gives the path "House/Lamp", first "House" and rest "Lamp". A
        // leading slash is dropped, so "@/House" and "@House" name the same object.
        std::string path =
            ref.substr(1, ref.find('#') == std::string::npos ? std::string::npos : ref.find('#') - 1);
        if (!path.empty() && path.front() == '/') path.erase(0, 1);
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        // A root of the right name that lacks the rest of the path gives null, and the search goes
        // on to the next root. Roots of the new scene are tried before the kept ones.
        auto tryRoot = [&](GameObject* r) -> GameObject* {
            if (r->name != first) return nullptr;
            Transform* t = rest.empty() ? &r->transform() : r->transform().find(rest);
            return t ? &t->gameObject() : nullptr;
        };
        GameObject* found = nullptr;
        for (GameObject* r : roots_)
            if (!found) found = tryRoot(r);
        for (GameObject* r : kept_)
            if (!found) found = tryRoot(r);
        if (!found) throw FieldError("\"" + ref + "\" names no object");
        // "@Object#Type" where an object is wanted still names a component, which must be there.
        if (const auto hash = ref.find('#'); hash != std::string::npos) {
            const std::string type = ref.substr(hash + 1);
            if (!engine_.registry().find(type))
                throw FieldError("\"" + ref + "\": unknown component type " + type);
            if (!found->get(type)) {
                // References take the first root of a name: say so when another one has it.
                size_t namesakes = 0;
                for (GameObject* r : roots_) namesakes += r->name == first;
                const std::string note = namesakes < 2 ? std::string()
                                                       : " (the first of " + std::to_string(namesakes) +
                                                             " root objects named \"" + first +
                                                             "\", which references take)";
                throw FieldError("\"" + ref + "\": the object has no " + type + note);
            }
        }
        return *found;
    }

    Component& resolveComponent(const std::string& ref, std::string_view wanted) override {
        GameObject& o = resolveObject(ref);
        const auto hash = ref.find('#');
        // resolveObject() has already refused a type the object lacks, so get() has something to
        // return here.
        if (hash != std::string::npos) return *o.get(ref.substr(hash + 1));
        const TypeInfo* want = engine_.registry().find(wanted);
        // isA also accepts a type derived from the wanted one. When the wanted name is not
        // registered the first component is returned, and the reference codec's dynamic_cast then
        // decides whether it fits.
        for (const auto& c : o.components())
            if (!want || want->isA(*c)) return *c;
        throw FieldError("\"" + ref + "\": the object has no " + std::string(wanted));
    }

    GameObject& resolveTemplate(const std::string& name) override {
        std::string err;
        GameObject* t = engine_.templateObject(name, &err);
        if (!t) throw FieldError("template \"$" + name + "\": " + (err.empty() ? "not found" : err));
        return *t;
    }

    const AssetCatalogue& assets() const override { return engine_.assets(); }

private:
    Engine& engine_;
    const std::vector<GameObject*>& roots_;
    std::vector<GameObject*> kept_;
};

std::pair<size_t, size_t> lineOf(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < text.size() && i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return {line, col};
}

// "file:line:col" of a byte offset.
std::string at(const std::string& file, const std::string& text, size_t offset) {
    // Offsets count from 0 and lineOf() from 1, hence the added one.
    auto [line, col] = lineOf(text, offset + 1);
    return file + ":" + std::to_string(line) + ":" + std::to_string(col);
}

// What a JSON pointer into a scene or template names: "Root/Child: Type.field", from the names
// along it, so a message reads as the loader's own errors do.
std::string describePointer(const Json& doc, const std::string& pointer) {
    // Files of other shapes (assets.json, project.json) are named by the pointer itself.
    if (!doc.is_object() || (!doc.contains("objects") && !doc.contains("name")))
        return pointer.empty() ? pointer : pointer.substr(1);
    // For "/objects/0/components/1/range" the steps are "objects", "0", "components", "1" and
    // "range". The walk below takes the name of object 0, then the type of its component 1, and
    // the result reads "Lamp: Light.range" if those are their names.
    std::vector<std::string> steps;
    for (size_t p = 1; p <= pointer.size();) {
        const size_t q = std::min(pointer.find('/', p), pointer.size());
        steps.push_back(pointer.substr(p, q - p));
        p = q + 1;
    }
    const Json* j = &doc;
    std::string path, type, field;
    auto index = [](const std::string& s) {
        return static_cast<size_t>(std::strtoull(s.c_str(), nullptr, 10));
    };
    // The document may be only partly read when an error is described, so the name can still be
    // absent, and "(object)" takes its place.
    auto nameOf = [&](const Json& o) {
        auto n = o.is_object() ? o.find("name") : o.end();
        const std::string name = n != o.end() && n->is_string() ? n->get<std::string>() : "(object)";
        path += (path.empty() ? "" : "/") + name;
    };
    // k is the next step to look at. A scene's pointer starts with "objects" and an index; in a
    // template the document is itself the root object, so the walk starts at step 0.
    size_t k = 0;
    if (doc.is_object() && !steps.empty() && steps[0] == "objects") k = 1;
    bool inObject = k == 0;
    if (k == 1 && steps.size() > 1 && doc["objects"].is_array() && index(steps[1]) < doc["objects"].size()) {
        j = &doc["objects"][index(steps[1])];
        nameOf(*j);
        k = 2;
        inObject = true;
    } else if (k == 0) {
        nameOf(doc);
    }
    while (inObject && k < steps.size()) {
        const std::string& s = steps[k];
        // An index is followed only when the list holds it, since the list may have been read in
        // part. Any other step ends the walk and is shown as a quoted key, which sets a key of the
        // object apart from a component's field.
        if (s == "children" && k + 1 < steps.size() && j->contains("children") &&
            (*j)["children"].is_array() && index(steps[k + 1]) < (*j)["children"].size()) {
            j = &(*j)["children"][index(steps[k + 1])];
            nameOf(*j);
            k += 2;
        } else if (s == "components" && k + 1 < steps.size() && j->contains("components") &&
                   (*j)["components"].is_array() && index(steps[k + 1]) < (*j)["components"].size()) {
            const Json& c = (*j)["components"][index(steps[k + 1])];
            type = c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>()
                                                                                : "(component)";
            if (k + 2 < steps.size()) field = steps[k + 2];
            break;
        } else {
            field = "\"" + s + "\"";
            break;
        }
    }
    std::string out = path;
    if (!type.empty())
        out += ": " + type + (field.empty() ? "" : "." + field);
    else if (!field.empty())
        out += (out.empty() ? "" : ": ") + field;
    return out.empty() ? pointer : out;
}

// Used twice: the reader leaves out the values of other keys in an object, and build() reports
// those keys by name. A key added here must also be read in makeObject, or files may give it and
// nothing happens.
const char* const kObjectKeys[] = {"name", "template", "tag",      "layer", "active",     "static",
                                   "keep", "position", "rotation", "scale", "components", "children"};

// Objects from the tree's root down to its deepest leaf.
size_t treeHeight(const GameObject& o) {
    // An object without children gives 1, one with a single childless child gives 2. build() adds
    // this to the depth of the entry that places the template.
    size_t below = 0;
    for (const Transform* c : o.transform().children()) below = std::max(below, treeHeight(c->gameObject()));
    return below + 1;
}

// checkProjectKeys() expects an object under a key unless it names that key as a list, so a new
// list key has to be added there as well.
const char* const kProjectKeys[] = {"scenes", "adverts", "links", "physics", "qualityLevels", "screen"};

// Covers the characters a JSON number is written with, so that the reader can find both ends of
// one in the text.
bool isNumberChar(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' ||
           c == 'E';
}

// The parser's input, counting what it has taken, so that each value's place in the text is known
// when the parser hands it over.
struct CountingCursor {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;
    const char* at = nullptr;
    // Points to one count shared by the copies the parser makes, so that consumed() is right
    // whichever copy was moved.
    const char** taken = nullptr;
    reference operator*() const { return *at; }
    CountingCursor& operator++() {
        *taken = ++at;
        return *this;
    }
    CountingCursor operator++(int) {
        CountingCursor before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingCursor& o) const { return at == o.at; }
};

// Builds the document as the parser reads it, in the one pass: the place of each value, the checks
// the parser leaves out (nesting without bound, a key twice in one object) and its own refusals
// (a number too large), named from where the reading is.
class Reader {
public:
    using Shape = SceneBuilder::Shape;
    enum Problem { None, Syntax, TooDeep, TooMany, DuplicateKey, NumberTooLarge };
    Problem problem = None;
    // Counted from 0 for the reader's own refusals, but from 1 for a syntax error, which carries
    // the parser's own count; parse() turns each into a line accordingly.
    size_t problemAt = 0;
    std::string problemPointer;  // of the value at fault, or of the object with a key twice
    std::string detail;          // the key, the number, or the parser's message

    Reader(const std::string& text, Shape shape, SceneBuilder::Positions* positions)
        : text_(text), shape_(shape), positions_(positions) {}

    bool run() {
        const char* taken = text_.data();
        taken_ = &taken;
        CountingCursor first{text_.data(), &taken}, last{text_.data() + text_.size(), &taken};
        // The two flags make the parser refuse text after the document and skip comments.
        return Json::sax_parse(first, last, this, nlohmann::json::input_format_t::json, true, true) &&
               problem == None;
    }
    // Of use after a failure too: it then holds what was read up to the fault, from which parse()
    // takes the names for its message.
    Json& document() { return root_; }

    // The parser's calls.
    bool null() { return scalar(Json(nullptr), literalStart(4)); }
    // A literal is complete with its last letter and nothing is read ahead, so its start lies its
    // own length back from the count.
    bool boolean(bool v) { return scalar(Json(v), literalStart(v ? 4 : 5)); }
    bool number_integer(Json::number_integer_t v) { return scalar(Json(v), numberStart()); }
    bool number_unsigned(Json::number_unsigned_t v) { return scalar(Json(v), numberStart()); }
    // The engine holds its numbers as floats: one beyond a float's range is as unholdable as one
    // beyond a double's, which the parser refuses itself.
    bool number_float(Json::number_float_t v, const std::string&) {
        // 1e39, for example, fits a double but not a float, whose largest value is about 3.4e38.
        // Numbers that the parser hands over as integers come through the two methods above and do
        // not meet this limit; the integer codec checks them against the range of their field.
        if (std::abs(v) > std::numeric_limits<float>::max()) return tooLarge();
        return scalar(Json(v), numberStart());
    }
    bool string(std::string& v) { return scalar(Json(std::move(v)), stringStart()); }
    // JSON text holds no binary values; the parser's interface asks for the method.
    bool binary(Json::binary_t&) { return true; }
    bool start_object(size_t) { return open(true); }
    bool start_array(size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    // Runs before the member's value is read. The member is made at once with a null value, and
    // slot_ remembers where place() is to put what comes next. An unknown key is made as well,
    // with only its value left out, so that build() or checkProjectKeys() still finds the key and
    // reports it.
    bool key(std::string& k) {
        Frame& f = stack_.back();
        if (f.node) {
            if (f.node->contains(k)) {
                problemPointer = pointer(stack_.size(), false);
                detail = k;
                return fail(DuplicateKey, stringStart());
            }
            skipNext_ = !allowed(f.kind, k);
            slot_ = &(*f.node)[k];
        }
        f.key = std::move(k);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
        if (e.id == 406) return tooLarge();  // out of range: a number too large to hold
        if (const auto* p = dynamic_cast<const Json::parse_error*>(&e)) problemAt = p->byte;
        detail = e.what();
        if (auto at = detail.find("parse error"); at != std::string::npos) detail = detail.substr(at);
        // The message starts with the place already: it is not said twice.
        if (detail.rfind("parse error at line ", 0) == 0)
            if (auto colon = detail.find(": "); colon != std::string::npos)
                detail = "parse error: " + detail.substr(colon + 2);
        problem = Syntax;
        return false;
    }

private:
    // Says which keys a container may hold. Other covers what is built with no check of its keys
    // here, such as component entries and settings.
    enum Kind { Other, SceneRoot, ObjectList, Object, ProjectRoot };
    struct Frame {
        bool object;
        Kind kind;
        Json* node;     // null while reading past a value
        uint64_t hash;  // of its pointer
        // The item being read, when the container is a list.
        size_t index = 0;
        std::string key;  // the member being read
    };

    size_t consumed() const { return static_cast<size_t>(*taken_ - text_.data()); }
    size_t literalStart(size_t length) const { return consumed() - length; }
    // The parser has read one character past a number, unless the text ended.
    size_t numberStart() const {
        // After "12," the count stands behind the comma, so one step back reaches the end of the
        // number; when the text ends with "12" it stands there already. The loop then walks back
        // over the digits to the start.
        size_t i = consumed();
        if (i > 0 && !isNumberChar(text_[i - 1])) --i;
        while (i > 0 && isNumberChar(text_[i - 1])) --i;
        return i;
    }
    // Back from the closing quote to the opening one: every quote inside is escaped.
    size_t stringStart() const {
        size_t i = consumed() - 1;
        while (i > 0) {
            --i;
            if (text_[i] != '"') continue;
            // An odd run of backslashes escapes the quote, while an even one consists of escaped
            // backslashes. In "a\"b" the inner quote follows one backslash and is passed over; the
            // opening quote follows none and is the answer.
            size_t slashes = 0;
            while (i > slashes && text_[i - 1 - slashes] == '\\') ++slashes;
            if (slashes % 2 == 0) return i;
        }
        return i;
    }

    bool allowed(Kind kind, const std::string& k) const {
        switch (kind) {
            case SceneRoot:
                return k == "objects" || k == "settings";
            case Object:
                return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), k) != std::end(kObjectKeys);
            case ProjectRoot:
                return std::find(std::begin(kProjectKeys), std::end(kProjectKeys), k) !=
                       std::end(kProjectKeys);
            default:
                return true;
        }
    }
    // The kind of the value about to be opened, told from the frame on top, so it must be asked
    // before the new frame is pushed. In a scene "objects" leads to ObjectList and its items to
    // Object, and "children" leads back to ObjectList, so nested objects have their keys checked
    // as roots do.
    Kind childKind() const {
        if (stack_.empty()) {
            switch (shape_) {
                case Shape::Scene:
                    return SceneRoot;
                case Shape::Template:
                    return Object;
                case Shape::Project:
                    return ProjectRoot;
                default:
                    return Other;
            }
        }
        const Frame& f = stack_.back();
        if (f.object && (f.kind == SceneRoot && f.key == "objects")) return ObjectList;
        if (f.object && f.kind == Object && f.key == "children") return ObjectList;
        if (!f.object && f.kind == ObjectList) return Object;
        return Other;
    }

    // The pointer of the container that the first `depth` frames lead to; with `withValue`, of the
    // value it is reading.
    std::string pointer(size_t depth, bool withValue) const {
        // Keys are joined as they stand, without the escapes of JSON Pointer, and build() spells
        // its pointers the same way. The two must agree, or a position is not found.
        std::string out;
        // A frame holds the step to its child and not its own name, so the pointer of the
        // container at this depth takes the frames before it.
        for (size_t i = 1; i < depth; ++i) {
            const Frame& f = stack_[i - 1];
            out += "/" + (f.object ? f.key : std::to_string(f.index));
        }
        if (withValue && depth > 0) {
            const Frame& f = stack_[depth - 1];
            out += "/" + (f.object ? f.key : std::to_string(f.index));
        }
        return out;
    }
    // Goes on from the hash of the enclosing container with "/" and the last step. The hash works
    // byte by byte, so this gives the same number as hashing the whole pointer, without building
    // its text: "/objects/0" is the hash of "/objects" carried on over "/" and "0".
    uint64_t valueHash() const {
        if (stack_.empty()) return SceneBuilder::Positions::kHashStart;
        const Frame& f = stack_.back();
        const uint64_t h = SceneBuilder::Positions::hash("/", f.hash);
        return SceneBuilder::Positions::hash(f.object ? f.key : std::to_string(f.index), h);
    }

    bool tooLarge() {
        problemPointer = pointer(stack_.size(), true);
        problemAt = numberStart();
        // The count may take in the character after the number; it is cut off again so that the
        // message shows just the number.
        detail = text_.substr(problemAt, consumed() - problemAt);
        while (!detail.empty() && !isNumberChar(detail.back())) detail.pop_back();
        problem = NumberTooLarge;
        return false;
    }
    bool fail(Problem p, size_t at) {
        problem = p;
        problemAt = at;
        return false;
    }

    // Where the next value goes: the document, a list's end, an object's member; null when it is
    // read past.
    Json* place(bool container, size_t start) {
        if (stack_.empty()) {
            if (positions_) positions_->add(valueHash(), start);
            return &root_;
        }
        Frame& f = stack_.back();
        if (!f.node) return nullptr;  // inside a value read past
        // Numbers, booleans and nulls in a list get no entry, so a long list of numbers costs a
        // single position. Looking up such an item finds nothing, and the message then names the
        // file alone.
        if (positions_ && (f.object || container || !scalarItem_)) positions_->add(valueHash(), start);
        // The position was recorded first, so that the message about an unknown key can still name
        // its line.
        if (skipNext_) {
            skipNext_ = false;
            slot_ = nullptr;
            return nullptr;
        }
        if (!f.object) {
            // push_back may move the items already in the list, but a list grows only after its
            // last item is closed, so no open frame points to an item that moves.
            f.node->push_back(Json());
            return &f.node->back();
        }
        return std::exchange(slot_, nullptr);
    }
    void advance() {
        // Only lists count their items; in an object the key is the step.
        if (!stack_.empty() && !stack_.back().object) ++stack_.back().index;
    }

    // Every value built costs a node, however few bytes it takes in the text.
    bool counted(size_t start) {
        // Values that are left out do not count, since callers come here only when place() gave
        // them somewhere to go.
        if (++built_ <= SceneBuilder::kMaxJsonValues) return true;
        problemPointer = pointer(stack_.size(), true);
        return fail(TooMany, start);
    }

    bool scalar(Json&& v, size_t start) {
        // Strings are not among these, so a string in a list keeps its position; loadProject()
        // relies on that to point at a scene name in "scenes".
        scalarItem_ = v.is_number() || v.is_boolean() || v.is_null();
        Json* at = place(false, start);
        scalarItem_ = false;
        if (at && !counted(start)) return false;
        if (at) *at = std::move(v);
        advance();
        return true;
    }
    bool open(bool object) {
        // The bracket is the last character taken.
        const size_t start = consumed() - 1;
        // The limit holds inside values that are left out too, since frames are pushed for them as
        // well.
        if (stack_.size() >= SceneBuilder::kMaxJsonDepth) {
            problemPointer = pointer(stack_.size(), true);
            return fail(TooDeep, start);
        }
        const Kind kind = childKind();
        const uint64_t hash = valueHash();
        Json* at = place(true, start);
        if (at && !counted(start)) return false;
        if (at) *at = object ? Json::object() : Json::array();
        stack_.push_back(Frame{object, kind, at, hash, 0, {}});
        return true;
    }
    // The frame is gone before advance() runs, so the count goes up in the list that held the
    // closed container.
    bool close() {
        stack_.pop_back();
        advance();
        return true;
    }

    const std::string& text_;
    const Shape shape_;
    SceneBuilder::Positions* positions_;
    const char** taken_ = nullptr;
    Json root_;
    std::vector<Frame> stack_;
    Json* slot_ = nullptr;  // the member of the object on top whose value comes next
    bool skipNext_ = false;
    bool scalarItem_ = false;
    size_t built_ = 0;
};

}  // namespace

// Needs finish() to have sorted the entries. Only the hashes of pointers are stored. The pairs
// sort by hash and then by offset, so a search from offset 0 lands on the lowest offset recorded
// for the hash; a pointer that was not recorded gives nullopt.
std::optional<size_t> SceneBuilder::Positions::find(std::string_view pointer) const {
    const uint64_t h = hash(pointer);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), std::make_pair(h, size_t{0}));
    if (it == entries_.end() || it->first != h) return std::nullopt;
    return it->second;
}

// With from a caller can carry on from an earlier result, as the reader does for nested values.
// The product wraps at 64 bits, as unsigned arithmetic does.
uint64_t SceneBuilder::Positions::hash(std::string_view text, uint64_t from) {
    for (unsigned char c : text) from = (from ^ c) * 1099511628211ull;
    return from;
}

// The reader adds entries in the order of the text while find() searches by hash, so this must
// come between the two.
void SceneBuilder::Positions::finish() {
    std::sort(entries_.begin(), entries_.end());
    entries_.shrink_to_fit();
}

// Reads one file's text into out, which is written only on success; on failure error holds a
// message that starts with the file. positions is cleared and filled anew, and a local one serves
// when the caller wants none.
bool SceneBuilder::parse(const std::string& file, const std::string& text, Json& out, std::string& error,
                         Positions* positions, Shape shape) {
    Positions local;
    Positions& where = positions ? *positions : local;
    where.clear();
    Reader reader(text, shape, &where);
    bool read = false;
    try {
        read = reader.run();
    } catch (const std::exception& e) {
        // An exception that leaves the parser brings no place with it, so the file alone is named.
        error = file + ": " + e.what();
        return false;
    }
    where.finish();
    if (read) {
        out = std::move(reader.document());
        return true;
    }
    // What was read so far names the place: the objects and components around it come first in a file.
    const Json& partial = reader.document();
    switch (reader.problem) {
        case Reader::TooDeep:
            error = at(file, text, reader.problemAt) + ": nested deeper than " +
                    std::to_string(kMaxJsonDepth) + " lists and objects";
            break;
        case Reader::TooMany:
            error = at(file, text, reader.problemAt) + ": " +
                    describePointer(partial, reader.problemPointer) + ": more than " +
                    std::to_string(kMaxJsonValues) + " values in one file";
            break;
        case Reader::NumberTooLarge:
            error = at(file, text, reader.problemAt) + ": " +
                    describePointer(partial, reader.problemPointer) + ": number " + reader.detail +
                    " is too large";
            break;
        case Reader::DuplicateKey: {
            const std::string object = describePointer(partial, reader.problemPointer);
            error = at(file, text, reader.problemAt) + ": " + (object.empty() ? "" : object + ": ") +
                    "key \"" + reader.detail + "\" given twice in one object";
            break;
        }
        default: {
            // The parser's byte counts from 1 already, so it goes straight to lineOf() and not
            // through at(), which would add one.
            auto [line, col] = lineOf(text, reader.problemAt);
            error = file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + reader.detail;
        }
    }
    return false;
}

std::string SceneBuilder::position(const std::string& file, const std::string& text, size_t offset) {
    return at(file, text, offset);
}

namespace {

// A key that "adverts" may hold. fits tests the value, and must ends the message when it does not
// fit, as in "fill" must be true or false.
struct AdvertKey {
    const char* key;
    const char* must;
    bool (*fits)(const Json&);
};
const AdvertKey kAdvertKeys[] = {
    {"appKey", "a string", [](const Json& j) { return j.is_string(); }},
    {"outcome", "a string", [](const Json& j) { return j.is_string(); }},
    {"fill", "true or false", [](const Json& j) { return j.is_boolean(); }},
    {"loadDelay", "seconds, 0 or more", [](const Json& j) { return j.is_number() && j.get<double>() >= 0; }},
    {"showDuration", "seconds, 0 or more",
     [](const Json& j) { return j.is_number() && j.get<double>() >= 0; }},
};

// What each key of project.json holds, the modules' settings by their kind; the first that is
// wrong, by its pointer.
std::optional<std::pair<std::string, std::string>> checkProjectKeys(const Json& project) {
    // Json keeps its keys sorted, so the fault returned is the first by key and not by place in
    // the file: one in "adverts" comes before one in "links". project must be an object, since
    // it.key() needs one; the caller checks that first.
    for (auto it = project.begin(); it != project.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = *it;
        const std::string ptr = "/" + k;
        if (std::find(std::begin(kProjectKeys), std::end(kProjectKeys), k) == std::end(kProjectKeys))
            return std::make_pair(ptr, "unknown key \"" + k + "\"");
        const bool isList = k == "scenes" || k == "qualityLevels" || k == "screen";
        if (isList && !v.is_array()) return std::make_pair(ptr, "\"" + k + "\" must be a list");
        if (!isList && !v.is_object()) return std::make_pair(ptr, "\"" + k + "\" must be an object");
        if (k == "links") {
            for (auto l = v.begin(); l != v.end(); ++l)
                if (!l->is_string())
                    return std::make_pair(ptr + "/" + l.key(),
                                          "\"links\": \"" + l.key() + "\" must be an address (a string)");
        } else if (k == "adverts") {
            for (auto a = v.begin(); a != v.end(); ++a) {
                const auto rule = std::find_if(std::begin(kAdvertKeys), std::end(kAdvertKeys),
                                               [&](const AdvertKey& r) { return a.key() == r.key; });
                if (rule == std::end(kAdvertKeys))
                    return std::make_pair(ptr + "/" + a.key(),
                                          "\"adverts\": unknown key \"" + a.key() + "\"");
                if (!rule->fits(*a))
                    return std::make_pair(ptr + "/" + a.key(),
                                          "\"adverts\": \"" + a.key() + "\" must be " + rule->must);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Returns nullopt when the project can be used and a message otherwise; out is written only in the
// first case. scenesThere asks that each listed scene also be found in the content; without it the
// names only have to be strings.
std::optional<std::string> SceneBuilder::loadProject(const Content& content, const std::string& text,
                                                     Json& out, bool scenesThere) {
    const std::string file = content.describe("project.json");
    Positions positions;
    std::string error;
    Json project;
    if (!parse(file, text, project, error, &positions, Shape::Project)) return error;
    auto where = [&](const std::string& pointer) {
        auto offset = positions.find(pointer);
        return offset ? at(file, text, *offset) : file;
    };
    if (!project.is_object()) return where("") + ": project.json must be an object";
    if (auto wrong = checkProjectKeys(project)) return where(wrong->first) + ": " + wrong->second;
    // A project may have no build list (a test's, say); the runner then has nothing to start.
    auto scenes = project.find("scenes");
    if (scenes == project.end()) {
        out = std::move(project);
        return std::nullopt;
    }
    if (!scenes->is_array()) return where("/scenes") + ": \"scenes\" must be a list of scene names";
    for (size_t i = 0; i < scenes->size(); ++i) {
        const Json& n = (*scenes)[i];
        const std::string ptr = "/scenes/" + std::to_string(i);
        if (!n.is_string())
            return where(ptr) + ": \"scenes\": item " + std::to_string(i) + ": expected a scene name";
        const std::string name = n.get<std::string>();
        if (!scenesThere) continue;
        bool there = false;
        // The name becomes part of a path, so an empty one, an unsafe one or one with a slash is
        // refused before the content is asked.
        if (!name.empty() && isSafeContentPath(name) && name.find('/') == std::string::npos) {
            // A folder that cannot be listed is there; its load says why it cannot be read.
            std::string unlisted;
            for (const auto& f : content.list("scenes/" + name, &unlisted))
                there = there || (f.size() > 5 && f.compare(f.size() - 5, 5, ".json") == 0);
            there = there || !unlisted.empty();
            // Here too only a missing file means that there is no scene. One that exists but
            // cannot be read counts as there, and its load reports the cause.
            TextFileError why;
            there =
                there || content.read("scenes/" + name + ".json", &why) || why.kind != TextFileError::Missing;
        }
        if (!there)
            return where(ptr) + ": \"scenes\": no scene \"" + name + "\" (no " +
                   content.describe("scenes/" + name + ".json") + " nor folder " +
                   content.describe("scenes/" + name) + ")";
    }
    out = std::move(project);
    return std::nullopt;
}

// Documents the engine keeps between builds, so that an unchanged file is not parsed again. The
// shape is part of the key because it decides which values the reader leaves out.
struct ParsedFiles {
    struct Kept {
        std::string text;
        // Shared, because a Source may still be using the document when the entry is replaced.
        std::shared_ptr<const SceneBuilder::Parsed> parsed;
    };
    std::map<std::pair<std::string, int>, Kept> files;
};

// Fills s.parsed from the kept files or by parsing. An entry serves only when its text equals the
// text just read, so an edited file is parsed afresh and replaces it. A failed parse sets error_
// and stores nothing.
bool SceneBuilder::parseSource(Source& s, Shape shape, bool keep) {
    const std::pair<std::string, int> key{s.file, static_cast<int>(shape)};
    if (keep && engine_.parsedFiles_) {
        const auto it = engine_.parsedFiles_->files.find(key);
        if (it != engine_.parsedFiles_->files.end() && it->second.text == s.text) {
            s.parsed = it->second.parsed;
            return true;
        }
    }
    auto parsed = std::make_shared<Parsed>();
    if (!parse(s.file, s.text, parsed->doc, error_, &parsed->positions, shape)) return false;
    s.parsed = parsed;
    if (keep) {
        if (!engine_.parsedFiles_) engine_.parsedFiles_ = std::make_shared<ParsedFiles>();
        engine_.parsedFiles_->files[key] = {s.text, std::move(parsed)};
    }
    return true;
}

// A scene is either a folder scenes/name, whose .json files are built together, or the single file
// scenes/name.json, which is tried only when the folder gives no .json file. One file that cannot
// be read or parsed ends the build, with the reason in error_.
std::optional<SceneBuilder::Built> SceneBuilder::buildScene(const std::string& name) {
    Content& content = engine_.content();
    std::vector<Source> sources;
    std::vector<std::string> files;
    if (name.empty() || !isSafeContentPath(name) || name.find('/') != std::string::npos) {
        error_ = "unknown scene \"" + name + "\"";
        return std::nullopt;
    }
    std::string unlisted;
    for (const auto& f : content.list("scenes/" + name, &unlisted))
        if (f.size() > 5 && f.compare(f.size() - 5, 5, ".json") == 0)
            files.push_back("scenes/" + name + "/" + f);
    // A folder that cannot be listed is an error and not an empty folder; going on to the single
    // file would hide the cause behind "unknown scene".
    if (!unlisted.empty()) {
        error_ = content.describe("scenes/" + name) + ": " + unlisted;
        return std::nullopt;
    }
    if (files.empty()) files.push_back("scenes/" + name + ".json");
    // Files are taken in the order the listing gives, which becomes the order of the root objects
    // and of the merged settings.
    for (const auto& f : files) {
        TextFileError why;
        auto text = content.read(f, &why);
        if (!text) {
            if (why.kind == TextFileError::Missing)
                error_ = "unknown scene \"" + name + "\": no " +
                         content.describe("scenes/" + name + ".json") + " nor folder " +
                         content.describe("scenes/" + name);
            else
                error_ = content.describe(f) + ": " + why.message;
            return std::nullopt;
        }
        Source s{content.describe(f), std::move(*text), {}};
        if (!parseSource(s, Shape::Scene, true)) return std::nullopt;
        sources.push_back(std::move(s));
    }
    return build(name, std::move(sources));
}

// Builds from text already in hand; file only names it in messages, and the document is not kept
// for later builds. name must not be empty, since build() takes an empty name to mean a template.
std::optional<SceneBuilder::Built> SceneBuilder::buildSceneFromText(const std::string& name,
                                                                    const std::string& file,
                                                                    const std::string& text) {
    Source s{file, text, {}};
    if (!parseSource(s, Shape::Scene, false)) return std::nullopt;
    std::vector<Source> sources;
    sources.push_back(std::move(s));
    return build(name, std::move(sources));
}

// Builds objects from parsed sources. An empty name marks a template, whose document is itself the
// root object. An error does not stop the work, so one run can report several, but a result is
// returned only when there were none.
std::optional<SceneBuilder::Built> SceneBuilder::build(const std::string& name, std::vector<Source> sources) {
    Built out;
    std::vector<std::string> errors;
    // Each message names the line of the value at fault where the file shows one.
    auto fail = [&](const Source& src, const std::string& pointer, const std::string& where,
                    const std::string& what) {
        if (errors.size() >= kMaxErrors) return;
        const auto offset = src.positions().find(pointer);
        const std::string file = offset ? at(src.file, src.text, *offset) : src.file;
        errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    };
    // Set once the object limit has been reported, so that the entries after it do not repeat the
    // message.
    bool tooMany = false;
    // makeObject has a lambda of its own called fail, so the outer one needs a second name to be
    // reached from there.
    auto& failAt = fail;
    // Each object remembers the file and line it came from, for what goes wrong with it in play.
    std::unordered_map<const Source*, std::vector<size_t>> newlines;
    auto lineAt = [&](const Source& src, const std::string& pointer) -> std::string {
        const auto pos = src.positions().find(pointer);
        if (!pos) return src.file;
        auto [it, fresh] = newlines.try_emplace(&src);
        if (fresh)
            for (size_t i = 0; i < src.text.size(); ++i)
                if (src.text[i] == '\n') it->second.push_back(i);
        const auto before = std::lower_bound(it->second.begin(), it->second.end(), *pos);
        return src.file + ":" + std::to_string(1 + (before - it->second.begin()));
    };
    std::vector<ComponentDef> components;
    std::vector<GameObject*> roots;
    const bool isTemplate = name.empty();

    // Makes one entry with its components and, by calling itself, its children; it is a
    // std::function because a lambda has no name to call itself by. ptr is the entry's JSON
    // pointer, from which messages get their line, and depth is 1 for a root. A null result means
    // that the entry was refused, and its children are then not looked at.
    std::function<GameObject*(const Source&, const Json&, GameObject*, const std::string&, const std::string&,
                              size_t)>
        makeObject = [&](const Source& src, const Json& j, GameObject* parent, const std::string& parentPath,
                         const std::string& ptr, size_t depth) -> GameObject* {
        auto fail = [&](const std::string& pointer, const std::string& where, const std::string& what) {
            failAt(src, pointer, where, what);
        };
        if (!j.is_object()) {
            fail(ptr, parentPath, "an object must be a JSON object, got " + jsonTypeName(j));
            return nullptr;
        }
        // The name comes before the other keys because the path shown in their messages is made
        // from it.
        auto nameIt = j.find("name");
        if (nameIt == j.end() || !nameIt->is_string()) {
            fail(nameIt == j.end() ? ptr : ptr + "/name",
                 parentPath.empty() ? "(object)" : parentPath + "/(object)", "\"name\" must be a string");
            return nullptr;
        }
        // Checked on the way down, so it bounds this recursion as well as the tree that results.
        if (depth > kMaxObjectDepth) {
            fail(ptr, parentPath, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            return nullptr;
        }
        if (out.objects.size() >= kMaxObjects) {
            if (!tooMany) fail(ptr, parentPath, "more than " + std::to_string(kMaxObjects) + " objects");
            tooMany = true;
            return nullptr;
        }
        const std::string path =
            parentPath.empty() ? nameIt->get<std::string>() : parentPath + "/" + nameIt->get<std::string>();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) == std::end(kObjectKeys))
                fail(ptr + "/" + it.key(), path, "unknown key \"" + it.key() + "\"");
        GameObject* obj = nullptr;
        const GameObject* placed = nullptr;  // the stored template this entry places, if it does
        std::string templateRef;
        if (auto t = j.find("template"); t != j.end()) {
            // The size test refuses a lone "$", which would ask for a template without a name.
            if (!t->is_string() || t->get<std::string>().size() < 2 || t->get<std::string>()[0] != '$') {
                fail(ptr + "/template", path,
                     "\"template\": expected a template \"$Name\", got " +
                         (t->is_string() ? "\"" + t->get<std::string>() + "\"" : jsonTypeName(*t)));
                return nullptr;
            }
            templateRef = t->get<std::string>();
            std::string err;
            placed = engine_.templateObject(templateRef.substr(1), &err);
            if (!placed) {
                fail(ptr + "/template", path,
                     "template \"" + templateRef + "\": " + (err.empty() ? "not found" : err));
                return nullptr;
            }
            // The copy's root stands at depth itself, so its deepest object is at depth - 1 +
            // height: a template two levels high placed at depth 3 reaches depth 4.
            if (depth - 1 + treeHeight(*placed) > kMaxObjectDepth) {
                fail(ptr, parentPath,
                     "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
                return nullptr;
            }
            std::vector<std::unique_ptr<GameObject>> copied;
            std::vector<std::string> uncopyable;
            obj = engine_.copyTree(*placed, copied, &uncopyable);
            // What cannot be copied is reported and the work goes on; the recorded error refuses
            // the whole result at the end.
            for (const auto& what : uncopyable)
                fail(ptr + "/template", path,
                     "template \"" + templateRef + "\": " + what + " cannot be copied");
            if (out.objects.size() + copied.size() > kMaxObjects) {
                if (!tooMany) fail(ptr, parentPath, "more than " + std::to_string(kMaxObjects) + " objects");
                tooMany = true;
                return nullptr;
            }
            // Whatever goes wrong with a placed copy in play is the placing entry's to mend.
            const std::string line = lineAt(src, ptr);
            for (auto& c : copied) {
                c->loadedFrom = line;
                // The copied behaviours take fresh numbers from the engine's running count, in the
                // order of the copied list.
                for (auto& comp : c->components_)
                    if (auto* b = comp->as<Behaviour>()) b->order_ = ++engine_.nextOrder_;
                out.objects.push_back(std::move(c));
            }
            // The placed root goes by the entry's name, which is also the name that references and
            // paths use for it.
            obj->name = nameIt->get<std::string>();
        } else {
            auto o = std::make_unique<GameObject>(engine_, nameIt->get<std::string>());
            // The pointer stays good after the move below, and when the vector grows, because only
            // the unique_ptr moves and not the object.
            obj = o.get();
            obj->loadedFrom = lineAt(src, ptr);
            out.objects.push_back(std::move(o));
        }
        if (parent) {
            // Both links are raw pointers; out.objects owns parent and child alike.
            obj->transform_.parent_ = &parent->transform_;
            parent->transform_.children_.push_back(&obj->transform_);
        }
        // The object's own keys hold plain values, so a codec that asks for a reference here gets
        // an error.
        struct NoRefs : LoadContext {
            GameObject& resolveObject(const std::string&) override {
                throw FieldError("no reference allowed");
            }
            Component& resolveComponent(const std::string&, std::string_view) override {
                throw FieldError("no reference allowed");
            }
            GameObject& resolveTemplate(const std::string&) override {
                throw FieldError("no reference allowed");
            }
            const AssetCatalogue& assets() const override { return emptyAssets(); }
        } plain;
        // Gives true only when the key is there and its value could be read. A missing key leaves
        // the target alone, so a placed copy keeps what its template gave it, and the checks that
        // follow a read look only at values from the file.
        auto read = [&](const char* key, auto& target) {
            auto it = j.find(key);
            if (it == j.end()) return false;
            try {
                FieldCodec<std::remove_reference_t<decltype(target)>>::read(target, *it, plain);
                return true;
            } catch (const FieldError& e) {
                fail(ptr + "/" + key, path, std::string("\"") + key + "\": " + e.what());
            }
            return false;
        };
        read("tag", obj->tag);
        if (read("layer", obj->layer) && (obj->layer < 0 || obj->layer > 31)) {
            fail(ptr + "/layer", path, "\"layer\": must be 0 to 31, got " + std::to_string(obj->layer));
            // The recorded error fails the build in any case; until the object is discarded its
            // layer stays within 0 to 31.
            obj->layer = 0;
        }
        read("active", obj->activeSelf_);
        read("static", obj->isStatic);
        // Only a whole tree can outlive its scene; a kept child would go with its root all the same.
        if (read("keep", obj->keep_) && obj->keep_ && parent) {
            fail(ptr + "/keep", path, "\"keep\": only a root object can be kept across scene loads");
            obj->keep_ = false;
        }
        // The three keys share v, which is used only after a read that succeeded, so neither a
        // half-read list nor another key's numbers reach the transform.
        Vec3 v;
        if (read("position", v)) obj->transform_.localPosition_ = v;
        // The file gives Euler degrees and the transform holds the quaternion made from them.
        if (read("rotation", v)) obj->transform_.localRotation_ = math::euler(v);
        if (read("scale", v)) obj->transform_.localScale_ = v;
        obj->transform_.touch();
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                fail(ptr + "/components", path, "\"components\" must be a list");
            } else {
                for (size_t ci = 0; ci < it->size(); ++ci) {
                    const Json& cj = (*it)[ci];
                    const std::string cptr = ptr + "/components/" + std::to_string(ci);
                    auto t = cj.is_object() ? cj.find("type") : cj.end();
                    if (!cj.is_object() || t == cj.end() || !t->is_string()) {
                        fail(cptr, path, "a component must be an object with a \"type\" string");
                        continue;
                    }
                    const std::string type = t->get<std::string>();
                    if (placed) {
                        // A placed template's components are changed, never added: the n-th entry
                        // of a type changes the n-th component of that type on the template's root.
                        size_t before = 0;
                        // Counts the earlier entries of the same type. In a list of Light, Sound,
                        // Light the third entry has one Light before it, so it changes the second
                        // Light of the template's root.
                        for (size_t k = 0; k < ci; ++k) {
                            const Json& prev = (*it)[k];
                            before += prev.is_object() && prev.contains("type") && prev["type"] == type;
                        }
                        Component* target = nullptr;
                        size_t seen = 0;
                        // seen goes up for each component of the type that is passed, so when
                        // there is no target it tells how many the root has, for the message
                        // below.
                        for (const auto& c : obj->components())
                            if (c->typeInfo() && c->typeInfo()->name == type && seen++ == before) {
                                target = c.get();
                                break;
                            }
                        if (!target) {
                            fail(
                                cptr + "/type", path,
                                "template \"" + templateRef + "\" has " +
                                    (seen == 0 ? "no " + type : "only " + std::to_string(seen) + " " + type) +
                                    " to change");
                            continue;
                        }
                        // Only the fields given in the entry are read later; the others keep the
                        // values of the copy.
                        components.push_back({&src, &cj, target, obj, cptr, path});
                        continue;
                    }
                    const TypeInfo* info = engine_.registry().find(type);
                    // A type has no create when it cannot be default constructed, and a file
                    // cannot add a component of such a type.
                    if (!info || !info->create) {
                        fail(cptr + "/type", path, "unknown component type \"" + type + "\"");
                        continue;
                    }
                    // The new component keeps its default values until the second step reads its
                    // fields.
                    auto c = info->create();
                    Component* raw = c.get();
                    obj->attach(std::move(c));
                    components.push_back({&src, &cj, raw, obj, cptr, path});
                }
            }
        }
        // Children given with a placed template are added after those it brought and do not
        // replace them.
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array())
                fail(ptr + "/children", path, "\"children\" must be a list");
            else
                for (size_t k = 0; k < it->size(); ++k)
                    makeObject(src, (*it)[k], obj, path, ptr + "/children/" + std::to_string(k), depth + 1);
        }
        return obj;
    };

    // A template being built may name itself by a placed copy as well as by a "$" field.
    if (isTemplate) engine_.templatesBuilding_.push_back(templateName_);
    for (const Source& s : sources) {
        if (isTemplate) {
            if (GameObject* r = makeObject(s, s.doc(), nullptr, "", "", 1)) roots.push_back(r);
            continue;
        }
        const Json& doc = s.doc();
        if (!doc.is_object()) {
            fail(s, "", "", "a scene file must be a JSON object with \"objects\"");
            continue;
        }
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects" && it.key() != "settings")
                fail(s, "/" + it.key(), "", "unknown key \"" + it.key() + "\"");
        // Settings of several files are joined as JSON merge patches: for the same key a later
        // file wins over an earlier one, objects inside are merged in turn, and a null removes the
        // key.
        if (auto st = doc.find("settings"); st != doc.end()) {
            if (!st->is_object())
                fail(s, "/settings", "", "\"settings\" must be an object");
            else
                out.settings.merge_patch(*st);
        }
        auto objs = doc.find("objects");
        if (objs == doc.end() || !objs->is_array()) {
            fail(s, objs == doc.end() ? "" : "/objects", "", "\"objects\" must be a list");
            continue;
        }
        for (size_t k = 0; k < objs->size(); ++k)
            if (GameObject* r = makeObject(s, (*objs)[k], nullptr, "", "/objects/" + std::to_string(k), 1))
                roots.push_back(r);
    }

    // A template gets no kept roots, so an "@" reference in it can reach only the template's own
    // objects.
    std::vector<GameObject*> kept;
    if (!isTemplate)
        for (GameObject* r : engine_.roots())
            if (r->keep_) kept.push_back(r);
    Context ctx(engine_, roots, std::move(kept));
    // The second step: the objects of every source exist by now, so a reference may point forward
    // or into another file.
    for (const ComponentDef& d : components) {
        const TypeInfo* info = d.comp->typeInfo();
        for (auto it = d.json->begin(); it != d.json->end(); ++it) {
            if (it.key() == "type") continue;
            const std::string& where = d.path;
            const std::string field = info->name + "." + it.key();
            // The place comes from d and it, so the first two arguments are not looked at.
            auto fail = [&](const Source&, const std::string&, const std::string& what) {
                failAt(*d.src, d.pointer + "/" + it.key(), where, what);
            };
            // This flag belongs to Behaviour and is set here before the registered fields are
            // searched, so a registered field called "enabled" would not be read.
            if (it.key() == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(d.comp);
                if (!b || !it->is_boolean())
                    fail(
                        *d.src, where,
                        field + ": " + (b ? "expected true or false" : "this component has no enabled flag"));
                else
                    b->enabled_ = it->get<bool>();
                continue;
            }
            const FieldInfo* f = info->field(it.key());
            if (!f) {
                fail(*d.src, where, field + ": unknown field");
                continue;
            }
            try {
                f->read(*d.comp, *it, ctx);
            } catch (const FieldError& e) {
                fail(*d.src, where, field + ": " + e.what());
            } catch (const std::exception& e) {
                // Other exceptions from a field's reader are reported as a FieldError is, so that
                // one bad field does not end the load without its place.
                fail(*d.src, where, field + ": " + e.what());
            }
        }
    }
    // Taken off only now, because the first step and the fields read above can both ask the engine
    // for templates.
    if (isTemplate) engine_.templatesBuilding_.pop_back();

    if (!errors.empty()) {
        error_.clear();
        for (const auto& e : errors) error_ += (error_.empty() ? "" : "\n") + e;
        if (errors.size() >= kMaxErrors) error_ += "\n(further errors not shown)";
        discard(out);
        return std::nullopt;
    }
    // Set on copies of templates too, so that one placed in a scene comes out as an ordinary
    // object and one placed in a template as part of it. writeReference() chooses between "@" and
    // "$" by this.
    for (auto& o : out.objects) o->template_ = isTemplate;
    return out;
}

// Parents and children are raw pointers and clear() destroys the objects one after another. The
// links are therefore cut in a pass of their own, before the first object goes, or an object could
// still point to one already destroyed.
void SceneBuilder::discard(Built& built) {
    // Nothing was woken; the objects go quietly.
    for (auto& o : built.objects) {
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    built.objects.clear();
}

// Builds the whole scene and throws it away, so it finds what a load through buildScene() would;
// nullopt means that there were no errors.
std::optional<std::string> SceneBuilder::check(const std::string& name) {
    auto built = buildScene(name);
    if (!built) return error_;
    discard(*built);
    return std::nullopt;
}

// Reads templates/name.json and hands its objects to the caller, or returns nullopt with the
// reason in error_. A name with a slash is refused, so templates lie directly in that folder.
std::optional<std::vector<std::unique_ptr<GameObject>>> SceneBuilder::buildTemplate(const std::string& name) {
    Content& content = engine_.content();
    if (name.empty() || !isSafeContentPath(name) || name.find('/') != std::string::npos) {
        error_ = "bad template name \"" + name + "\"";
        return std::nullopt;
    }
    const std::string path = "templates/" + name + ".json";
    TextFileError why;
    auto text = content.read(path, &why);
    if (!text) {
        error_ = why.kind == TextFileError::Missing ? "no template " + content.describe(path)
                                                    : content.describe(path) + ": " + why.message;
        return std::nullopt;
    }
    Source s{content.describe(path), std::move(*text), {}};
    if (!parseSource(s, Shape::Template, true)) return std::nullopt;
    std::vector<Source> sources;
    sources.push_back(std::move(s));
    // build() puts this name on the engine's list of templates being built, so it must be set
    // before the call.
    templateName_ = name;
    auto built = build("", std::move(sources));
    if (!built) return std::nullopt;
    if (built->objects.empty()) {
        error_ = content.describe(path) + ": the template holds no object";
        return std::nullopt;
    }
    return std::move(built->objects);
}

}  // namespace engine
