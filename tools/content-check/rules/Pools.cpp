#include <algorithm>
#include <array>

#include "platform/core/EnumNames.h"
#include "platform/scene/Prefab.h"
#include "shell/UIPooling.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/View.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

constexpr std::string_view kShellFile = "shell/Shell.xml";
/// The screen pool lists these, but both have become dialogs.
constexpr std::array<std::string_view, 2> kFormerScreens{"SettingView", "IAPShopView"};

std::vector<std::string_view> ScreenNames() {
    std::vector<std::string_view> names;
    for (int number = 0; number <= static_cast<int>(ViewIndex::BattlePassView); ++number) {
        const auto view = static_cast<ViewIndex>(number);
        if (view != ViewIndex::UnlockFighterView) names.push_back(EnumName(view));
    }
    return names;
}

std::vector<std::string_view> DialogNames() {
    std::vector<std::string_view> names;
    for (int number = 0; number <= static_cast<int>(DialogIndex::PopupPremiumPass); ++number) {
        const std::string_view name = TemplateName(static_cast<DialogIndex>(number));
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

template <class Root>
void CheckPool(Findings& findings, UIPooling& pool, const std::vector<std::string_view>& wanted) {
    for (const std::string_view name : wanted) {
        if (!pool.Find(name)) findings.Add(kShellFile, "the pool of {} lacks {}", pool.strRoot, name);
    }
    for (const UIPoolObject& entry : pool.uIPoolObjects) {
        if (std::is_same_v<Root, View> && std::ranges::count(kFormerScreens, entry.name) > 0) continue;
        const Prefab prefab{pool.strRoot + "/" + entry.name};
        if (!prefab.Exists()) {
            findings.Add(kShellFile, "there is no template {}/{}", pool.strRoot, entry.name);
        } else if (!InstantiateInactive(prefab).template Find<Root>()) {
            findings.Add(kShellFile, "the root of {}/{} is no screen or dialog of that pool", pool.strRoot, entry.name);
        }
    }
}

}  // namespace

/// A pool finds a template by a part of its name, so no entry may stand behind one whose name contains its own.
CONTENT_RULE(PoolEntriesAreReachable) {
    findings.Try(kShellFile, [&] {
        for (UIPooling* pool : InstantiateInactive({"shell/Shell"}).FindAllInChildren<UIPooling>()) {
            for (const UIPoolObject& entry : pool->uIPoolObjects) {
                const UIPoolObject* found = pool->Find(entry.name);
                if (found != &entry) findings.Add(kShellFile, "{} must stand before {}", entry.name, found->name);
            }
        }
    });
}

/// Every screen and dialog that code can ask for is in its pool, and has a template with its class on the root.
CONTENT_RULE(PoolEntriesHaveTemplates) {
    findings.Try(kShellFile, [&] {
        Object& shell = InstantiateInactive({"shell/Shell"});
        for (UIPooling* pool : shell.FindAllInChildren<UIPooling>()) {
            if (pool->object().Find<DialogManager>()) {
                CheckPool<BaseDialog>(findings, *pool, DialogNames());
            } else {
                CheckPool<View>(findings, *pool, ScreenNames());
            }
        }
    });
}

}  // namespace vq
