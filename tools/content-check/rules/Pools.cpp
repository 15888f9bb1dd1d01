#include "platform/scene/Prefab.h"
#include "shell/UIPooling.h"
#include "tools/content-check/Rule.h"

namespace vq {

/// A pool finds a template by a part of its name, so no entry may stand behind one whose name contains its own.
CONTENT_RULE(PoolEntriesAreReachable) {
    findings.Try("shell/Shell.xml", [&] {
        for (UIPooling* pool : InstantiateInactive({"shell/Shell"}).FindAllInChildren<UIPooling>()) {
            for (const UIPoolObject& entry : pool->uIPoolObjects) {
                const UIPoolObject* found = pool->Find(entry.name);
                if (found != &entry)
                    findings.Add("shell/Shell.xml", "{} must stand before {}", entry.name, found->name);
            }
        }
    });
}

}  // namespace vq
