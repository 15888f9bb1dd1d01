#include "platform/core/Shared.h"
#include "platform/resources/Asset.h"
#include "platform/resources/Content.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

std::string ResourcePath(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

}  // namespace

CONTENT_RULE(TemplatesAndScenesBuild) {
    for (const std::string& file : Shared<Content>().List("", ".xml")) {
        if (file != "ui/styles.xml") findings.Try(file, [&] { CheckTemplate(ResourcePath(file)); });
    }
    std::vector<std::string> scenes;
    findings.Try("scenes/build.json", [&] { scenes = Scenes::BuildList(); });
    if (!findings.full) return;
    for (const std::string& scene : scenes) {
        if (!Prefab{scene}.Exists()) findings.Add("scenes/build.json", "there is no scene {}", scene);
    }
}

/// What an asset's fields may be is known only to the class that reads it, which brings a rule of its own.
CONTENT_RULE(AssetsParse) {
    for (const std::string& file : Shared<Content>().List("", ".json")) {
        findings.Try(file, [&] { ParseJson(file); });
    }
}

}  // namespace vq
