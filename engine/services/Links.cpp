/*
 * Looks a name up in the project's link table, checks its address and records the opening in the
 * trace.
 */
#include "engine/services/Links.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Size 8 is the bare scheme with nothing after it. Bytes from 0x80 up pass; as plain char they
// could be negative and be refused as below a space.
bool plainHttps(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() == 8) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
}
}  // namespace

bool openLink(Engine& e, const std::string& name) {
    auto links = e.project().find("links");
    if (links == e.project().end() || !links->is_object() || !links->contains(name)) {
        logError("link \"" + name + "\": project.json \"links\" has no such address");
        return false;
    }
    const Json& url = (*links)[name];
    if (!url.is_string() || !plainHttps(url.get<std::string>())) {
        logError("link \"" + name + "\": project.json \"links\" must give it a plain https:// address");
        return false;
    }
    e.trace().emit("link", url.get<std::string>());
    return true;
}

bool openLink(const std::string& name) {
    return openLink(current(), name);
}

}  // namespace engine
