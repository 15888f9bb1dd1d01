#include "platform/render/Foresight.h"

#include "platform/core/Shared.h"
#include "platform/core/Strings.h"
#include "platform/render/Pictures.h"
#include "platform/resources/Content.h"
#include "platform/scene/Blueprint.h"

namespace vq {
namespace {

/// With the very same capitals, which are all that tells "fx/Flame", a template, from "fx/flame", a picture.
bool IsFile(const std::string& path) {
    const std::filesystem::path* location = Shared<Content>().Find(path);
    return location && location->native().ends_with(path);
}

void PrewarmIfFixed(const std::string& name) {
    try {
        if (Shared<Pictures>().Load(name)->FixedScale() > 0) Shared<Pictures>().Prewarm(name);
    } catch (const ContentError&) {
        // Code may add the palette later. If it does not, whoever draws the picture reports it.
    }
}

}  // namespace

void Foresight::LookAhead() {
    if (expected.empty()) return seen.clear();
    const std::string& path = *seen.insert(expected.extract(expected.begin())).position;
    for (const Plan& plan : Blueprint::Load(path).plans) {
        for (const Plan::Part& part : plan.parts) Scan(part.fields);
    }
}

void Foresight::Scan(const Node& field) {
    for (const Node& child : field.children) Scan(child);
    if (field.text.find('/') == field.text.npos) return;
    for (const std::string_view word : Split(field.text, " ,")) {
        const std::string name(word);
        const std::string_view path = word.substr(0, word.find_first_of(":?"));
        if (IsFile(fmt::format("art/{}.svg", path))) PrewarmIfFixed(name);
        if (IsFile(fmt::format("{}.xml", path)) && !seen.contains(name)) Expect(name);
    }
}

}  // namespace vq
