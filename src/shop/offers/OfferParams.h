#pragma once

#include "shell/dialogs/DialogIndex.h"

namespace vq {

struct PopupComboParams : DialogParams {
    explicit PopupComboParams(int id = -1) : id(id) {}

    int id;  ///< The pack to show first; -1 for none.
};

struct PopupPackChapterParams : DialogParams {
    explicit PopupPackChapterParams(int chapter = 0) : chapter(chapter) {}

    int chapter;
};

}  // namespace vq
