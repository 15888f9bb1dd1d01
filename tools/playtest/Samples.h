#pragma once

#include <map>

#include "shell/Params.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/views/ViewIndex.h"

namespace vq {

/// The parameters that `open` shows a screen or a dialog with; one that is not listed gets none.
struct Samples {
    std::map<ViewIndex, std::shared_ptr<ViewParams> (*)()> views;
    std::map<DialogIndex, std::shared_ptr<DialogParams> (*)()> dialogs;

    static Samples& Instance();
};

}  // namespace vq

/// Defines a function that answers sample parameters, in any file under tools/playtest.
///
///     SAMPLE_DIALOG(PopupIAP) { return std::make_shared<PopupIapParams>(ShopPanel::GEMS); }
#define SAMPLE_DIALOG(name) VQ_SAMPLE(dialogs, DialogIndex, DialogParams, name)
#define SAMPLE_VIEW(name) VQ_SAMPLE(views, ViewIndex, ViewParams, name)

#define VQ_SAMPLE(table, Index, Params, name)                                                 \
    static std::shared_ptr<::vq::Params> Sample_##table##_##name();                           \
    [[maybe_unused]] static const bool kSample_##table##_##name =                             \
        (::vq::Samples::Instance().table[::vq::Index::name] = Sample_##table##_##name, true); \
    static std::shared_ptr<::vq::Params> Sample_##table##_##name()
