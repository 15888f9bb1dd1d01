/*
 * Resolves a path through the shared `Pictures`: `FromText` loads at once, so a bad name throws
 * there, while `Find` and `Bounds` answer with null and an empty rectangle.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Shared.h"
#include "platform/render/Pictures.h"

namespace vq {

Sprite Sprite::FromText(std::string_view text) {
    if (!text.empty()) Shared<Pictures>().Load(text);
    return {std::string(text)};
}

const Picture* Sprite::Find() const {
    return path.empty() ? nullptr : Shared<Pictures>().Find(path);
}

Rect Sprite::Bounds() const {
    const Picture* picture = Find();
    return picture ? picture->Bounds() : Rect{};
}

}  // namespace vq
