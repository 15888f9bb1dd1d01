#include "shell/GlobalData.h"

#include "platform/scene/Schema.h"

namespace vq {
namespace {

/// Of this name the first object stays; of any other, the newest.
constexpr std::string_view kIrreplaceable = "!EventSystem";

struct KeptObjects {
    std::map<std::string, Ref<Object>> cache;
};

}  // namespace

VQ_COMPONENT(GlobalData);

void GlobalData::Awake() {
    object().KeepAcrossScenes();
    Ref<Object>& kept = Shared<KeptObjects>().cache[object().name];
    if (kept && object().name == kIrreplaceable) return object().DestroyNow();
    if (kept) kept->DestroyNow();
    kept = object();
}

}  // namespace vq
